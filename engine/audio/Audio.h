#pragma once
// engine/audio — music and sound effects on SDL2_mixer. Needs engine/core.
//
//   auto& audio = Audio::Current();           // one per Application
//   AudioClip click = audio.Load("sounds/click.wav");
//   audio.PlayEffect(click, 0.8f);
//   audio.PlayMusic(loop, {.volume = 0.5f, .fadeSeconds = 1.0f});
//
// Without an audio device (CI, headless runs, SDL_AUDIODRIVER=dummy failing) playback is
// silent: every call still succeeds and clips still report their length.

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class Application;

// A loaded sound. Length is known even when nothing can be played.
class AudioClip {
public:
    AudioClip() = default;
    bool Valid() const { return static_cast<bool>(_data); }
    float Length() const;
    const std::string& Name() const;

private:
    friend class Audio;
    struct Data;
    std::shared_ptr<Data> _data;
};

struct MusicOptions {
    float volume = 1.0f;
    float fadeSeconds = 0.0f;
    bool loop = true;
};

class Audio {
public:
    explicit Audio(Application& app);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    static Audio& Current();

    // A WAV file; an absolute path, or relative to the assets folder. A missing or broken
    // file gives an invalid clip and a logged error.
    AudioClip Load(const std::filesystem::path& path);
    // WAV bytes held in memory (tests, generated sounds).
    AudioClip LoadFromMemory(const std::string& name, const std::string& wavBytes);

    bool HasDevice() const { return _device; }

    void PlayMusic(const AudioClip& clip, MusicOptions options = {});
    void StopMusic(float fadeSeconds = 0.0f);
    bool IsMusicPlaying() const;
    void SetMusicVolume(float volume);
    float MusicVolume() const { return _musicVolume; }
    const AudioClip& CurrentMusic() const { return _music; }

    void PlayEffect(const AudioClip& clip, float volume = 1.0f);
    // Stops every playing effect (the music goes on).
    void StopEffects();
    void SetEffectsVolume(float volume) { _effectsVolume = volume; }
    float EffectsVolume() const { return _effectsVolume; }
    // Counts what was asked, also when silent; tests read them.
    int EffectsPlayed() const { return _effectsPlayed; }
    // The clip name and volume of the effect asked for last (empty before the first).
    const std::string& LastEffect() const { return _lastEffect; }
    float LastEffectVolume() const { return _lastEffectVolume; }

private:
    bool _device = false;
    AudioClip _music;
    bool _musicPlaying = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    int _effectsPlayed = 0;
    std::string _lastEffect;
    float _lastEffectVolume = 0.0f;
};

// Parses a RIFF/WAVE header: the play length in seconds, or a negative value when the bytes
// are not a WAV the mixer can read.
float WavLength(const std::string& bytes);

}  // namespace Engine
