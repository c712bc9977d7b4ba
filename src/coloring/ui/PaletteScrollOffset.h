#pragma once
// PaletteScrollOffset: keeps the by-numbers panel's content clear of the banner space and
// the screen's bottom cut-out. The panel grows by both (its content is anchored to its top,
// so it rises above them) while its background reaches down to the screen's edge.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Vellumink::Coloring {

class PaletteScrollOffset : public Engine::Component {
public:
    Engine::Vec2 initSize{0, 0};

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // offset: banner space in screen pixels.
    void SetBannerAdOffset(float offset);
    void UpdateOffsetAfterResolutionChanged(bool isTablet);

private:
    Engine::Task<> ApplyAtEndOfFrame();
};

}  // namespace Vellumink::Coloring
