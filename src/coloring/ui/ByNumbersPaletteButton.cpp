/*
 * Builds one palette button in code and animates its states. Create assembles the child objects
 * and stores references to them; Init must follow, because it binds the click, the id and the
 * colour, and IsActive stays false until then. Selection arrives through SetSelectState, which
 * animates on a change, or through SetSelected, which jumps to the final look. Both paths and
 * SetInactive write the same disc size, so each kills the disc's running tweens first.
 */
#include "src/coloring/ui/ByNumbersPaletteButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/ui/PaletteSprites.h"
#include "src/coloring/ui/ProgressDots.h"

namespace Vellumink::Coloring {

using Engine::Vec2;

namespace {
constexpr float SelectionAlpha = 0.2f;
const Vec2 RingSize{190, 190};
const Vec2 SelectionSize{178, 178};

// Anchors and pivot sit at the centre, so a later change of sizeDelta grows or shrinks the part
// evenly around the button's middle.
Engine::RectTransform& Centered(Engine::SceneObject& parent, const std::string& name, Vec2 size) {
    auto& rt = parent.CreateChild(name).AddComponent<Engine::RectTransform>();
    rt.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    return rt;
}

// The tween holds a Ref, so a step that comes after the rectangle is destroyed reads a zero size
// and writes nothing. Callers pass the disc itself as id, the same pointer KillDisc hands to Kill.
void TweenSize(Engine::RectTransform& rt, Vec2 to, float duration, Engine::Ease ease, float delay,
               const void* id) {
    Engine::Ref<Engine::RectTransform> ref = &rt;
    auto t = Engine::Tweens::To<Vec2>(
        [ref] {
            return ref ? ref->sizeDelta : Vec2{0, 0};
        },
        [ref](Vec2 v) {
            if (ref)
                ref->sizeDelta = v;
        },
        to, duration);
    t->SetEase(ease).SetDelay(delay).SetTarget(rt).SetId(id);
}

void TweenAlpha(Engine::Graphic& g, float to, float duration, float delay, const void* id) {
    Engine::Ref<Engine::Graphic> ref = &g;
    auto t = Engine::Tweens::To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                                       [ref](float v) {
                                           if (ref)
                                               ref->color.a = v;
                                       },
                                       to, duration);
    t->SetDelay(delay).SetTarget(g).SetId(id);
}
}  // namespace

ByNumbersPaletteButton& ByNumbersPaletteButton::Create(Engine::SceneObject& parent, const std::string& name) {
    auto& o = parent.CreateChild(name);
    auto& rt = o.AddComponent<Engine::RectTransform>();
    rt.sizeDelta = ColoringConsts::PaletteColorSize;
    auto& layout = o.AddComponent<Engine::LayoutElement>();
    layout.preferredWidth = ColoringConsts::PaletteColorSize.x;
    layout.preferredHeight = ColoringConsts::PaletteColorSize.y;
    // The button's own hit area: a transparent disc.
    auto& hit = o.AddComponent<Engine::Image>();
    hit.sprite = PaletteSprites::Disc();
    hit.color = {1, 1, 1, 0};
    auto& button = o.AddComponent<Engine::Button>();
    button.transition = Engine::Selectable::Transition::None;
    auto& self = o.AddComponent<ByNumbersPaletteButton>();

    auto& ring = Centered(o, "Progress", RingSize).GetSceneObject().AddComponent<ProgressDots>();
    self.progressRing = &ring;

    auto& selection = Centered(o, "Selection", SelectionSize).GetSceneObject().AddComponent<Engine::Image>();
    selection.sprite = PaletteSprites::Ring(0.12f);
    selection.color = {0, 0, 0, 0};
    selection.raycastTarget = false;
    self.selectionImage = &selection;

    auto& disc = Centered(o, "Color", ColoringConsts::UnselectedPaletteColorSize);
    auto& discImage = disc.GetSceneObject().AddComponent<Engine::Image>();
    discImage.sprite = PaletteSprites::Disc();
    discImage.raycastTarget = false;
    self.colorImage = &disc;

    // The label is a child of the disc but has its own fixed size, so it does not shrink with it;
    // SetInactive fades it instead.
    auto& label =
        Centered(disc.GetSceneObject(), "Number", {120, 90}).GetSceneObject().AddComponent<Engine::Text>();
    label.fontSize = 58;
    label.color = Engine::Color32{255, 255, 255, 255}.ToColor();
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = 10;
    label.resizeTextMaxSize = 58;
    self.text = &label;
    return self;
}

