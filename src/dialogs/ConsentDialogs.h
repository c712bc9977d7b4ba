#pragma once
// The consent dialogs: AdultConsentDialog, the privacy documents to accept before
// advertising and analytics start (with a note when the documents changed since the user
// accepted them), and ConsentDialog, the country-based variant's. While either shows, the
// back key quits the app.

#include "engine/core/Ref.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "src/dialogs/DialogManager.h"

namespace Vellumink::Dialogs {

class AdultConsentDialog : public DialogManager {
public:
    static constexpr float FontSize = 60;
    static constexpr float RussianHeaderFontSize = 50;
    static constexpr float RussianFontSize = 55;

    Engine::Ref<Engine::SceneObject> updateText;
    Engine::Ref<Engine::VerticalLayoutGroup> bodyVerticalLayoutGroup;
    Engine::Ref<Engine::RectTransform> commonVerticalLayoutGroupRect;
    Engine::Ref<Engine::RectTransform> bodyVerticalLayoutGroupRect;
    Engine::Ref<Engine::RectTransform> rowsVerticalLayoutGroupRect;
    Engine::Ref<Engine::Text> consentHeader;
    Engine::Ref<Engine::Text> privacyPolicyText;
    Engine::Ref<Engine::Text> termsOfUseText;
    Engine::Ref<Engine::Text> ageText;
    Engine::Ref<Engine::Text> privacyPolicyButtonText;
    Engine::Ref<Engine::Text> termsOfUseButtonText;

    void ShowDialog(bool updateNotif);
    void ShowDialog() override { ShowDialog(false); }
    void HideDialog() override;
    void CloseDialogInstantly() override;
    void OnPrivacyPolicyClick();
    void OnTermsOfUseClick();
    bool IsConsentDialog() const override { return true; }

private:
    Engine::Task<> HideNextFrame();
    bool _hiding = false;
};

class ConsentDialog : public DialogManager {
public:
    bool IsConsentDialog() const override { return true; }
};

}  // namespace Vellumink::Dialogs
