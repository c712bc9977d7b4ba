#pragma once
// ProgressDots: a colour's progress as a ring of small dots around its palette button; the
// share of lit dots is the colour's progress.

#include "engine/ui/Graphic.h"

namespace Vellumink::Coloring {

class ProgressDots : public Engine::Graphic {
public:
    static constexpr int DotCount = 40;
    float amount = 0;
    Engine::Color litColor = Engine::Color::Black();
    Engine::Color unlitColor{0.88f, 0.88f, 0.9f, 1};
    float dotSize = 11;  // UI units

    ProgressDots() { raycastTarget = false; }
    void Populate(Engine::UiPainter& painter, float groupAlpha) override;
};

}  // namespace Vellumink::Coloring
