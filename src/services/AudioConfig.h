#pragma once
// AudioConfig: the sound switches (music, sounds, vibration) kept in the preference store,
// the clips and their volumes, and the rules that decide whether an effect is heard and which
// colour-complete clip plays next. The sound and music managers share one.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace Vellumink::Core {

class AudioConfig {
public:
    bool musicOn = true;
    bool soundOn = true;
    bool vibroOn = true;
    bool muteSoundsOnColoringSceneWhenMusicEnabled = true;
    float volume = 0.1f;
    float clickVolume = 0.1f;

    Engine::AudioClip click;
    Engine::AudioClip addCoins;
    Engine::AudioClip subtractCoins;
    Engine::AudioClip win;
    Engine::AudioClip magic;
    std::vector<Engine::AudioClip> colorComplete;
    std::vector<Engine::AudioClip> musicClips;
    // The name of the colour-complete clip played last.
    std::string prevClipName;

    // Reads the three switches: a stored 1 is on, anything else off, a missing key on.
    void InitSoundConfig();
    // Each flips its switch, stores it (1 or 0) and returns the new value.
    bool ToggleMusic();
    bool ToggleSound();
    bool ToggleVibro();
    void TurnOffMusic();

    // The shipped clips from the assets folder's "sounds/"; a missing or broken file is
    // logged and that clip stays silent.
    void LoadShippedClips();

    // Effects are heard when sounds are on, except in the coloring scene while music plays
    // there (when the muting switch is set).
    bool SoundsAllowed() const;

    // A clip of colorComplete other than the one played last (random key, smallest wins);
    // the list's first when there is no other. Remembers the choice. Null when the list is
    // empty. `random` gives numbers in [0, 1).
    const Engine::AudioClip* ChooseColorCompleteClip(const std::function<double()>& random);
};

}  // namespace Vellumink::Core
