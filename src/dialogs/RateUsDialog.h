#pragma once
// RateUsDialog: five stars; one to three lead to the e-mail stage (tell us what to improve),
// four or five to the store stage. Back on the stars offers "later"; every way out records
// the prompt or marks it handled for the review rules. StarsStage colours the stars from a
// dim to a bright tone and fills them one after another.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/dialogs/DialogManager.h"

namespace Vellumink::Dialogs {

class StarsStage : public Engine::Component {
public:
    static constexpr float FillInterval = 0.05f;
    static constexpr float AfterFillWait = 0.2f;
    static constexpr float HideTime = 0.2f;

    // Each star: its fill image (on the object) and its coloured image (the first child).
    struct Star {
        Engine::Ref<Engine::Image> fill;
        Engine::Ref<Engine::Image> coloured;
    };
    std::vector<Star> starsPanel;
    Engine::Color32 dimColor{225, 214, 253, 255};
    Engine::Color32 brightColor{162, 86, 255, 255};
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void OnEnable() override { SetStars(); }
    // Shown with every fill off.
    void ShowStars();
    void HideStars();
    void SetStars();
    // Fills stars 0 … starsCount one after another, waits, then runs the action.
    void FillStarsAndDoAction(int starsCount, std::function<void()> action);
    bool IsVisible() const;

private:
    Engine::Task<> FillThenAct(int starsCount, std::function<void()> action);
    Engine::CoroutineId _filling = 0;
};

class RateUsDialog : public DialogManager {
public:
    static constexpr const char* MainTextKey = "Dialogs/RateUs/GooglePlay/MainText";
    static constexpr const char* CommentKey = "Dialogs/RateUs/Comment";
    static constexpr float StageFadeTime = 0.1f;

    Engine::Ref<StarsStage> starsPanel;
    Engine::Ref<Engine::CanvasGroup> postponeStage;  // optional
    Engine::Ref<Engine::CanvasGroup> rateUsStage;
    Engine::Ref<Engine::CanvasGroup> emailStage;
    Engine::Ref<Engine::Text> rateUsText;
    // Runs once when the dialog is next put away, whichever answer closed it (the review
    // flow's completion when the dialog stands in for the store's).
    std::function<void()> onClosed;

    void ShowDialog() override;
    // The dialog as the review flow: shown from the next frame on, once no other dialog covers
    // the scene (the coin reward asked for in the same moment comes first); `done` runs when
    // it is put away. `host` runs the wait.
    void ShowAsReviewFlow(Engine::Component& host, std::function<void()> done);
    void CloseDialog() override;
    void CloseDialogInstantly() override;
    void OnStarClick(int starId);
    void OnBackClick();
    void OnNeverButtonClick();
    void OnLaterButtonClick();
    void OnGoToMarket();
    void OnSendEmailButtonClick();

    // "mailto:" address, "?subject=", the escaped subject, "&body=", the escaped body.
    static std::string MailtoUrl(const std::string& address, const std::string& subject,
                                 const std::string& body);
    // URL escaping with every "+" then written "%20".
    static std::string Escape(const std::string& text);

private:
    void ShowStage(Engine::CanvasGroup* stage);
    void RunOnClosed();
};

// Shows or hides a canvas group at once (alpha, input).
void SetStageVisible(Engine::CanvasGroup* stage, bool visible);

}  // namespace Vellumink::Dialogs
