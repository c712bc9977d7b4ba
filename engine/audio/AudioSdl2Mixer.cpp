// The SDL2_mixer backend of engine/audio: one channel for music, the rest for effects.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Engine {

// Shared by all copies of a clip. The chunk stays null without a device or after a failed decode,
// so a clip can be valid and have a length yet make no sound.
struct AudioClip::Data {
    std::string name;
    float length = 0;
    Mix_Chunk* chunk = nullptr;
    ~Data() {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
};

float AudioClip::Length() const {
    return _data ? _data->length : 0.0f;
}

const std::string& AudioClip::Name() const {
    static const std::string Empty;
    return _data ? _data->name : Empty;
}

namespace {
constexpr int MusicChannel = 0;
constexpr int Channels = 16;

// Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6 and gives 90, where plain truncation
// would give 89. Values outside 0 to 1 are clamped first.
int MixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

Audio::Audio(Application&) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Audio: no audio device ({}); sounds are silent", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info("Audio: no audio device ({}); sounds are silent", Mix_GetError());
        // Undone here because the destructor shuts SDL audio down only when _device is true.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(Channels);
    // Reserving it keeps Mix_PlayChannel(-1) in PlayEffect from picking it, which leaves 15
    // channels for effects.
    Mix_ReserveChannels(1);  // channel 0 is the music's
    _device = true;
}

Audio::~Audio() {
    // Let go first, so that if this is the last copy its chunk is freed while the mixer is still
    // open.
    _music = {};
    if (_device) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Audio& Audio::Current() {
    return Application::Current().Use<Audio>();
}

AudioClip Audio::Load(const std::filesystem::path& path) {
    auto full = path.is_absolute() ? path : AssetsFolder() / path;
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        Log::Error("Audio: cannot open '{}'", full.string());
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadFromMemory(full.filename().string(), ss.str());
}

AudioClip Audio::LoadFromMemory(const std::string& name, const std::string& bytes) {
    // The length comes from the header, not the mixer, so it is known without a device too.
    float length = WavLength(bytes);
    if (length < 0) {
        Log::Error("Audio: '{}' is not a WAV file this player reads", name);
        return {};
    }
    AudioClip clip;
    clip._data = std::make_shared<AudioClip::Data>();
    clip._data->name = name;
    clip._data->length = length;
    if (_device) {
        // The stream only points at the caller's bytes. That is enough because Mix_LoadWAV_RW
        // decodes them within the call, and its argument 1 closes the stream.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        clip._data->chunk = Mix_LoadWAV_RW(rw, 1);
        if (!clip._data->chunk)
            Log::Error("Audio: '{}' did not decode: {}", name, Mix_GetError());
    }
    return clip;
}

void Audio::PlayMusic(const AudioClip& clip, MusicOptions options) {
    // The copy keeps the chunk alive while it plays. These fields are set before the device check,
    // so the getters report the request even when silent.
    _music = clip;
    _musicVolume = options.volume;
    _musicPlaying = clip.Valid();
    if (!_device || !clip.Valid() || !clip._data->chunk)
        return;
    Mix_Volume(MusicChannel, MixVolume(_musicVolume));
    int loops = options.loop ? -1 : 0;
    int fadeMs = static_cast<int>(options.fadeSeconds * 1000);
    if (fadeMs > 0) {
        Mix_FadeInChannel(MusicChannel, clip._data->chunk, loops, fadeMs);
    } else {
        Mix_PlayChannel(MusicChannel, clip._data->chunk, loops);
    }
}

void Audio::StopMusic(float fadeSeconds) {
    _musicPlaying = false;
    if (!_device)
        return;
    // Fades under one millisecond become 0 and stop at once. _music is kept, since a fading
    // channel still reads its chunk.
    int fadeMs = static_cast<int>(fadeSeconds * 1000);
    if (fadeMs > 0) {
        Mix_FadeOutChannel(MusicChannel, fadeMs);
    } else {
        Mix_HaltChannel(MusicChannel);
    }
}

bool Audio::IsMusicPlaying() const {
    // The mixer also counts music that is fading out. Without a device, the flag stays true until
    // StopMusic.
    if (_device)
        return Mix_Playing(MusicChannel) != 0;
    return _musicPlaying;
}

void Audio::SetMusicVolume(float volume) {
    _musicVolume = volume;
    if (_device)
        Mix_Volume(MusicChannel, MixVolume(volume));
}

void Audio::PlayEffect(const AudioClip& clip, float volume) {
    if (!clip.Valid())
        return;
    ++_effectsPlayed;
    _lastEffect = clip.Name();
    _lastEffectVolume = volume;
    if (!_device || !clip._data->chunk)
        return;
    // Gives -1 when no channel is free; the effect is then dropped, though already counted.
    int channel = Mix_PlayChannel(-1, clip._data->chunk, 0);
    if (channel >= 0)
        Mix_Volume(channel, MixVolume(volume * _effectsVolume));
}

void Audio::StopEffects() {
    if (!_device)
        return;
    // Halting -1 would stop the music as well, so the effect channels are halted one by one.
    for (int channel = MusicChannel + 1; channel < Channels; ++channel)
        Mix_HaltChannel(channel);
}

}  // namespace Engine
