/*
 * Keeps a registry of enabled canvases, orders them for drawing, and readies each by setting its
 * scale and then rebuilding its layout. It also works out the scale factor from the screen size
 * and merges the canvas groups found on the way up from an object. Awake must have run before a
 * canvas is prepared, as it supplies the rectangle that layout works on.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}
std::uint64_t g_nextOrder = 0;
}  // namespace

Vec2 Canvas::Size() const {
    // A zero or negative factor counts as 1, which avoids dividing by zero.
    float k = scaleFactor > 0 ? scaleFactor : 1.0f;
    return Vec2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} / k;
}

void Canvas::Awake() {
    _rect = GetComponent<RectTransform>();
    if (!_rect)
        _rect = &AddComponent<RectTransform>();
    _rect->_canvas = this;
    // Numbers canvases in the order they wake, to break ties between equal sorting orders.
    _order = ++g_nextOrder;
}

void Canvas::OnEnable() {
    auto& all = Registry();
    // Keeps a canvas from being listed, and so drawn, twice.
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}
void Canvas::OnDestroy() {
    std::erase(Registry(), this);
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry())
        if (c->IsActiveAndEnabled() && c->_rect)
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return a->_order < b->_order;
    });
    return out;
}

void Canvas::Prepare() {
    // The scale comes first because it changes the canvas size in UI units that layout depends on.
    if (auto* scaler = GetComponent<CanvasScaler>())
        scaler->Apply(*this);
    LayoutRebuilder::Rebuild(*_rect);
}

void Canvas::PrepareAll() {
    for (Canvas* c : Sorted())
        c->Prepare();
}

float CanvasScaler::ScaleFor(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    match = std::clamp(match, 0.0f, 1.0f);
    // For a 2160x1920 screen and a 1080x1920 reference the logs are 1 and 0; a match of 0.5 gives
    // 2^0.5, about 1.41.
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    return std::exp2(logW + (logH - logW) * match);
}

void CanvasScaler::Apply(Canvas& canvas) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        canvas.scaleFactor = scaleFactor > 0 ? scaleFactor : 1.0f;
        return;
    }
    canvas.scaleFactor = ScaleFor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
                                  referenceResolution, matchWidthOrHeight);
}

GroupState GroupStateOf(const SceneObject& object) {
    GroupState s;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        auto* g = o->GetComponent<CanvasGroup>();
        if (!g || !g->IsEnabled())
            continue;
        // A group's own values are merged before its ignore flag ends the climb, so that flag cuts
        // off only the groups above it. Two nested alphas of 0.5 give 0.25.
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        if (g->ignoreParentGroups)
            break;
    }
    return s;
}

}  // namespace Engine
