// Sounds, vibration and music: the switches and their defaults, which effects are heard in
// which scene, the colour-complete clip rule, and the music's clip order and fades.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/services/Vibration.h"
#include "src/services/MusicManager.h"
#include "src/services/SoundsVibroManager.h"
#include "src/services/tests/ServicesTestSupport.h"
#include "src/struct/CommonStrings.h"

namespace Vellumink::Core::Test {
namespace {

using Struct::CommonStrings;

// Each effect has its own clip name, because the tests recognise a played effect by that name. The
// colour-complete and music lists stay empty for the tests that need them to fill.
std::shared_ptr<AudioConfig> ConfigWithClips() {
    auto config = std::make_shared<AudioConfig>();
    config->click = ServicesFixture::Clip("click.wav", 0.05f);
    config->addCoins = ServicesFixture::Clip("coins.wav", 0.2f);
    config->subtractCoins = ServicesFixture::Clip("coins_spent.wav", 0.2f);
    config->win = ServicesFixture::Clip("win.wav", 0.5f);
    config->magic = ServicesFixture::Clip("magic.wav", 0.5f);
    return config;
}

TEST(AudioConfig, SwitchesAreOnWhenNothingIsStoredAndAnythingButOneIsOff) {
    ServicesFixture f;
    AudioConfig config;
    // All three begin switched off, so the check proves that the initialisation turned them on.
    config.musicOn = config.soundOn = config.vibroOn = false;
    config.InitSoundConfig();
    EXPECT_TRUE(config.musicOn && config.soundOn && config.vibroOn);

    auto& prefs = Engine::Preferences::Shared();
    prefs.SetInt(CommonStrings::MusicKey, 0);
    // Only a stored 1 means on. The 7 is a valid number but still reads as off.
    prefs.SetInt(CommonStrings::SoundKey, 7);
    prefs.SetString(CommonStrings::VibroKey, "yes");  // not a number: the default, on
    config.InitSoundConfig();
    EXPECT_FALSE(config.musicOn || config.soundOn);
    EXPECT_TRUE(config.vibroOn);

    // The toggle starts from off, returns the new state and stores it as 1, replacing the 7.
    EXPECT_TRUE(config.ToggleSound());
    EXPECT_EQ(prefs.GetInt(CommonStrings::SoundKey), 1);
    EXPECT_TRUE(config.ToggleMusic());
    // Turning music off changes both the field and the stored value, so it would still be off
    // after the next initialisation.
    config.TurnOffMusic();
    EXPECT_FALSE(config.musicOn);
    EXPECT_EQ(prefs.GetInt(CommonStrings::MusicKey), 1 - 1);
}

TEST(SoundsVibroManager, ClicksAreSilentInTheColoringSceneWhileMusicIsOnButCoinsAreHeard) {
    ServicesFixture f;
    auto& sounds = f.Add<SoundsVibroManager>();
    sounds.config = ConfigWithClips();
    f.Step();
    auto& audio = Engine::Audio::Current();

    f.config.currentSceneId = 0;  // the menu
    sounds.PlayClick();
    EXPECT_EQ(audio.LastEffect(), "click.wav");
    EXPECT_FLOAT_EQ(audio.LastEffectVolume(), sounds.config->clickVolume);

    f.config.currentSceneId = 1;  // the coloring scene, music and sounds on
    // The count is compared because the last effect is already click.wav, and its name could not
    // show whether another click was played.
    int before = audio.EffectsPlayed();
    sounds.PlayClick();
    sounds.PlayWin();
    sounds.PlayMagic();
    EXPECT_EQ(audio.EffectsPlayed(), before);
    sounds.PlayAddCoins();
    EXPECT_EQ(audio.LastEffect(), "coins.wav");
    // Coins are played at a fixed volume of the manager, whereas the click takes its volume from
    // the configuration.
    EXPECT_FLOAT_EQ(audio.LastEffectVolume(), SoundsVibroManager::CoinsVolume);
    sounds.PlaySubtractCoins();
    EXPECT_EQ(audio.LastEffect(), "coins_spent.wav");

    // With music off the coloring scene's effects are heard again.
    sounds.config->musicOn = false;
    // The scene is still the coloring one and only the music switch has changed, so that switch is
    // what decides here.
    sounds.PlayWin();
    EXPECT_EQ(audio.LastEffect(), "win.wav");
    // Sounds off: coins are silent too.
    sounds.config->soundOn = false;
    before = audio.EffectsPlayed();
    sounds.PlayAddCoins();
    sounds.PlayClick();
    EXPECT_EQ(audio.EffectsPlayed(), before);
}

TEST(SoundsVibroManager, VibrationFollowsItsSwitch) {
    ServicesFixture f;
    auto& sounds = f.Add<SoundsVibroManager>();
    sounds.config = ConfigWithClips();
    f.Step();
    auto& vibrator = Engine::Vibration::Current();
    sounds.PlayVibroMedium();
    sounds.PlayVibroHeavy();
    EXPECT_EQ(vibrator.Count(), 2);
    // The switch is changed on the live configuration and takes effect at the next call, without
    // another initialisation.
    sounds.config->vibroOn = false;
    sounds.PlayVibroMedium();
    EXPECT_EQ(vibrator.Count(), 2);
}

struct ColorCompleteCase {
    const char* name;
    std::vector<const char*> clips;
};

class ColorCompleteClips : public ::testing::TestWithParam<ColorCompleteCase> {};

TEST_P(ColorCompleteClips, NeverRepeatThePreviousClipUnlessThereIsOnlyOne) {
    ServicesFixture f;
    auto& sounds = f.Add<SoundsVibroManager>();
    sounds.config = ConfigWithClips();
    for (const char* name : GetParam().clips)
        sounds.config->colorComplete.push_back(ServicesFixture::Clip(name, 0.3f));
    f.Step();
    auto& audio = Engine::Audio::Current();
    std::string previous;
    std::set<std::string> heard;
    // Sixty rounds give each clip of the list room to come up, which the final size check depends
    // on.
    for (int i = 0; i < 60; ++i) {
        sounds.PlayColorComplete();
        // Each call plays exactly one effect, so a round that stayed silent would fail here and
        // not go unnoticed behind an old clip name.
        ASSERT_EQ(audio.EffectsPlayed(), i + 1);
        if (GetParam().clips.size() > 1) {
            // In the first round previous is empty, so any clip passes. With two clips this rule
            // forces them to alternate.
            EXPECT_NE(audio.LastEffect(), previous);
        } else {
            EXPECT_EQ(audio.LastEffect(), GetParam().clips.front());
        }
        previous = audio.LastEffect();
        heard.insert(previous);
    }
    EXPECT_EQ(heard.size(), GetParam().clips.size());
}

INSTANTIATE_TEST_SUITE_P(Lists, ColorCompleteClips,
                         ::testing::Values(ColorCompleteCase{"One", {"a.wav"}},
                                           ColorCompleteCase{"Two", {"a.wav", "b.wav"}},
                                           ColorCompleteCase{"Three", {"a.wav", "b.wav", "c.wav"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds a music manager from a list of clip names and lengths in seconds. The configuration is
// attached before the first step, so the manager already has its clips when it starts.
struct MusicFixture : ServicesFixture {
    MusicManager* music = nullptr;
    explicit MusicFixture(std::vector<std::pair<const char*, float>> clips) {
        auto audio = std::make_shared<AudioConfig>();
        for (auto [name, seconds] : clips)
            audio->musicClips.push_back(Clip(name, seconds));
        music = &Add<MusicManager>();
        music->config = audio;
        Step();
    }
    // An empty name stands for no current clip, which lets the tests compare plain strings.
    std::string Playing() const {
        const auto* clip = music->CurrentClip();
        return clip ? clip->Name() : std::string();
    }
};

TEST(MusicManager, ASixtySecondClipFadesOutAtFiftyNineAndAnotherClipFadesIn) {
    MusicFixture f({{"a.wav", 60.0f}, {"b.wav", 60.0f}, {"c.wav", 60.0f}});
    f.music->PlayMusicClipIfNeeded();
    EXPECT_TRUE(f.music->MusicIsPlaying());
    std::string first = f.Playing();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(Engine::Audio::Current().CurrentMusic().Name(), first);
    f.app.RunFor(0.25);
    EXPECT_NEAR(f.music->Volume(), 0.5f, 0.04f);  // half way through the 0.5 s fade-in
    f.app.RunFor(0.5);
    EXPECT_FLOAT_EQ(f.music->Volume(), 1.0f);

    // The 0.75 s already run are taken off, so the clock stands at 58.9 s, just before the
    // fade-out begins at 59 s.
    f.app.RunFor(58.9 - 0.75);
    EXPECT_FLOAT_EQ(f.music->Volume(), 1.0f);
    f.app.RunFor(0.6);  // 59.5 s
    // The fade-out takes the last second of the clip, so at 59.5 s half of the volume is left.
    EXPECT_NEAR(f.music->Volume(), 0.5f, 0.05f);
    EXPECT_EQ(f.Playing(), first);
    f.app.RunFor(0.6);  // past 60 s: the next clip, never the same one
    EXPECT_TRUE(f.music->MusicIsPlaying());
    EXPECT_NE(f.Playing(), first);
    // At about 60.1 s the new clip is only a tenth of a second into its 0.5 s fade-in, near a
    // volume of 0.2.
    EXPECT_LT(f.music->Volume(), 0.5f);
    f.app.RunFor(0.5);
    EXPECT_FLOAT_EQ(f.music->Volume(), 1.0f);

    // Asking again while it plays changes nothing: the clip's end still brings the next one.
    std::string second = f.Playing();
    f.music->PlayMusicClipIfNeeded();
    // The second clip began at about 60 s and the clock stands at 60.6 s. Another 60 s therefore
    // ends past that clip's end but well before the end of the third.
    f.app.RunFor(60.0);
    EXPECT_NE(f.Playing(), second);
}

TEST(MusicManager, SwitchingOffStopsAndFadingOutEndsSwitchedOff) {
    MusicFixture f({{"a.wav", 30.0f}, {"b.wav", 30.0f}});
    f.music->ToggleMusic(true);
    f.app.RunFor(1.0);
    f.music->ToggleMusic(false);
    EXPECT_FALSE(f.music->MusicIsPlaying());
    // Switching off sets the volume to zero at once, unlike StartFadeOutMusic below, which takes
    // its time.
    EXPECT_FLOAT_EQ(f.music->Volume(), 0.0f);
    EXPECT_FALSE(Engine::Audio::Current().IsMusicPlaying());
    // Forty seconds is longer than a 30 s clip, so a leftover task for the clip's end would have
    // run by now.
    f.app.RunFor(40.0);  // no end-of-clip task brings music back
    EXPECT_FALSE(f.music->MusicIsPlaying());

    // ToggleMusic(false) stopped the playback but left the setting on, so music is still wanted
    // and can be started again.
    EXPECT_TRUE(f.music->NeedPlayingMusic());
    f.music->PlayMusicClipIfNeeded();
    f.app.RunFor(1.0);
    f.music->StartFadeOutMusic(2.0f);
    // The manager reports music as not playing from the moment the fade begins, while the volume
    // is still falling.
    EXPECT_FALSE(f.music->MusicIsPlaying());
    f.app.RunFor(1.0);
    // One second into a two-second fade leaves half the volume. The next 1.1 s carry it past the
    // end.
    EXPECT_NEAR(f.music->Volume(), 0.5f, 0.05f);
    f.app.RunFor(1.1);
    EXPECT_FLOAT_EQ(f.music->Volume(), 0.0f);
    f.app.RunFor(40.0);
    EXPECT_FALSE(f.music->MusicIsPlaying());

    // With music switched off in the settings nothing starts.
    f.music->config->musicOn = false;
    EXPECT_FALSE(f.music->NeedPlayingMusic());
    f.music->PlayMusicClipIfNeeded();
    EXPECT_FALSE(f.music->MusicIsPlaying());
}

TEST(MusicManager, OneClipPlaysAgainAndNoClipsMeansSilence) {
    {
        // The inner block destroys this fixture before the next one is built. Both set the same
        // shared state, and a later destructor would clear what the other had set.
        MusicFixture one({{"only.wav", 5.0f}});
        one.music->PlayMusicClipIfNeeded();
        // The clip ends at 5 s, so at 5.2 s it must have begun again. The rule against repeating a
        // clip gives way when there is no other.
        one.app.RunFor(5.2);
        EXPECT_TRUE(one.music->MusicIsPlaying());
        EXPECT_EQ(one.Playing(), "only.wav");
    }
    MusicFixture none({});
    none.music->PlayMusicClipIfNeeded();
    EXPECT_FALSE(none.music->MusicIsPlaying());
}

}  // namespace
}  // namespace Vellumink::Core::Test
