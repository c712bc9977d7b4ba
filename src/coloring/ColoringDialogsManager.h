#pragma once
// ColoringDialogsManager: the one dialog the coloring scene shows by itself, introducing
// long-tap painting the first time the scene starts (then never again).

#include "engine/core/Component.h"

namespace Vellumink::Coloring {

class ColoringDialogsManager : public Engine::Component {
public:
    // The dialog's object: shown by activating it; its button calls MarkAsShownLongtapFeatureDialog.
    Engine::Ref<Engine::SceneObject> longtapFeatureDialog;

    void Start() override { ShowColoringDialogsIfNeeded(); }
    void ShowColoringDialogsIfNeeded();
    void MarkAsShownLongtapFeatureDialog();
};

}  // namespace Vellumink::Coloring
