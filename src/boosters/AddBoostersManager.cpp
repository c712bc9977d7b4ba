/*
 * Slides a booster offer into view from time to time and hands out boosters when it is pressed.
 * Update counts timeToShow down, then ShowOffer slides the panel in, and the end of that slide
 * starts the countdown. The countdown running out, or a press through GetReward, leads to
 * HideOffer, whose finished slide starts the next wait. isShowing covers the whole span including
 * both slides, while startCountdown covers only the time at rest in view.
 */
#include "src/boosters/AddBoostersManager.h"

#include <algorithm>
#include <random>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/boosters/BoosterButton.h"
#include "src/boosters/SceneServices.h"

namespace Vellumink::Boosters {

void AddBoostersManager::Awake() {
    if (!rectTransform)
        rectTransform = GetComponent<Engine::RectTransform>();
    if (!button)
        button = GetComponent<Engine::Button>();
    // The x position in the scene is the hidden place that HideOffer returns to, so it must be
    // read before any slide moves it.
    if (auto* rt = rectTransform.Get())
        beginPosX = rt->anchoredPosition.x;
    if (auto* b = button.Get())
        b->onClick.Add([this] { OnButtonClick(); }, this);
}

void AddBoostersManager::Start() {
    if (auto* ad = adIcon.Get())
        ad->SetActive(false);
    if (!boosters.empty()) {
        double r = 0;
        if (random) {
            r = random();
        } else {
            static std::mt19937 engine{std::random_device{}()};
            r = std::uniform_real_distribution<double>(0, 1)(engine);
        }
        // With three boosters, 0.5 gives index 1; the clamp keeps an r of 1 inside the list.
        // ShowOffer steps on by one first, so the first offer here would be index 2.
        currentBoosterId = std::clamp(static_cast<int>(r * static_cast<double>(boosters.size())), 0,
                                      static_cast<int>(boosters.size()) - 1);
        ShowIcon();
    }
    isShowing = false;
    timeToShow = byNumbersConfig.addBoosterTime;
    if (auto* text = addBoostersText.Get())
        text->text = "+" + std::to_string(byNumbersConfig.addBoosterAmount);
}

void AddBoostersManager::ShowIcon() {
    if (boosters.empty())
        return;
    if (auto* image = icon.Get())
        image->sprite = boosters[static_cast<std::size_t>(currentBoosterId)].icon;
}

void AddBoostersManager::Update() {
    float dt = Engine::Time::DeltaTime();
    if (!isShowing) {
        timeToShow -= dt;
        if (timeToShow < 0) {
            isShowing = true;
            ShowOffer();
        } else {
            // The extra millisecond carries the next frame past the moment, since the test above
            // needs timeToShow below zero.
            Engine::RequestRedrawIn(timeToShow + 0.001);  // the offer's time to come
        }
        return;
    }
    // The panel is still sliding in or out, so no time is counted.
    if (!startCountdown)
        return;
    Engine::RequestRedraw();  // the countdown's bar runs down
    showingTime = std::max(showingTime - dt, 0.0f);
    float total = byNumbersConfig.addBoostersShowingTime;
    // With a total of 20 and 5 left, the bar stands at 0.75. A total of zero counts as full, which
    // avoids the division and ends the offer at once.
    float fill = total > 0 ? std::clamp(1.0f - showingTime / total, 0.0f, 1.0f) : 1.0f;
    if (auto* p = progress.Get())
        p->fillAmount = fill;
    // The exact comparison works because showingTime is held at 0, which makes the fill exactly 1.
    if (fill == 1.0f)
        HideOffer();
}

void AddBoostersManager::Slide(float x, std::function<void()> done) {
    // The earlier slide is stopped so that two tweens do not pull the position different ways.
    if (_slide)
        _slide->Kill();
    auto* rt = rectTransform.Get();
    // With nothing to move, done still runs, so the cycle of waiting and showing goes on.
    if (!rt) {
        done();
        return;
    }
    Engine::Ref<Engine::RectTransform> r = rt;
    _slide = Engine::Tweens::To<float>([r] { return r ? r->anchoredPosition.x : 0.0f; },
                                       [r](float v) {
                                           if (r)
                                               r->anchoredPosition.x = v;
                                       },
                                       x, SlideTime);
    _slide->SetTarget(*this).OnComplete(std::move(done));
}

void AddBoostersManager::ShowOffer() {
    if (!boosters.empty()) {
        currentBoosterId = (currentBoosterId + 1) % static_cast<int>(boosters.size());
        ShowIcon();
    }
    if (auto* p = progress.Get())
        p->fillAmount = 0;
    if (auto* b = button.Get())
        b->interactable = true;
    // The countdown starts on arrival, so the slide takes nothing from the showing time.
    Slide(endPosX, [this] {
        startCountdown = true;
        showingTime = byNumbersConfig.addBoostersShowingTime;
    });
}

void AddBoostersManager::HideOffer() {
    if (auto* b = button.Get())
        b->interactable = false;
    // Cleared before the slide starts; otherwise Update would find the bar full on every frame and
    // begin hiding again.
    startCountdown = false;
    Slide(beginPosX, [this] {
        isShowing = false;
        timeToShow = byNumbersConfig.addBoosterTime;
    });
}

void AddBoostersManager::OnButtonClick() {
    SceneServices::PlayClick();
    GetReward();
}

void AddBoostersManager::GetReward() {
    // Disabled before the reward is given, so one offer cannot pay out twice.
    if (auto* b = button.Get())
        b->interactable = false;
    if (!boosters.empty()) {
        // If the booster has no button, nothing is added, but the offer still hides.
        if (auto* target = boosters[static_cast<std::size_t>(currentBoosterId)].button.Get())
            target->AddBoosters(byNumbersConfig.addBoosterAmount);
    }
    HideOffer();
}

}  // namespace Vellumink::Boosters
