#pragma once
// The settings panel of the menu: switches for music, sounds, vibration and notifications,
// and the legal documents. The switches live in the sound configuration and the game
// configuration; the panel only shows and flips them. The back key closes it.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/common/ShellSeams.h"

namespace Vellumink::Dialogs {

// A switch: a track whose colour and a knob whose position follow the state.
class SettingsToggle : public Engine::Component {
public:
    static constexpr float AnimationTime = 0.25f;

    Engine::Ref<Engine::Image> back;
    Engine::Ref<Engine::RectTransform> circle;
    Engine::Color32 inactiveColor{217, 216, 216, 255};
    Engine::Color32 activeColor{255, 166, 178, 255};
    float activeCirclePosition = 62;
    float inactiveCirclePosition = 11;

    void SetState(bool on);
    void SetStateImmediate(bool on);
    bool State() const { return _on; }

private:
    bool _on = false;
};

class SettingsManager : public Common::BackClosablePanel {
public:
    static constexpr float WideScreenPixels = 1500;

    Engine::Ref<SettingsToggle> music;
    Engine::Ref<SettingsToggle> sound;
    Engine::Ref<SettingsToggle> vibro;
    Engine::Ref<SettingsToggle> notifications;
    Engine::Ref<Engine::SceneObject> vibroSeparator;
    Engine::Ref<Engine::RectTransform> mainPanel;
    Engine::Ref<Engine::RectTransform> hat;

    SettingsManager() { kind = Kind::Settings; }

    void Awake() override;
    void Start() override;

    void OnMusicClick();
    void OnSoundClick();
    void OnVibroClick();
    void OnNotificationsClick();
    void OnTermOfUseClick();
    void OnPrivacyPolicyClick();
    void HideSettings();
    void HideSettingsWithOutSound();
    void SetActive(bool active);
    // The back key: hides silently.
    void Close() override { HideSettingsWithOutSound(); }

private:
    void RemoveVibroToggle();
    void PlayClick();
};

}  // namespace Vellumink::Dialogs
