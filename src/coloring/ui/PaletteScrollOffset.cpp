/*
 * Recomputes the panel's height as its height at Awake plus the banner offset and the bottom
 * safe-area inset, both turned from screen pixels into canvas units. Start, a resolution change, a
 * safe-area change and a new banner offset all end in SetBannerAdOffset. It adds to the stored
 * initial height and not to the current one, so repeated calls do not accumulate.
 */
#include "src/coloring/ui/PaletteScrollOffset.h"

#include <algorithm>

#include "engine/core/Coroutine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/common/ResolutionDetection.h"
#include "src/common/SafeAreaDetection.h"
#include "src/configs/GameConfig.h"

namespace Vellumink::Coloring {

namespace {

// Zero when no config is active; the panel then grows by the safe-area inset alone.
float CurrentOffset() {
    const auto* config = Configs::GameConfig::Active();
    return config ? config->CurrentOffset() : 0.0f;
}

}  // namespace

void PaletteScrollOffset::Awake() {
    if (auto* rt = GetComponent<Engine::RectTransform>())
        initSize = rt->sizeDelta;
}

void PaletteScrollOffset::Start() {
    StartCoroutine(ApplyAtEndOfFrame());
}

void PaletteScrollOffset::OnEnable() {
    if (auto* config = Configs::GameConfig::Active())
        config->onOffsetChange.Add([this](float offset) { SetBannerAdOffset(offset); }, this);
    Common::ResolutionDetection::OnResolutionScreenChanged.Add(
        [this](bool isTablet) { UpdateOffsetAfterResolutionChanged(isTablet); }, this);
    Common::SafeAreaDetection::OnSafeAreaChanged.Add([this] { SetBannerAdOffset(CurrentOffset()); }, this);
}

// The handlers added in OnEnable capture a raw this, so they must be gone before the component is.
void PaletteScrollOffset::OnDisable() {
    if (auto* config = Configs::GameConfig::Active())
        config->onOffsetChange.RemoveOwner(this);
    Common::ResolutionDetection::OnResolutionScreenChanged.RemoveOwner(this);
    Common::SafeAreaDetection::OnSafeAreaChanged.RemoveOwner(this);
}

Engine::Task<> PaletteScrollOffset::ApplyAtEndOfFrame() {
    // The height depends on the canvas scale, which may still change earlier in the frame.
    co_await Engine::EndOfFrame{};
    SetBannerAdOffset(CurrentOffset());
}

void PaletteScrollOffset::UpdateOffsetAfterResolutionChanged(bool) {
    StartCoroutine(ApplyAtEndOfFrame());
}

void PaletteScrollOffset::SetBannerAdOffset(float offset) {
    auto* rt = GetComponent<Engine::RectTransform>();
    if (!rt)
        return;
    auto* canvas = rt->RootCanvas();
    float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
    float bottom = std::max(0.0f, Common::SafeAreaDetection::ScreenSafeArea().y);
    // With an initial height of 400, an offset of 100, a bottom inset of 60 and a scale of 2, the
    // height is 400 + 50 + 30 = 480.
    rt->sizeDelta.y = initSize.y + offset / scale + bottom / scale;
}

}  // namespace Vellumink::Coloring
