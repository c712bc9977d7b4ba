#pragma once
// SoundsVibroManager: the app's short sound effects, played as overlapping one-shots, and the
// vibrator. Lives on the data controller's object and serves every scene; Current() is the
// one the controller holds (none in a scene built without it: calls are then skipped).

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/services/AudioConfig.h"

namespace Vellumink::Core {

class SoundsVibroManager : public Engine::Component {
public:
    static constexpr float CoinsVolume = 0.4f;
    static constexpr float MagicVolume = 0.5f;
    static constexpr int VibroMediumMs = 20;
    static constexpr int VibroHeavyMs = 100;

    // Shared with the music manager; made (with the shipped clips) on wake when not set.
    std::shared_ptr<AudioConfig> config;
    // Numbers in [0, 1) for the colour-complete choice.
    std::function<double()> random;

    static SoundsVibroManager* Current() { return _current.Get(); }
    static void SetCurrent(SoundsVibroManager* manager) { _current.Reset(manager); }

    void Awake() override;

    // Reads the stored switches (once at start).
    void InitSoundConfig();

    void PlayClick();
    void PlayAddCoins();
    void PlaySubtractCoins();
    void PlayWin();
    void PlayColorComplete();
    void PlayMagic();
    void PlayVibroMedium();
    void PlayVibroHeavy();
    void StopSound();

private:
    void EnsureConfig();
    void Play(const Engine::AudioClip& clip, float volume);
    void Vibrate(int milliseconds);

    static inline Engine::Ref<SoundsVibroManager> _current;
};

}  // namespace Vellumink::Core
