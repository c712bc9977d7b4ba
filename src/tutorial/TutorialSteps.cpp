/*
 * Places the holes and hands of the three steps and adds the long tap's and pinch's own work to
 * the base fades. SetInitValues turns picture or viewport positions into shader and canvas values;
 * EnableStep and DisableStep then show and hide the result. The tap and long tap steps work in
 * canvas units inside their panel, so the panel's fade covers them. The pinch step also drives
 * objects in the picture's space, which it has to fade, activate and stop itself.
 */
#include "src/tutorial/TutorialSteps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/tutorial/HoleImage.h"
#include "src/tutorial/LongTapMover.h"
#include "src/tutorial/TutorialCamera.h"

namespace Vellumink::Tutorial {

using Engine::Vec2;
using Engine::Vec3;

namespace {

// The centre is given in fractions of the layer, from 0 to 1, and the ratio is height over width,
// which lets the shader draw a round hole on an oblong layer.
void SetHole(HoleImage* image, Vec2 centre, float ratio) {
    if (!image || !image->holeMaterial)
        return;
    image->holeMaterial->SetVector("_CircleCenter", {centre.x, centre.y, 0, 0});
    image->holeMaterial->SetFloat("_Ratio", ratio);
}

Vec2 CanvasSize(const Engine::Ref<Engine::RectTransform>& canvas) {
    // Without a canvas the size is zero, so positions scaled by it fall on the canvas's corner.
    return canvas ? canvas->Size() : Vec2{0, 0};
}

// A fade of a sprite's alpha, one per sprite (stopped by the sprite as key).
void FadeSprite(Engine::SpriteRenderer& sprite, float to, float time) {
    // Two fades on one sprite would both write its alpha, so the earlier one goes first.
    Engine::Tweens::Kill(&sprite);
    Engine::Ref<Engine::SpriteRenderer> ref = &sprite;
    Engine::Tweens::To([ref] { return ref ? ref->Alpha() : 0.0f; },
                       [ref](float a) {
                           if (ref)
                               ref->SetAlpha(a);
                       },
                       to, time)
        ->SetTarget(sprite)
        .SetId(&sprite);
}

void FadeMaterial(Engine::EngineObject& owner, const std::shared_ptr<Engine::Material>& material, float to,
                  float time) {
    if (!material)
        return;
    Engine::Tweens::Kill(material.get());
    std::weak_ptr<Engine::Material> weak = material;
    Engine::Tweens::To([weak] { return weak.lock() ? weak.lock()->GetColor("_Color").a : 0.0f; },
                       [weak](float a) {
                           // The colour stays black; the fade changes the alpha alone.
                           if (auto m = weak.lock())
                               m->SetColor("_Color", {0, 0, 0, a});
                       },
                       to, time)
        ->SetTarget(owner)
        .SetId(material.get());
}

}  // namespace

void TapStep::SetInitValues(Vec2 v, float ratio) {
    SetHole(frontWithHole.Get(), v, ratio);
    Vec2 size = CanvasSize(canvas);
    // Fractions become canvas units: on a 1080 x 1920 canvas, (0.5, 0.25) puts the hand at (540,
    // 480).
    if (auto* hand = handTransform.Get())
        hand->anchoredPosition = {v.x * size.x, v.y * size.y};
}

void LongTapStep::SetInitValues(Vec2 from, Vec2 to, float ratio) {
    Vec2 mid = (from + to) * 0.5f;
    SetHole(frontWithHole.Get(), mid, ratio);
    if (auto* image = frontWithHole.Get()) {
        // The hole holds the whole stroke: half its length (in canvas widths) and a margin.
        float dx = (to.x - from.x), dy = (to.y - from.y) * ratio;
        // The ratio turns dy from heights into widths, so both legs share a unit. A level stroke
        // from x 0.2 to 0.8 gives 0.3 + 0.07 = 0.37, unless the default radius is larger.
        image->radius = std::max(HoleImage::DefaultRadius, 0.5f * std::sqrt(dx * dx + dy * dy) + HoleMargin);
    }
    Vec2 size = CanvasSize(canvas);
    if (auto* m = mover.Get()) {
        m->movePointFrom = {from.x * size.x, from.y * size.y, 0};
        m->movePointTo = {to.x * size.x, to.y * size.y, 0};
        // Comes after both end points are set, since the reset has to work from the new stroke.
        m->ResetPosition();
    }
}

void LongTapStep::EnableStep() {
    if (auto* c = camera.Get())
        c->MoveToInitPos(nullptr);
    TutorialStep::EnableStep();
}

// Fits the layer to the view at the widest zoom, above the bottom panel. On a 1080 x 1920 screen
// with a 300 px panel, r is 1620 / 1080 = 1.5; a camZoomMax of 6 then gives h = 12 and w = 8.
void PinchStep::SetInitValues(const Coloring::GeneralUiManager* uiManager,
                              const Coloring::CustomTouchCamera& touchCamera, Vec2 c) {
    float screenW = static_cast<float>(std::max(Engine::Screen::Width(), 1));
    float screenH = static_cast<float>(Engine::Screen::Height());
    float bottom = uiManager ? uiManager->GetBottomBoundaryPx() : 0;
    float r = (screenH - bottom) / screenW;
    // Written as a negation so that NaN is caught along with zero and negative values; r divides
    // below.
    if (!(r > 0))
        r = 1;
    // An orthographic size is half the view's height, hence the doubling.
    float h = 2 * touchCamera.camZoomMax;
    float w = h / r;
    float off = touchCamera.GetOffsetByOrthoSize(touchCamera.camZoomMax);
    if (circleMaterial) {
        circleMaterial->SetFloat("_Ratio", r);
        // World position to the quad's 0..1 coordinates, the quad being centred on (0, off). With
        // w = 8, h = 12 and off = -1, the point (2, 2) gives (6 / 8, 9 / 12) = (0.75, 0.75).
        circleMaterial->SetVector("_CircleCenter", {(c.x + w / 2) / w, (h / 2 + (c.y - off)) / h, 0, 0});
    }
    if (auto* go = canvasGo.Get()) {
        go->GetTransform().SetPosition({0, off, LayerDepth});
        go->GetTransform().SetLocalScale({w, h + 0.025f, 1});
    }
    if (auto* handObject = hand.Get()) {
        Vec3 p = handObject->GetTransform().Position();
        // Only x and y follow the hole; the hand keeps the depth it was built with.
        handObject->GetTransform().SetPosition({c.x, c.y, p.z});
    }
}

void PinchStep::EnableStep() {
    // A hide still in progress would switch the layer off when it ends. That ending hangs on the
    // search fade or, without a search group, on the delayed call keyed by the layer, so both are
    // stopped before the layer is activated.
    if (auto* search = searchCanvasGroup.Get())
        Engine::Tweens::Kill(search);
    if (auto* go = canvasGo.Get()) {
        Engine::Tweens::Kill(go);
        go->SetActive(true);
    }
    if (auto* c = camera.Get())
        c->MoveToInitPos(nullptr);
    TutorialStep::EnableStep();
    if (auto* search = searchCanvasGroup.Get()) {
        // The search booster stops responding at once, before its panel has finished dimming.
        search->interactable = false;
        Engine::Ref<Engine::CanvasGroup> ref = search;
        Engine::Tweens::To([ref] { return ref ? ref->alpha : 1.0f; },
                           [ref](float a) {
                               if (ref)
                                   ref->alpha = a;
                           },
                           DimmedSearchAlpha, ShowTime)
            ->SetTarget(*this)
            .SetId(search);
    }
    for (auto& sprite : handRenderers) {
        if (auto* s = sprite.Get())
            FadeSprite(*s, 1.0f, ShowTime);
    }
    FadeMaterial(*this, circleMaterial, LayerAlpha, ShowTime);
    if (auto* handObject = hand.Get())
        handObject->SetActive(true);
}

void PinchStep::StopSequences() {
    TutorialStep::StopSequences();
    // The sprite fades have the sprites as target, not this step, so the base method's kills don't
    // reach them.
    for (auto& sprite : handRenderers) {
        if (auto* s = sprite.Get())
            Engine::Tweens::Kill(s);
    }
    if (circleMaterial)
        Engine::Tweens::Kill(circleMaterial.get());
    if (auto* search = searchCanvasGroup.Get())
        Engine::Tweens::Kill(search);
}

// The layer must outlive its own fade, so it is deactivated after HideTime: at the end of the
// search panel's fade if there is one, otherwise by a delayed call of the same length.
void PinchStep::DisableStep() {
    TutorialStep::DisableStep();
    if (auto* search = searchCanvasGroup.Get()) {
        Engine::Tweens::Kill(search);
        Engine::Ref<Engine::CanvasGroup> ref = search;
        Engine::Ref<Engine::SceneObject> go = canvasGo;
        Engine::Tweens::To([ref] { return ref ? ref->alpha : 1.0f; },
                           [ref](float a) {
                               if (ref)
                                   ref->alpha = a;
                           },
                           1.0f, HideTime)
            ->SetTarget(*this)
            .SetId(search)
            .OnComplete([ref, go] {
                // The search booster responds again only when it is back at full alpha.
                if (ref)
                    ref->interactable = true;
                if (go)
                    go->SetActive(false);
            });
    } else if (auto* go = canvasGo.Get()) {
        Engine::Ref<Engine::SceneObject> ref = go;
        Engine::Tweens::DelayedCall(HideTime,
                                    [ref] {
                                        if (ref)
                                            ref->SetActive(false);
                                    })
            ->SetTarget(*this)
            .SetId(go);
    }
    // The hand object stays active and merely turns transparent.
    for (auto& sprite : handRenderers) {
        if (auto* s = sprite.Get())
            FadeSprite(*s, 0.0f, HideTime);
    }
    FadeMaterial(*this, circleMaterial, 0.0f, HideTime);
}

}  // namespace Vellumink::Tutorial
