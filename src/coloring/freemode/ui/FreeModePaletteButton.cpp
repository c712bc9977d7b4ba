/*
 * Builds palette buttons and runs their press and selection. Template lays out a transparent hit
 * disc, a selection ring and a colour disc; EmptyTemplate makes a placeholder with neither button
 * nor ring. An instance needs Init before it reacts, because that looks up the button and the
 * ring's transform and connects the click. From then on a click goes to the stored callback and
 * then to SetSelectedState, which animates the ring's size.
 */
#include "src/coloring/freemode/ui/FreeModePaletteButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "src/coloring/ui/PaletteSprites.h"

namespace Vellumink::Coloring {

using Engine::Vec2;

namespace {
// The disc sits inside the button's rectangle; the selected ring's inner edge clears it.
constexpr float DiscInset = 5;
constexpr float RingThickness = 0.1f;
const Engine::Color PlaceholderColor{0.80f, 0.79f, 0.83f, 1};

Engine::RectTransform& Sized(Engine::SceneObject& o, float size) {
    auto& rt = o.AddComponent<Engine::RectTransform>();
    rt.sizeDelta = {size, size};
    Engine::Ui::PreferredSize(rt, size, size);
    return rt;
}
}  // namespace

Engine::Prefab FreeModePaletteButton::Template(float size) {
    return [size](Engine::SceneObject& o) {
        auto& rt = Sized(o, size);
        // A clear disc over the whole rectangle takes the presses.
        auto& hit = Engine::Ui::AddImage(rt, {1, 1, 1, 0}, PaletteSprites::Disc());
        auto& button = o.AddComponent<Engine::Button>();
        button.targetGraphic = &hit;
        button.transition = Engine::Selectable::Transition::Scale;
        auto& self = o.AddComponent<FreeModePaletteButton>();
        auto& ring = Engine::Ui::Stretch(rt, "Selection");
        ring.sizeDelta = UnselectedRingOffset;
        auto& ringImage =
            Engine::Ui::AddImage(ring, Engine::Color::White(), PaletteSprites::Ring(RingThickness));
        // The ring and the disc ignore presses, which leaves them to the hit image.
        ringImage.raycastTarget = false;
        self.selectionImage = &ringImage;
        auto& disc = Engine::Ui::Stretch(rt, "Color", {DiscInset, DiscInset}, {DiscInset, DiscInset});
        auto& discImage = Engine::Ui::AddImage(disc, Engine::Color::White(), PaletteSprites::Disc());
        discImage.raycastTarget = false;
        self.colorImage = &discImage;
    };
}

Engine::Prefab FreeModePaletteButton::EmptyTemplate(float size) {
    return [size](Engine::SceneObject& o) {
        auto& rt = Sized(o, size);
        auto& self = o.AddComponent<FreeModePaletteButton>();
        auto& disc = Engine::Ui::Stretch(rt, "Empty", {DiscInset, DiscInset}, {DiscInset, DiscInset});
        auto& image = Engine::Ui::AddImage(disc, PlaceholderColor, PaletteSprites::Ring(0.06f));
        image.raycastTarget = false;
        self.colorImage = &image;
    };
}

void FreeModePaletteButton::Init(std::function<void(Engine::Color32)> onClick) {
    _button = GetComponent<Engine::Button>();
    // A placeholder has no ring; _selectionRectTransform then stays empty and SetSelectedState
    // changes just the flag.
    if (auto* ring = selectionImage.Get())
        _selectionRectTransform = ring->GetComponent<Engine::RectTransform>();
    _onClick = std::move(onClick);
    if (auto* b = _button.Get())
        b->onClick.Add([this] { Click(); }, this);
}

void FreeModePaletteButton::Click() {
    // The callback comes first because the palette's handler unselects all its buttons, this one
    // included; a selection made before it would be undone at once.
    if (_onClick)
        _onClick(_color);
    SetSelectedState(true);
}

void FreeModePaletteButton::SetNewColor(Engine::Color32 color) {
    _color = color;
    _hasColor = true;
    if (auto* disc = colorImage.Get())
        disc->color = color.ToColor();
    if (auto* ring = selectionImage.Get())
        ring->color = color.ToColor();
    // A selected button whose colour changes counts as clicked again, so the listener gets the new
    // colour and does not keep the old one.
    if (_isSelected)
        Click();
}

void FreeModePaletteButton::SetSelectedState(bool state) {
    if (state == _isSelected)
        return;
    _isSelected = state;
    auto* rt = _selectionRectTransform.Get();
    if (!rt)
        return;
    // Ends a tween still running on this ring; otherwise a quick unselect and select would have
    // two of them pulling sizeDelta to different sizes. The new one starts from the current size.
    Engine::Tweens::Kill(rt);
    Engine::Ref<Engine::RectTransform> ref = rt;
    Engine::Tweens::To<Vec2>(
        [ref] {
            // The reference is tested at each step, as the ring may be destroyed while the tween
            // runs.
            return ref ? ref->sizeDelta : Vec2{0, 0};
        },
        [ref](Vec2 v) {
            if (ref)
                ref->sizeDelta = v;
        },
        state ? SelectedRingOffset : UnselectedRingOffset, SelectionTime)
        ->SetTarget(*rt);
}

}  // namespace Vellumink::Coloring
