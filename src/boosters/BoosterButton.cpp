/*
 * Spends a booster from the stored stock on each tap or, when none is left, starts a rewarded
 * video whose grant raises that stock. Awake derives the preference key from boosterType, so the
 * type must be set before Awake, and the counter methods reach the right key only after it. Writes
 * made through SetBoosterCounter refresh the view at once. A video that is closed early or not
 * available leads to one of two dialogs, which can hand over to each other while carrying the same
 * grant.
 */
#include "src/boosters/BoosterButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/base/StoredCount.h"
#include "src/configs/GameConfig.h"

namespace Vellumink::Boosters {

using Utils::StoredCount;

namespace {

void ShowNotLoadedDialog(DialogState state, std::function<void()> grant);

// The closed dialog can start the video again; the not-loaded dialog only says so. Either may
// lead to the other, and only a finished video grants. Each builds the other's callback anew,
// so no callback holds itself.
void ShowClosedDialog(DialogState state, std::function<void()> grant) {
    // The result is ignored: when no such dialog exists the flow simply ends here, without a
    // grant.
    SceneServices::ShowClosedDialog(state, grant, [state, grant] { ShowNotLoadedDialog(state, grant); });
}

void ShowNotLoadedDialog(DialogState state, std::function<void()> grant) {
    SceneServices::ShowNotLoadedDialog(state, grant, [state, grant] { ShowClosedDialog(state, grant); });
}

}  // namespace

int BoosterButton::BoosterCounter() const {
    return StoredCount::Read(Engine::Preferences::Shared(), _boosterName, initBoostersCount);
}

void BoosterButton::SetBoosterCounter(int value) {
    Engine::Preferences::Shared().SetInt(_boosterName, StoredCount::Add(value, 0));
    UpdateBoosterView();
}

void BoosterButton::Awake() {
    // A button assigned beforehand is kept; the component lookup only fills an empty reference.
    if (!button)
        button = GetComponent<Engine::Button>();
    if (auto* b = button.Get())
        b->onClick.Add([this] { OnClick(); }, this);
    // The name must be set before the key check and the view refresh below, since both read the
    // stock under it.
    _boosterName = Struct::CommonStrings::BoostersKeys.at(boosterType);
    // From now on the key exists; an unusable stored value stays until a real change.
    auto& prefs = Engine::Preferences::Shared();
    if (!prefs.HasKey(_boosterName))
        prefs.SetInt(_boosterName, initBoostersCount);
    UpdateBoosterView();
}

void BoosterButton::ShowCountView(bool showCount) {
    if (auto* badge = adPanel.Get())
        badge->SetActive(!showCount);
    if (auto* counter = counterPanel.Get())
        counter->GetSceneObject().SetActive(showCount);
}

// At zero only the panels switch and the text keeps its last number: going from 1 to 0 leaves "1"
// in it.
void BoosterButton::UpdateBoosterView() {
    int count = BoosterCounter();
    ShowCountView(count > 0);
    if (count > 0) {
        if (auto* text = counterText.Get())
            text->text = std::to_string(count);
    }
}

void BoosterButton::SetInteractable(bool state) {
    if (auto* b = button.Get())
        b->interactable = state;
}

void BoosterButton::DecrementCounter() {
    SetBoosterCounter(BoosterCounter() - 1);
}

void BoosterButton::AddBoosters(int count) {
    SetBoosterCounter(StoredCount::Add(BoosterCounter(), count));
}

void BoosterButton::OnClick() {
    if (BoosterCounter() > 0) {
        // The event comes before the decrement, so with a stock of 3 its handlers still read 3,
        // and 2 is stored afterwards. DecrementCounter reads the stock again, so a change made by
        // a handler is not overwritten.
        onBoosterButtonClickAction.Invoke();
        DecrementCounter();
        return;
    }
    auto* config = Configs::GameConfig::Active();
    int grant = config && config->isTesting ? TestingGrant : 1;
    // The video can end after this button is gone, so the callback holds a Ref and tests it
    // instead of using a bare pointer.
    Engine::Ref<BoosterButton> self = this;
    RunRewardedFlow(
        DialogState::Hint,
        [self, grant] {
            if (!self)
                return;
            self->ShowCountView(true);
            self->AddBoosters(grant);
        },
        false);
}

void BoosterButton::RunRewardedFlow(DialogState state, std::function<void()> grant,
                                    bool grantWithoutClosedDialog) {
    auto* config = Configs::GameConfig::Active();
    bool testing = config && config->isTesting;
    // All three conditions must hold for the direct grant; in testing the video is requested even
    // where the closed dialog is absent.
    if (grantWithoutClosedDialog && !testing && !SceneServices::HasClosedDialog()) {
        grant();
        return;
    }
    SceneServices::ShowRewardedBooster(
        _boosterName, grant, [state, grant] { ShowClosedDialog(state, grant); },
        [state, grant] { ShowNotLoadedDialog(state, grant); });
}

void BoosterButton::PunchCounter() {
    if (auto* counter = counterPanel.Get()) {
        Engine::Ref<Engine::RectTransform> c = counter;
        auto scale = [c](Engine::Vec2 v) {
            if (c)
                c->localScale = v;
        };
        // The fallback scale of 1 gives the tween a usable value if the panel disappears while it
        // runs.
        auto get = [c] { return c ? c->localScale : Engine::Vec2{1, 1}; };
        auto grow = Engine::Tweens::To<Engine::Vec2>(get, scale, {1.35f, 1.35f}, 0.5f);
        grow->SetEase(Engine::Ease::OutQuad);
        auto settle = Engine::Tweens::To<Engine::Vec2>(get, scale, {1, 1}, 0.5f);
        settle->SetDelay(0.5f).SetEase(Engine::Ease::InSine);
        auto seq = Engine::Tweens::NewSequence();
        seq->Append(grow).Append(settle);
        seq->SetTarget(*counter);
    }
    if (auto* i = icon.Get()) {
        // The icon's wobble: a punch of its scale (UI elements here do not rotate).
        Engine::Ref<Engine::RectTransform> r = i;
        Engine::Tweens::Punch(
            [r] {
                // The punch works on three components but the scale has two: z is filled with 1,
                // gets no punch, and is dropped again by the setter.
                return r ? Engine::Vec3{r->localScale.x, r->localScale.y, 1} : Engine::Vec3{1, 1, 1};
            },
            [r](Engine::Vec3 v) {
                if (r)
                    r->localScale = {v.x, v.y};
            },
            {0.18f, 0.18f, 0}, 0.65f, 10, 1.0f)
            ->SetDelay(1.0f)
            .SetTarget(*i);
    }
    Engine::Ref<BoosterButton> self = this;
    // The icon waits 1.0 s and wobbles for 0.65 s, so this refresh falls at its end, 1.65 s.
    // Changing either time means changing this one too.
    Engine::Tweens::DelayedCall(1.65f, [self] {
        if (self)
            self->UpdateBoosterView();
    })->SetTarget(*this);
}

void BoosterButton::PlayPunchScaleAnimation() {
    PunchCounter();
}

}  // namespace Vellumink::Boosters
