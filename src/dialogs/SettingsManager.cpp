/*
 * Drives the settings panel: its toggles show the state held in the audio and game configs, and
 * each click changes the config first and then moves the toggle to the value the config returns.
 * Awake places the toggles without animation, and Start adapts the layout to the device. The audio
 * config is reached through SoundsVibroManager and may be absent, in which case the music, sound
 * and vibration clicks do nothing.
 */
#include "src/dialogs/SettingsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/services/Browser.h"
#include "engine/tween/Tween.h"
#include "src/base/DeviceUtils.h"
#include "src/configs/GameConfig.h"
#include "src/services/MusicManager.h"
#include "src/services/SoundsVibroManager.h"

namespace Vellumink::Dialogs {

namespace {

Engine::Color ToColor(Engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

Core::AudioConfig* Audio() {
    auto* sounds = Core::SoundsVibroManager::Current();
    return sounds ? sounds->config.get() : nullptr;
}

}  // namespace

// The new state counts at once, while the colour and the circle follow over AnimationTime. Each
// tween starts from the current value after the old one is killed, so a second tap halfway through
// turns the circle back from where it is.
void SettingsToggle::SetState(bool on) {
    _on = on;
    if (back) {
        Engine::Tweens::Kill(*back);
        Engine::Ref<Engine::Image> ref(back.Get());
        Engine::Tweens::To<Engine::Color>([ref] { return ref ? ref->color : Engine::Color{}; },
                                          [ref](Engine::Color c) {
                                              if (ref)
                                                  ref->color = c;
                                          },
                                          ToColor(on ? activeColor : inactiveColor), AnimationTime)
            ->SetTarget(*back);
    }
    if (circle) {
        Engine::Tweens::Kill(*circle);
        Engine::Ref<Engine::RectTransform> ref(circle.Get());
        Engine::Tweens::To([ref] { return ref ? ref->anchoredPosition.x : 0.0f; },
                           [ref](float x) {
                               if (ref)
                                   ref->anchoredPosition.x = x;
                           },
                           on ? activeCirclePosition : inactiveCirclePosition, AnimationTime)
            ->SetTarget(*circle);
    }
}

void SettingsToggle::SetStateImmediate(bool on) {
    _on = on;
    if (back) {
        // A running animation would otherwise overwrite the colour set here.
        Engine::Tweens::Kill(*back);
        back->color = ToColor(on ? activeColor : inactiveColor);
    }
    if (circle) {
        Engine::Tweens::Kill(*circle);
        circle->anchoredPosition.x = on ? activeCirclePosition : inactiveCirclePosition;
    }
}

void SettingsManager::Awake() {
    // Without an audio config these three toggles keep the look they were given in the scene.
    if (auto* audio = Audio()) {
        if (music)
            music->SetStateImmediate(audio->musicOn);
        if (sound)
            sound->SetStateImmediate(audio->soundOn);
        if (vibro)
            vibro->SetStateImmediate(audio->vibroOn);
    }
    if (const auto* config = Configs::GameConfig::Active(); config && notifications)
        notifications->SetStateImmediate(config->NotificationsOn());
}

void SettingsManager::Start() {
    if (auto* config = Configs::GameConfig::Active()) {
        // Passes the config's own answer back through its setter, so the state is set once at
        // start even if nobody taps the toggle.
        config->SetNotificationsState(config->NotificationsOn());
        if (notifications)
            notifications->SetState(config->NotificationsOn());
    }
    if (!Utils::DeviceUtils::IsVibroDevice())
        RemoveVibroToggle();
    if (hat && static_cast<float>(Engine::Screen::Width()) > WideScreenPixels) {
        auto width = static_cast<float>(Engine::Screen::Width());
        hat->sizeDelta = {width, width};
    }
}

void SettingsManager::RemoveVibroToggle() {
    if (!vibro)
        return;
    // The panel gets shorter by the height of the hidden row: a row of 120 takes a panel of 900 to
    // 780. A second call would subtract it again, so this belongs in Start and not in code that
    // runs at each opening. A toggle without a RectTransform leaves the height as it was.
    float height = vibro->GetComponent<Engine::RectTransform>()
                       ? vibro->GetComponent<Engine::RectTransform>()->sizeDelta.y
                       : 0.0f;
    vibro->GetSceneObject().SetActive(false);
    if (vibroSeparator)
        vibroSeparator->SetActive(false);
    if (mainPanel)
        mainPanel->sizeDelta.y -= height;
}

void SettingsManager::PlayClick() {
    if (auto* sounds = Core::SoundsVibroManager::Current())
        sounds->PlayClick();
}

void SettingsManager::OnMusicClick() {
    auto* audio = Audio();
    if (!audio)
        return;
    // The toggle comes first and its result is used for both the music manager and the picture, so
    // the two cannot disagree.
    bool on = audio->ToggleMusic();
    PlayClick();
    if (auto* manager = Core::MusicManager::Current())
        manager->ToggleMusic(on);
    if (music)
        music->SetState(on);
}

void SettingsManager::OnSoundClick() {
    auto* audio = Audio();
    if (!audio)
        return;
    bool on = audio->ToggleSound();
    PlayClick();  // heard only when sounds were just switched on
    if (sound)
        sound->SetState(on);
}

void SettingsManager::OnVibroClick() {
    auto* audio = Audio();
    if (!audio)
        return;
    bool on = audio->ToggleVibro();
    PlayClick();
    // The sample vibration comes only on switching on, and after the toggle, when the config has
    // already changed.
    if (on) {
        if (auto* sounds = Core::SoundsVibroManager::Current())
            sounds->PlayVibroHeavy();
    }
    if (vibro)
        vibro->SetState(on);
}

void SettingsManager::OnNotificationsClick() {
    // Unlike the audio toggles, this one plays its click before looking for a config, so the tap
    // is heard even when nothing can be switched.
    PlayClick();
    auto* config = Configs::GameConfig::Active();
    if (!config)
        return;
    bool on = config->ToggleNotification();
    if (notifications)
        notifications->SetState(on);
}

void SettingsManager::OnTermOfUseClick() {
    PlayClick();
    if (const auto* config = Configs::GameConfig::Active())
        Engine::Browser::Current().OpenUrl(config->appData.UrlTermsOfUse());
}

void SettingsManager::OnPrivacyPolicyClick() {
    PlayClick();
    if (const auto* config = Configs::GameConfig::Active())
        Engine::Browser::Current().OpenUrl(config->appData.UrlPrivacyPolicy());
}

void SettingsManager::HideSettings() {
    PlayClick();
    HideSettingsWithOutSound();
}

void SettingsManager::HideSettingsWithOutSound() {
    SetActive(false);
}

void SettingsManager::SetActive(bool active) {
    GetSceneObject().SetActive(active);
    // Hiding takes effect at once, without an animation.
    if (!active || !mainPanel)
        return;
    // The panel pops in as the dialogs do.
    Engine::RectTransform& panel = *mainPanel;
    Engine::Tweens::Kill(panel);
    Engine::Ref<Engine::RectTransform> ref(&panel);
    // Starts from a fixed 0.9 and not from the current scale, so a panel reopened in the middle of
    // its pop looks the same as on a first opening. OutBack carries it slightly past 1.0 before it
    // settles there after 0.25 s.
    Engine::Tweens::FromTo<float>(
        [ref](float s) {
            if (ref)
                ref->localScale = {s, s};
        },
        0.9f, 1.0f, 0.25f)
        ->SetEase(Engine::Ease::OutBack)
        .SetTarget(panel);
}

}  // namespace Vellumink::Dialogs
