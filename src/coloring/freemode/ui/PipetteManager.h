#pragma once
// PipetteManager: the pipette tool. Its button arms it; while armed, a tap on the picture
// takes the colour of the region under the finger instead of painting: the colour becomes
// current, goes into the pipette's recent colours and the pipette disarms. A tap beside
// every region keeps it armed.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/vector/VectorPicture.h"

namespace Vellumink::Coloring {

class FreeModeData;
class Pipette;
class SVGLayersColorsModifier;

class PipetteManager : public Engine::Component {
public:
    Engine::Ref<Pipette> pipette;

    // The free-mode manager gives the model again whenever it makes a new one.
    void Init(const Engine::Vector::VectorPicture* svgAsset, FreeModeData* data,
              SVGLayersColorsModifier* colorsModifier, std::function<void()> onPipetteClick,
              std::function<void(Engine::Color32)> onPipettedColorClick);
    // The pipette button.
    void OnPipetteButtonClick();
    void SetPipetteState(bool state);
    void DisablePipette() { SetPipetteState(false); }
    // The pick at a point of the picture (picture coordinates).
    void DoPipette(Engine::Vec2 worldPos);

    bool IsPipetteActive() const { return _isPipetteActive; }

private:
    const Engine::Vector::VectorPicture* _svgAsset = nullptr;
    Engine::Ref<SVGLayersColorsModifier> _colorsModifier;
    FreeModeData* _data = nullptr;
    bool _isPipetteActive = false;
    std::function<void()> _onPipetteClick;
    std::function<void(Engine::Color32)> _onPipettedColorClick;
};

}  // namespace Vellumink::Coloring