void ByNumbersPaletteButton::Init(int id, Engine::Color32 color) {
    button = GetComponent<Engine::Button>();
    buttonTransform = GetComponent<Engine::RectTransform>();
    buttonId = id;
    // Ids count from 0 and labels from 1: id 0 shows "1".
    if (text)
        text->text = std::to_string(id + 1);
    if (colorImage) {
        if (auto* image = colorImage->GetComponent<Engine::Image>())
            image->color = color.ToColor();
    }
    if (progressRing) {
        // The ring is the colour, a little darker, so it reads on white and on the disc.
        auto c = color.ToColor();
        progressRing->litColor = {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1};
    }
    // The widget's click is passed on as this button's own event with its id, which NumbersScroll
    // listens to.
    if (auto* b = button.Get()) {
        b->onClick.Add([this] { onPaletteButtonClick.Invoke(buttonId); }, this);
    }
}

bool ByNumbersPaletteButton::IsActive() const {
    return button && button->interactable;
}

void ByNumbersPaletteButton::KillDisc() {
    if (colorImage)
        Engine::Tweens::Kill(colorImage.Get());
}

// Applies the selected look at once, without OnSelectedChanged. The tweens are killed first, or a
// pending one would overwrite the values set here.
void ByNumbersPaletteButton::SetSelected() {
    isSelected = true;
    KillDisc();
    if (colorImage)
        colorImage->sizeDelta = ColoringConsts::SelectedPaletteColorSize;
    if (selectionImage) {
        Engine::Tweens::Kill(selectionImage.Get());
        selectionImage->color = {0, 0, 0, SelectionAlpha};
    }
}

void ByNumbersPaletteButton::SetSelectState(bool state) {
    if (state == isSelected)
        return;
    // isSelected is stored before the virtual call, so an override already sees the new state; the
    // check above keeps a repeated call from restarting the animation.
    isSelected = state;
    OnSelectedChanged(state);
}

void ByNumbersPaletteButton::OnSelectedChanged(bool state) {
    KillDisc();
    if (selectionImage)
        Engine::Tweens::Kill(selectionImage.Get());
    auto* disc = colorImage.Get();
    if (state) {
        if (disc) {
            TweenSize(*disc, {130, 130}, 0.15f, Engine::Ease::InOutBack, 0, disc);
            // The delay equals the first tween's duration, 0.15, so the move to the selected size
            // takes over just as the step to 130 ends. It runs until 0.9, while the selection ring
            // reaches its full alpha at 0.2 + 0.25 = 0.45.
            TweenSize(*disc, ColoringConsts::SelectedPaletteColorSize, 0.75f, Engine::Ease::OutBack, 0.15f,
                      disc);
        }
        if (selectionImage)
            TweenAlpha(*selectionImage, SelectionAlpha, 0.25f, 0.2f, selectionImage.Get());
    } else {
        if (disc) {
            // A finished button must not return to its unselected size. KillDisc has just stopped
            // the shrink that SetInactive began, so it is started again towards zero here.
            if (IsActive()) {
                TweenSize(*disc, ColoringConsts::UnselectedPaletteColorSize, 0.5f, Engine::Ease::OutCirc, 0,
                          disc);
            } else {
                TweenSize(*disc, {0, 0}, 0.75f * ColoringConsts::DisablingPaletteButtonTime,
                          Engine::Ease::OutCirc, 0, disc);
            }
        }
        if (selectionImage)
            TweenAlpha(*selectionImage, 0, 0.1f, 0, selectionImage.Get());
    }
}

// Clearing interactable makes IsActive false, which later deselection and the search for the next
// colour rely on. isSelected is left as it is; the next click on another colour clears it.
void ByNumbersPaletteButton::SetInactive() {
    if (button)
        button->interactable = false;
    float t = 0.75f * ColoringConsts::DisablingPaletteButtonTime;
    if (text)
        TweenAlpha(*text, 0, t, 0, text.Get());
    if (progressRing)
        TweenAlpha(*progressRing, 0, t, 0, progressRing.Get());
    if (auto* disc = colorImage.Get()) {
        KillDisc();
        TweenSize(*disc, {0, 0}, t, Engine::Ease::OutCirc, 0, disc);
    }
}

void ByNumbersPaletteButton::SetRingProgress(float amount) {
    if (progressRing)
        progressRing->amount = amount;
}

}  // namespace Vellumink::Coloring
