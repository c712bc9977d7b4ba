/*
 * Creates the congratulation text and the star burst from templates, animates them and removes
 * them again. The manager first clears what it showed before, then instantiates, and Init fills in
 * and activates the new object. OnEnable starts the motion and, if destroyTime is positive, a
 * timed removal. These tweens and delayed calls are targeted at the component, so killing by that
 * target cancels them together. The manager keeps references to the latest text and stars so that
 * the next call can remove them early.
 */
#include "src/tutorial/CongratzManager.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/coloring/CustomTouchCamera.h"

namespace Vellumink::Tutorial {

using Engine::Vec2;

namespace {

// Kills the tweens first, which also cancels a removal still waiting in ScheduleRemoval, so no
// callback fires later for an object that is already gone.
void RemoveNow(Engine::Component& c) {
    Engine::Tweens::Kill(c);
    c.StopAllCoroutines();
    auto& object = c.GetSceneObject();
    object.SetActive(false);
    object.GetWorld().Destroy(object);
}

// After `seconds`, fade (when there is a group) and remove the object.
void ScheduleRemoval(Engine::Component& owner, float seconds, Engine::CanvasGroup* group, float fadeTime) {
    // The callbacks run later, so they hold checked references to the object and the group. owner
    // is captured by plain reference, which is why both the delayed call and the fade are bound to
    // it as their target.
    Engine::Ref<Engine::SceneObject> object = &owner.GetSceneObject();
    Engine::Ref<Engine::CanvasGroup> ref = group;
    auto remove = [object] {
        if (object) {
            object->SetActive(false);
            object->GetWorld().Destroy(*object);
        }
    };
    // The fade comes on top of the delay: with seconds 2 and fadeTime 0.5 the object goes after
    // 2.5 s. Without a group it goes at 2 s.
    Engine::Tweens::DelayedCall(seconds, [&owner, ref, remove, fadeTime] {
        if (!ref) {
            remove();
            return;
        }
        Engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                           [ref](float a) {
                               if (ref)
                                   ref->alpha = a;
                           },
                           0.0f, fadeTime)
            ->SetTarget(owner)
            .OnComplete(remove);
    })->SetTarget(owner);
}

}  // namespace

// Must run before Init and OnEnable, which use these cached references; where one is missing, its
// placing, fade or growth is skipped.
void Congratz::Awake() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    _rectTransform = GetComponent<Engine::RectTransform>();
}

void Congratz::Init(const std::string& label, Vec2 pos) {
    if (auto* t = text.Get())
        t->text = label;
    // pos.y is the upper edge for a rect with a centred pivot: with y 960 and a height of 200 the
    // anchor lands at 860.
    if (auto* rect = _rectTransform.Get())
        rect->anchoredPosition = {pos.x, pos.y - rect->sizeDelta.y / 2};
    GetSceneObject().SetActive(true);
}

void Congratz::OnEnable() {
    auto* group = _canvasGroup.Get();
    auto* rect = _rectTransform.Get();
    if (group) {
        group->alpha = 0;
        Engine::Ref<Engine::CanvasGroup> ref = group;
        Engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                           [ref](float a) {
                               if (ref)
                                   ref->alpha = a;
                           },
                           1.0f, FadeTime)
            ->SetTarget(*this);
    }
    if (rect) {
        Engine::Ref<Engine::RectTransform> ref = rect;
        Engine::Tweens::To<Vec2>(
            [ref] {
                return ref ? ref->localScale : Vec2{1, 1};
            },
            [ref](Vec2 s) {
                if (ref)
                    ref->localScale = s;
            },
            Vec2{GrowScale, GrowScale}, GrowTime)
            ->SetEase(Engine::Ease::OutSine)
            .SetTarget(*this);
    }
    // Zero or less means no timer; the text then stays until Disable is called on it.
    if (destroyTime > 0)
        ScheduleRemoval(*this, destroyTime, group, FadeTime);
}

void Congratz::Disable() {
    RemoveNow(*this);
}

