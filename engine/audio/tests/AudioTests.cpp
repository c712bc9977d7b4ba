/*
 * Checks the WAV header reader on generated bytes, then the player through Application and
 * Audio::Current(). The player tests assert only what holds with or without an audio device:
 * lengths, counters, volumes and clip names. Each of them creates its own Application first,
 * because Audio::Current() asks the current one for its Audio, so counters start from zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// Builds a PCM WAV of silence: a 44-byte header and dataBytes zeros.
std::string Wav(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits, std::uint32_t dataBytes) {
    auto u32 = [](std::uint32_t v) {
        // WAV numbers are little-endian, so the low byte goes first.
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // The fifth value is the byte rate: 22050 Hz, one channel and 16 bits give 44100 bytes a
    // second.
    std::string fmt = u16(1) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8) +
                      u16(static_cast<std::uint16_t>(channels * bits / 8)) + u16(bits);
    std::string body =
        "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(dataBytes) + std::string(dataBytes, '\0');
    // The RIFF size counts what follows it, here 36 plus dataBytes.
    return "RIFF" + u32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(WavLengthTest, HeadersGoodAndBad) {
    EXPECT_NEAR(WavLength(Wav(22050, 1, 16, 44100)), 1.0f, 1e-6);
    // Two channels of 16 bits at 44100 Hz use 176400 bytes a second, so 44100 bytes last 0.25 s.
    EXPECT_NEAR(WavLength(Wav(44100, 2, 16, 44100)), 0.25f, 1e-6);
    std::string good = Wav(8000, 1, 8, 800);
    EXPECT_LT(WavLength(good.substr(0, good.size() - 10)), 0);  // data cut short
    EXPECT_LT(WavLength("RIFF\x04\0\0\0WAVE"), 0);              // no chunks
    EXPECT_LT(WavLength("not a wav at all"), 0);
    // A zero rate makes the byte rate zero, which leaves nothing to divide the data size by.
    std::string zeroRate = Wav(0, 1, 16, 10);
    EXPECT_LT(WavLength(zeroRate), 0);
}

TEST(AudioTest, PlaysOrStaysSilentButAlwaysReportsLengths) {
    Application app;
    Audio& audio = Audio::Current();
    AudioClip clip = audio.LoadFromMemory("beep", Wav(22050, 1, 16, 22050));
    ASSERT_TRUE(clip.Valid());
    EXPECT_NEAR(clip.Length(), 0.5f, 1e-6);
    audio.PlayEffect(clip, 0.5f);
    EXPECT_EQ(audio.EffectsPlayed(), 1);
    audio.PlayMusic(clip, {.volume = 0.3f});
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.3f);
    EXPECT_EQ(audio.CurrentMusic().Name(), "beep");
    // Without a fade the channel halts at once, so the next check holds with a device too.
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST(AudioTest, MissingOrBrokenFileGivesAnInvalidClipAndAnError) {
    Application app;
    LogCapture log;
    AudioClip missing = Audio::Current().Load("/nonexistent/sound.wav");
    EXPECT_FALSE(missing.Valid());
    EXPECT_EQ(missing.Length(), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open"));
    AudioClip broken = Audio::Current().LoadFromMemory("broken", "RIFF....garbage");
    EXPECT_FALSE(broken.Valid());
    Audio::Current().PlayEffect(broken);  // nothing to play, no crash
    // An invalid clip is turned away before the counter goes up.
    EXPECT_EQ(Audio::Current().EffectsPlayed(), 0);
}

TEST(AudioTest, ShippedSoundsLoad) {
    Application app;
    for (const char* name : {"click.wav", "coins.wav", "coins_spent.wav", "color_complete.wav", "win.wav",
                             "magic.wav", "music_meadow.wav"}) {
        AudioClip clip = Audio::Current().Load(Vk::Test::AssetsPath(std::string("sounds/") + name));
        EXPECT_TRUE(clip.Valid()) << name;
        EXPECT_GT(clip.Length(), 0.03f) << name;
    }
    EXPECT_NEAR(Audio::Current().Load(Vk::Test::AssetsPath("sounds/music_lantern.wav")).Length(), 60.0f,
                0.01f);
}

}  // namespace
