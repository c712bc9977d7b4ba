/*
 * Runs the rating prompt as a chain of canvas-group stages: ShowDialog resets it to the stars, a
 * star tap fills them and then swaps in the e-mail or store stage, and the buttons there close the
 * dialog. Fades, the star fill and the review flow's wait finish in later frames, so their
 * callbacks hold a Ref and check it first. Both closing methods end in RunOnClosed, which hands
 * control to whoever set onClosed. Back and later update the record in RateUsUtils, while never,
 * store and e-mail mark the prompt as shown.
 */
#include "src/dialogs/RateUsDialog.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/services/Browser.h"
#include "engine/services/Localization.h"
#include "engine/tween/Tween.h"
#include "src/configs/GameConfig.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/RateUsUtils.h"

namespace Vellumink::Dialogs {

using Engine::Color;

namespace {

// The getter reads the alpha the stage has now, so a fade that interrupts another continues from
// there without a jump. Both lambdas hold a Ref because the stage may be destroyed before the
// tween ends.
void FadeStage(Engine::CanvasGroup& stage, float to, float seconds, std::function<void()> done = {}) {
    Engine::Tweens::Kill(stage);
    Engine::Ref<Engine::CanvasGroup> ref(&stage);
    auto tween = Engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                                    [ref](float a) {
                                        if (ref)
                                            ref->alpha = a;
                                    },
                                    to, seconds);
    tween->SetTarget(stage);
    if (done)
        tween->OnComplete(std::move(done));
}

Color FromColor32(Engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

const Configs::AppDataConfig* AppData() {
    const auto* config = Configs::GameConfig::Active();
    return config ? &config->appData : nullptr;
}

}  // namespace

void SetStageVisible(Engine::CanvasGroup* stage, bool visible) {
    if (!stage)
        return;
    // A fade still running would go on writing alpha over the value set below.
    Engine::Tweens::Kill(*stage);
    stage->alpha = visible ? 1.0f : 0.0f;
    stage->interactable = visible;
    stage->blocksRaycasts = visible;
    stage->GetSceneObject().SetActive(visible);
}

void StarsStage::ShowStars() {
    // A fill left over from an earlier tap would otherwise run its action on the freshly reset
    // stars.
    if (_filling)
        StopCoroutine(_filling);
    _filling = 0;
    for (auto& star : starsPanel) {
        if (star.fill)
            star.fill->GetSceneObject().SetActive(false);
    }
    SetStageVisible(canvasGroup.Get(), true);
    GetSceneObject().SetActive(true);
    SetStars();
}

void StarsStage::HideStars() {
    if (!canvasGroup) {
        GetSceneObject().SetActive(false);
        return;
    }
    // Input stops at once while the alpha still fades. IsVisible reads blocksRaycasts, so it
    // answers false from here on, although the object stays active until the fade completes.
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
    Engine::Ref<StarsStage> self(this);
    FadeStage(*canvasGroup, 0.0f, HideTime, [self] {
        if (self)
            self->GetSceneObject().SetActive(false);
    });
}

bool StarsStage::IsVisible() const {
    return GetSceneObject().ActiveSelf() && (!canvasGroup || canvasGroup->blocksRaycasts);
}

void StarsStage::SetStars() {
    Color dim = FromColor32(dimColor), bright = FromColor32(brightColor);
    auto n = static_cast<int>(starsPanel.size());
    for (int i = 0; i < n; ++i) {
        // Spreads the tones evenly: five stars get t = 0, 0.25, 0.5, 0.75 and 1, so with the
        // default colours the middle one's red is 193.5 of 255, halfway from 225 to 162. A single
        // star takes the dim tone, which avoids dividing zero by zero.
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        Color c{std::clamp(dim.r + (bright.r - dim.r) * t, 0.0f, 1.0f),
                std::clamp(dim.g + (bright.g - dim.g) * t, 0.0f, 1.0f),
                std::clamp(dim.b + (bright.b - dim.b) * t, 0.0f, 1.0f),
                std::clamp(dim.a + (bright.a - dim.a) * t, 0.0f, 1.0f)};
        auto& star = starsPanel[static_cast<std::size_t>(i)];
        for (auto* image : {star.fill.Get(), star.coloured.Get()}) {
            if (image)
                image->color = c;
        }
    }
}

void StarsStage::FillStarsAndDoAction(int starsCount, std::function<void()> action) {
    if (_filling)
        StopCoroutine(_filling);
    _filling = StartCoroutine(FillThenAct(starsCount, std::move(action)));
}

Engine::Task<> StarsStage::FillThenAct(int starsCount, std::function<void()> action) {
    // starsCount is the index of the last star to fill: 2 fills stars 0, 1 and 2, and the action
    // follows after 2 × 0.05 + 0.2 = 0.3 s. Too large an index is cut to the last star; a negative
    // one or an empty panel skips the loop and leaves only the final wait.
    int last = std::min(starsCount, static_cast<int>(starsPanel.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        if (auto& fill = starsPanel[static_cast<std::size_t>(i)].fill)
            fill->GetSceneObject().SetActive(true);
        if (i < last)
            co_await Engine::WaitForSeconds{FillInterval};
    }
    co_await Engine::WaitForSeconds{AfterFillWait};
    // Cleared before the action, so that an action which calls ShowStars or starts another fill
    // does not stop the coroutine it is running in.
    _filling = 0;
    if (action)
        action();
}

void RateUsDialog::ShowDialog() {
    if (starsPanel)
        starsPanel->ShowStars();
    SetStageVisible(postponeStage.Get(), false);
    SetStageVisible(rateUsStage.Get(), false);
    SetStageVisible(emailStage.Get(), false);
    if (rateUsText) {
        std::string text = Engine::Localization::Current().Get(MainTextKey);
        const auto* data = AppData();
        bool gallery = data && data->buildMarket == Configs::BuildMarket::AppGallery;
        auto at = text.find("{0}");
        if (at != std::string::npos)
            text.replace(at, 3, gallery ? "AppGallery" : "Google Play");
        rateUsText->text = text;
    }
    DialogManager::ShowDialog();
}

namespace {

Engine::Task<> ShowWhenNothingElseShows(Engine::Ref<RateUsDialog> self, std::function<void()> done) {
    // Waiting a frame before the first check lets a dialog opened later in the same frame count as
    // showing. If this dialog is destroyed during the wait, done is not called.
    do {
        co_await Engine::NextFrame{};
    } while (self && AnyDialogShowing(self->GetSceneObject().GetWorld()));
    if (!self)
        co_return;
    self->onClosed = std::move(done);
    self->ShowDialog();
}

}  // namespace

void RateUsDialog::ShowAsReviewFlow(Engine::Component& host, std::function<void()> done) {
    host.StartCoroutine(ShowWhenNothingElseShows(Engine::Ref<RateUsDialog>(this), std::move(done)));
}

void RateUsDialog::CloseDialog() {
    DialogManager::CloseDialog();
    RunOnClosed();
}

void RateUsDialog::CloseDialogInstantly() {
    DialogManager::CloseDialogInstantly();
    RunOnClosed();
}

void RateUsDialog::RunOnClosed() {
    // Empties onClosed before the call, so a callback that closes the dialog again is not run
    // twice, and one that sets a new onClosed keeps it.
    if (auto done = std::exchange(onClosed, nullptr))
        done();
}

void RateUsDialog::ShowStage(Engine::CanvasGroup* stage) {
    if (!stage)
        return;
    stage->GetSceneObject().SetActive(true);
    stage->alpha = 0;
    stage->interactable = true;
    stage->blocksRaycasts = true;
    FadeStage(*stage, 1.0f, StageFadeTime);
}

void RateUsDialog::OnStarClick(int starId) {
    if (!starsPanel)
        return;
    Engine::Ref<RateUsDialog> self(this);
    starsPanel->FillStarsAndDoAction(starId, [self, starId] {
        if (!self)
            return;
        self->starsPanel->HideStars();
        // Star ids start at 0: 2 is the third star and goes to e-mail, 3 is the fourth and goes to
        // the store.
        self->ShowStage(starId < 3 ? self->emailStage.Get() : self->rateUsStage.Get());
        if (auto* analytics = Core::AnalyticsManager::Current())
            analytics->LogOnStarsClick(starId);
    });
}

void RateUsDialog::OnBackClick() {
    // Recorded before closing, so the review flow's completion sees it.
    Core::RateUsUtils::UpdateRateUsInfo();
    // Pressing back again while the stars fade finds IsVisible false and closes the dialog.
    if (starsPanel && starsPanel->IsVisible()) {
        starsPanel->HideStars();
        ShowStage(postponeStage.Get());
        if (auto* analytics = Core::AnalyticsManager::Current())
            analytics->LogOnStarsClick(-1);
        // Without a postpone stage there is nothing left to show.
        if (!postponeStage)
            CloseDialog();
    } else {
        CloseDialog();
    }
}

void RateUsDialog::OnLaterButtonClick() {
    Core::RateUsUtils::UpdateRateUsInfo();
    CloseDialog();
}

void RateUsDialog::OnNeverButtonClick() {
    Core::RateUsUtils::MarkAsShown();
    CloseDialog();
}

void RateUsDialog::OnGoToMarket() {
    if (const auto* data = AppData())
        Engine::Browser::Current().OpenUrl(data->GetAppMarketUrl());
    CloseDialog();
    Core::RateUsUtils::MarkAsShown();
}

void RateUsDialog::OnSendEmailButtonClick() {
    const auto* data = AppData();
    std::string body = Engine::Localization::Current().Get(CommentKey) + "\r\n";
    if (data && !data->supportEmail.empty())
        Engine::Browser::Current().OpenUrl(MailtoUrl(data->supportEmail, data->emailSubject, body));
    CloseDialog();
    Core::RateUsUtils::MarkAsShown();
}

std::string RateUsDialog::Escape(const std::string& text) {
    std::string out;
    // Goes byte by byte as unsigned char, because std::isalnum is undefined for negative values. A
    // UTF-8 letter is escaped in pieces: the bytes C3 A9 become %C3%A9.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out += "%20";  // what an escaper writes as "+" is then written "%20"
        } else {
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

std::string RateUsDialog::MailtoUrl(const std::string& address, const std::string& subject,
                                    const std::string& body) {
    // Escaping turns an & in the subject or body into %26, so it does not start another field; the
    // address goes in unchanged.
    return "mailto:" + address + "?subject=" + Escape(subject) + "&body=" + Escape(body);
}

}  // namespace Vellumink::Dialogs