void Stars::Init(Engine::Vec3 worldPos) {
    // Applied as a local position, so the value is relative to the object's parent.
    GetSceneObject().GetTransform().SetLocalPosition(worldPos);
    GetSceneObject().SetActive(true);
}

void Stars::OnEnable() {
    // Stars and directions are paired by index and the shorter list decides: with five stars and
    // four directions the fifth is not animated.
    for (std::size_t i = 0; i < stars.size() && i < directions.size(); ++i) {
        Engine::Ref<Engine::SpriteRenderer> star = stars[i];
        if (!star)
            continue;
        Vec2 d = directions[i] * BurstDistance;
        Engine::Tweens::FromTo<float>(
            [star, d](float t) {
                if (!star)
                    return;
                star->GetTransform().SetLocalPosition({d.x * t, d.y * t, 0});
                // Alpha falls slowly at first: at t = 0.5 the star has covered half its distance
                // and still has alpha 0.75.
                star->SetAlpha(1 - t * t);
            },
            0.0f, 1.0f, BurstTime)
            ->SetEase(Engine::Ease::OutCubic)
            .SetTarget(*this);
    }
    if (destroyTime > 0)
        ScheduleRemoval(*this, destroyTime, nullptr, 0);
}

void Stars::Disable() {
    RemoveNow(*this);
}

void CongratzManager::ShowCongratz() {
    // Has to come before ShowText and ShowStars, which overwrite the references to the previous
    // objects. The counter goes up last, so the text uses the value from before the call.
    DisablePrevCongratz();
    ShowText();
    ++_currentCongratzId;
}

void CongratzManager::ShowCongratz(Vec2 starsPosition) {
    DisablePrevCongratz();
    ShowText();
    ShowStars(starsPosition);
    ++_currentCongratzId;
}

void CongratzManager::ShowText() {
    if (!congratzTemplate)
        return;
    auto& world = GetSceneObject().GetWorld();
    auto& object = world.Instantiate(congratzTemplate, parent.Get(), "Congratz");
    object.SetSiblingIndex(0);
    auto* congratz = object.GetComponent<Congratz>();
    if (!congratz)
        return;
    int count = textsCount > 0 ? textsCount : 1;
    // The counter starts at 10, so with ten texts the first index is 0. Adding count keeps the
    // index in range for a negative counter too: -3 gives 7. The guard above avoids a division by
    // zero.
    int index = ((_currentCongratzId % count) + count) % count;
    std::string key = "Congratz/" + std::to_string(index);
    std::string label = translate ? translate(key) : Engine::Localization::Current().Get(key);
    // Half the height is the top edge measured from the canvas centre, 960 for the fallback of
    // 1920.
    float height = tutorialCanvas ? tutorialCanvas->Size().y : 1920;
    congratz->Init(label, {0, height * 0.5f});
    _prevCongratz = congratz;
}

void CongratzManager::ShowStars(Vec2 pos) {
    if (!starsTemplate)
        return;
    auto& world = GetSceneObject().GetWorld();
    auto& object = world.Instantiate(starsTemplate, starsParent.Get(), "Stars");
    float factor = tutorialCamera ? tutorialCamera->GetScaleFactor() : 1.0f;
    // The stars follow the camera's factor only in part: a factor of 1 gives 1, and 0.5 gives
    // 0.625. For factors from 0 up the scale stays at 0.25 or more.
    float scale = 0.25f + 0.75f * factor;
    object.GetTransform().SetLocalScale({scale, scale, scale});
    auto* stars = object.GetComponent<Stars>();
    if (!stars)
        return;
    stars->Init({pos.x, pos.y, 0});
    _prevStars = stars;
}

void CongratzManager::DisablePrevCongratz() {
    // The references may be empty or point to an object that its own timer has already switched
    // off; both are skipped.
    if (auto* c = _prevCongratz.Get(); c && c->GetSceneObject().ActiveSelf())
        c->Disable();
    if (auto* s = _prevStars.Get(); s && s->GetSceneObject().ActiveSelf())
        s->Disable();
    _prevCongratz.Reset(nullptr);
    _prevStars.Reset(nullptr);
}

}  // namespace Vellumink::Tutorial
