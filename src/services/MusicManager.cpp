/*
 * Plays one clip at a time and drives the music volume with a tween. StartMusic picks a clip,
 * fades it in and starts a coroutine that waits for the end, fades out and calls StartMusic again,
 * so the music runs on by itself. _endTask and _fade hold that pending work, and StopTasks must
 * cut both before playback is started or stopped from outside, or a leftover task would act on the
 * new state.
 */
#include "src/services/MusicManager.h"

#include <algorithm>
#include <limits>
#include <random>

namespace Vellumink::Core {

void MusicManager::Awake() {
    if (!config) {
        config = std::make_shared<AudioConfig>();
        config->LoadShippedClips();
    }
    if (!random) {
        // The generator sits behind a shared pointer because std::function copies its target and
        // calls it as const; copies then advance one sequence.
        random = [engine = std::make_shared<std::mt19937>(std::random_device{}())] {
            return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
        };
    }
}

void MusicManager::OnDestroy() {
    if (_fade)
        _fade->Kill();
    if (_musicIsPlaying)
        Engine::Audio::Current().StopMusic();
}

const Engine::AudioClip* MusicManager::CurrentClip() const {
    if (!config || _currentClip < 0 || _currentClip >= static_cast<int>(config->musicClips.size()))
        return nullptr;
    return &config->musicClips[static_cast<std::size_t>(_currentClip)];
}

bool MusicManager::NeedPlayingMusic() const {
    return config && config->musicOn && !_musicIsPlaying;
}

void MusicManager::PlayMusicClipIfNeeded() {
    // Music that already plays keeps its end-of-clip task, so the next clip still follows.
    if (!NeedPlayingMusic())
        return;
    // A fade-out may still be running with _musicIsPlaying already false; left alone, its
    // completion would stop the music started here.
    StopTasks();
    StartMusic();
}

void MusicManager::ToggleMusic(bool musicOn) {
    StopTasks();
    if (musicOn) {
        StartMusic();
        return;
    }
    SetVolume(0.0f);
    _musicIsPlaying = false;
    Engine::Audio::Current().StopMusic();
}

void MusicManager::StartFadeOutMusic(float fadingTime) {
    _musicIsPlaying = false;
    // The end-of-clip task would start the next clip once its own fade is stopped.
    StopTasks();
    FadeVolume(0.0f, fadingTime, [this] { ToggleMusic(false); });
}

void MusicManager::StartMusic() {
    if (!config || config->musicClips.empty())
        return;
    _musicIsPlaying = true;
    ChooseAndPlay();
    // Started after ChooseAndPlay because the task reads the length of the clip chosen there.
    _endTask = StartCoroutine(WaitForClipEnd());
}

void MusicManager::ChooseAndPlay() {
    const auto& clips = config->musicClips;
    int chosen = -1;
    if (_currentClip < 0) {
        // With 3 clips, 0.5 gives index 1 and 0.99 gives 2; the upper bound keeps even a 1.0
        // inside the list.
        chosen = std::min(static_cast<int>(random() * static_cast<double>(clips.size())),
                          static_cast<int>(clips.size()) - 1);
    } else {
        const std::string& current = clips[static_cast<std::size_t>(_currentClip)].Name();
        double best = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < clips.size(); ++i) {
            // Clips are told apart by name, so a second entry with the same name is skipped too.
            if (clips[i].Name() == current)
                continue;
            double key = random();
            // The smallest key wins: keys 0.7 and 0.2 choose the second candidate.
            if (key < best) {
                best = key;
                chosen = static_cast<int>(i);
            }
        }
        // A single clip has no other: it plays again.
        if (chosen < 0)
            chosen = _currentClip;
    }
    _currentClip = chosen;
    // The fade-in starts from _volume, which can still be above zero when a playing clip is
    // replaced.
    SetVolume(0.0f);
    Engine::Audio::Current().PlayMusic(clips[static_cast<std::size_t>(chosen)],
                                       {.volume = 0.0f, .fadeSeconds = 0.0f, .loop = false});
    FadeVolume(1.0f, musicFadeInTime);
}

Engine::Task<> MusicManager::WaitForClipEnd() {
    const Engine::AudioClip* clip = CurrentClip();
    float length = clip ? clip->Length() : 0.0f;
    // A 30-second clip waits 29 seconds and fades during the last one; a clip shorter than
    // FadeOutTime starts fading at once.
    co_await Engine::WaitForSeconds{std::max(0.0f, length - FadeOutTime)};
    FadeVolume(0.0f, FadeOutTime);
    co_await Engine::WaitForCompletion(_fade);
    Engine::Audio::Current().StopMusic();
    // Cleared first because StartMusic returns early when the clip list has become empty.
    _musicIsPlaying = false;
    StartMusic();
}

void MusicManager::StopTasks() {
    if (_endTask)
        StopCoroutine(_endTask);
    _endTask = 0;
    if (_fade)
        _fade->Kill();
    _fade.reset();
}

void MusicManager::FadeVolume(float to, float seconds, std::function<void()> onComplete) {
    if (_fade)
        _fade->Kill();
    Engine::Ref<MusicManager> self(this);
    // Starting from the current volume avoids a jump: a fade-in interrupted at 0.5 fades out from
    // 0.5.
    _fade = Engine::Tweens::To([self] { return self ? self->_volume : 0.0f; },
                               [self](float v) {
                                   if (self)
                                       self->SetVolume(v);
                               },
                               to, seconds);
    _fade->SetEase(Engine::Ease::Linear).SetTarget(*this);
    if (onComplete)
        _fade->OnComplete(std::move(onComplete));
}

void MusicManager::SetVolume(float volume) {
    _volume = volume;
    Engine::Audio::Current().SetMusicVolume(volume);
}

}  // namespace Vellumink::Core
