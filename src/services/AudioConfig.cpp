/*
 * Keeps the music, sound and vibration switches in step with the stored preferences, loads the
 * clips, and decides whether and which sounds play. InitSoundConfig has to run before a toggle,
 * because a toggle inverts the value in memory and stores the result.
 */
#include "src/services/AudioConfig.h"

#include <limits>

#include "engine/storage/Preferences.h"
#include "src/configs/GameConfig.h"
#include "src/struct/CommonStrings.h"

namespace Vellumink::Core {

using Struct::CommonStrings;

namespace {

// A missing key reads as on, so a new player starts with everything enabled. Any stored value
// other than 1 means off.
bool ReadSwitch(const char* key) {
    return Engine::Preferences::Shared().GetInt(key, 1) == 1;
}

bool StoreSwitch(const char* key, bool on) {
    Engine::Preferences::Shared().SetInt(key, on ? 1 : 0);
    return on;
}

}  // namespace

void AudioConfig::InitSoundConfig() {
    musicOn = ReadSwitch(CommonStrings::MusicKey);
    soundOn = ReadSwitch(CommonStrings::SoundKey);
    vibroOn = ReadSwitch(CommonStrings::VibroKey);
}

bool AudioConfig::ToggleMusic() {
    musicOn = StoreSwitch(CommonStrings::MusicKey, !musicOn);
    return musicOn;
}

bool AudioConfig::ToggleSound() {
    soundOn = StoreSwitch(CommonStrings::SoundKey, !soundOn);
    return soundOn;
}

bool AudioConfig::ToggleVibro() {
    vibroOn = StoreSwitch(CommonStrings::VibroKey, !vibroOn);
    return vibroOn;
}

void AudioConfig::TurnOffMusic() {
    musicOn = StoreSwitch(CommonStrings::MusicKey, false);
}

void AudioConfig::LoadShippedClips() {
    auto& audio = Engine::Audio::Current();
    click = audio.Load("sounds/click.wav");
    addCoins = audio.Load("sounds/coins.wav");
    subtractCoins = audio.Load("sounds/coins_spent.wav");
    win = audio.Load("sounds/win.wav");
    magic = audio.Load("sounds/magic.wav");
    // The lists are emptied first so that a second load does not add duplicates. This also
    // invalidates any pointer returned earlier by ChooseColorCompleteClip.
    colorComplete.clear();
    for (const char* name : {"color_complete.wav", "color_complete_2.wav", "color_complete_3.wav"}) {
        // Clips that fail to load are left out, so a list may end up shorter than three or empty.
        if (auto clip = audio.Load(std::string("sounds/") + name); clip.Valid())
            colorComplete.push_back(clip);
    }
    musicClips.clear();
    for (const char* name : {"music_meadow.wav", "music_tide.wav", "music_lantern.wav"}) {
        if (auto clip = audio.Load(std::string("sounds/") + name); clip.Valid())
            musicClips.push_back(clip);
    }
}

bool AudioConfig::SoundsAllowed() const {
    if (!soundOn)
        return false;
    const auto* config = Configs::GameConfig::Active();
    bool inColoring = config && config->currentSceneId == Configs::GameConfig::ColoringSceneId;
    // Sounds are muted only when all three conditions hold; with the music off, the coloring scene
    // plays them.
    return !(inColoring && musicOn && muteSoundsOnColoringSceneWhenMusicEnabled);
}

// Gives each clip except the previous one a random key and takes the lowest: keys 0.7 and 0.2 pick
// the second candidate. This avoids playing a clip twice in a row when there is a choice. Returns
// null only when the list is empty.
const Engine::AudioClip* AudioConfig::ChooseColorCompleteClip(const std::function<double()>& random) {
    if (colorComplete.empty())
        return nullptr;
    const Engine::AudioClip* chosen = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& clip : colorComplete) {
        if (clip.Name() == prevClipName)
            continue;
        double key = random();
        if (key < best) {
            best = key;
            chosen = &clip;
        }
    }
    prevClipName = chosen ? chosen->Name() : std::string();
    // With a single clip that was also the last one played, nothing is chosen, so that clip is
    // returned again and the remembered name is cleared.
    return chosen ? chosen : &colorComplete.front();
}

}  // namespace Vellumink::Core
