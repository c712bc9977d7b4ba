#pragma once
// FinishKey: the development shortcut of the coloring scene — the F key colours the rest of
// the picture as taps would (the controller's CompleteGame), so a scripted run reaches the
// finish screen. Phones have no such key.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vellumink::Coloring {

class GeneralColoringManager;

class FinishKey : public Engine::Component {
public:
    Engine::Ref<GeneralColoringManager> controller;
    void Update() override;
};

}  // namespace Vellumink::Coloring
