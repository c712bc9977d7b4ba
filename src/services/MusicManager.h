#pragma once
// MusicManager: background music from a list of clips in random order, never the same clip
// twice in a row, each faded in and, a second before its end, faded out. Lives on the data
// controller's object, so music goes on across scene changes.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/services/AudioConfig.h"

namespace Vellumink::Core {

class MusicManager : public Engine::Component {
public:
    static constexpr float FadeOutTime = 1.0f;

    std::shared_ptr<AudioConfig> config;
    float musicFadeInTime = 0.5f;
    // Numbers in [0, 1) for the clip choice.
    std::function<double()> random;

    static MusicManager* Current() { return _current.Get(); }
    static void SetCurrent(MusicManager* manager) { _current.Reset(manager); }

    void Awake() override;
    void OnDestroy() override;

    // Starts the music when it is switched on and not playing.
    void PlayMusicClipIfNeeded();
    bool NeedPlayingMusic() const;
    void ToggleMusic(bool musicOn);
    void StartFadeOutMusic(float fadingTime);

    bool MusicIsPlaying() const { return _musicIsPlaying; }
    // The clip playing now (none before the first).
    const Engine::AudioClip* CurrentClip() const;
    // The volume the source plays at, 0 … 1.
    float Volume() const { return _volume; }

private:
    void StartMusic();
    void ChooseAndPlay();
    Engine::Task<> WaitForClipEnd();
    void StopTasks();
    void FadeVolume(float to, float seconds, std::function<void()> onComplete = {});
    void SetVolume(float volume);

    bool _musicIsPlaying = false;
    int _currentClip = -1;
    float _volume = 0.0f;
    Engine::CoroutineId _endTask = 0;
    Engine::TweenPtr _fade;

    static inline Engine::Ref<MusicManager> _current;
};

}  // namespace Vellumink::Core
