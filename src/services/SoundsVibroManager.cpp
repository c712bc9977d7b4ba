/*
 * Checks the switches in the shared AudioConfig before each effect or vibration and passes what is
 * allowed to the engine. Awake supplies the config and the random source when they are not set;
 * without a config the play calls do nothing.
 */
#include "src/services/SoundsVibroManager.h"

#include <random>

#include "engine/services/Vibration.h"

namespace Vellumink::Core {

void SoundsVibroManager::Awake() {
    EnsureConfig();
    if (!random) {
        random = [engine = std::make_shared<std::mt19937>(std::random_device{}())] {
            return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
        };
    }
}

void SoundsVibroManager::EnsureConfig() {
    // Both Awake and InitSoundConfig call this, so either may come first, and a config already
    // shared with the music manager is kept.
    if (!config) {
        config = std::make_shared<AudioConfig>();
        config->LoadShippedClips();
    }
}

void SoundsVibroManager::InitSoundConfig() {
    EnsureConfig();
    config->InitSoundConfig();
}

void SoundsVibroManager::Play(const Engine::AudioClip& clip, float volume) {
    // A clip that is not valid is skipped silently.
    if (clip.Valid())
        Engine::Audio::Current().PlayEffect(clip, volume);
}

void SoundsVibroManager::Vibrate(int milliseconds) {
    if (config && config->vibroOn)
        Engine::Vibration::Current().Vibrate(milliseconds);
}

void SoundsVibroManager::PlayClick() {
    if (config && config->SoundsAllowed())
        Play(config->click, config->clickVolume);
}

void SoundsVibroManager::PlayAddCoins() {
    // Coin sounds check soundOn alone, so they are heard even where SoundsAllowed mutes the other
    // effects for the music.
    if (config && config->soundOn)
        Play(config->addCoins, CoinsVolume);
}

void SoundsVibroManager::PlaySubtractCoins() {
    if (config && config->soundOn)
        Play(config->subtractCoins, CoinsVolume);
}

void SoundsVibroManager::PlayWin() {
    if (config && config->SoundsAllowed())
        Play(config->win, config->volume);
}

void SoundsVibroManager::PlayColorComplete() {
    if (!config || !config->SoundsAllowed())
        return;
    // An empty list gives null and no sound. The choice needs random, which Awake fills in.
    if (const auto* clip = config->ChooseColorCompleteClip(random))
        Play(*clip, config->volume);
}

void SoundsVibroManager::PlayMagic() {
    if (config && config->SoundsAllowed())
        Play(config->magic, MagicVolume);
}

void SoundsVibroManager::PlayVibroMedium() {
    Vibrate(VibroMediumMs);
}

void SoundsVibroManager::PlayVibroHeavy() {
    Vibrate(VibroHeavyMs);
}

void SoundsVibroManager::StopSound() {
    Engine::Audio::Current().StopEffects();
}

}  // namespace Vellumink::Core
