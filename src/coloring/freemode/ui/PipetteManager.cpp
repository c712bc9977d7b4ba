/*
 * Arms and disarms the pipette and carries out the pick. A pick finds the layer under the point,
 * reads its colour, stores it as current and passes it to the recent-colour list, which calls the
 * picked-colour callback.
 */
#include "src/coloring/freemode/ui/PipetteManager.h"

#include "src/coloring/SVGLayersColorsModifier.h"
#include "src/coloring/SvgUtils.h"
#include "src/coloring/freemode/FreeModeData.h"
#include "src/coloring/freemode/ui/ToolsColorPalette.h"

namespace Vellumink::Coloring {

void PipetteManager::Init(const Engine::Vector::VectorPicture* svgAsset, FreeModeData* data,
                          SVGLayersColorsModifier* colorsModifier, std::function<void()> onPipetteClick,
                          std::function<void(Engine::Color32)> onPipettedColorClick) {
    _svgAsset = svgAsset;
    _data = data;
    _colorsModifier = colorsModifier;
    _onPipetteClick = std::move(onPipetteClick);
    _onPipettedColorClick = std::move(onPipettedColorClick);
}

void PipetteManager::OnPipetteButtonClick() {
    // The callback runs before arming, so if it disarms the pipette the arming below still holds.
    if (_onPipetteClick)
        _onPipetteClick();
    SetPipetteState(true);
}

void PipetteManager::SetPipetteState(bool state) {
    _isPipetteActive = state;
    if (auto* p = pipette.Get())
        p->UpdateState(state);
}

// The armed flag is not tested here; that is the caller's part, through IsPipetteActive.
void PipetteManager::DoPipette(Engine::Vec2 worldPos) {
    if (!_svgAsset)
        return;
    int layer = SvgUtils::GetUncoloredLayerAtPoint(_svgAsset->layers, worldPos, 0);
    if (layer < 0)
        return;
    Engine::Color32 c =
        _colorsModifier ? _colorsModifier->GetColor(layer) : Engine::Color32{255, 255, 255, 255};
    // Stored before AddColor, whose callback can then already read the new current colour.
    if (_data)
        _data->CurrentColor = c;
    if (auto* p = pipette.Get())
        p->AddColor(c, _onPipettedColorClick);
    // Setting the flag is enough: AddColor has already switched the marker off.
    _isPipetteActive = false;
}

}  // namespace Vellumink::Coloring
