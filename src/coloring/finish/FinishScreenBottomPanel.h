#pragma once
// FinishScreenBottomPanel: one mode's variant of the finish screen's bottom panel — the
// share and replay buttons, the "next pictures" caption and the grid of cells — and its
// sizing for the screen's bottom offset.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class HorizontalOrVerticalLayoutGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vellumink::Coloring {

class FinishScreenBottomPanel : public Engine::Component {
public:
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> mainVerticalLayout;
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> bottomButtonsLayout;
    Engine::Ref<Engine::Text> nextPicsText;
    // The grid: its cells are placed in a centred row (ArrangeNextPics).
    Engine::Ref<Engine::RectTransform> nextPicturesParent;
    float cellSpacing = 30;
    float paddingTop = -30;
    float paddingBottom = 30;
    float extraPaddingTop = 20;
    float extraPaddingBottom = 40;

    void SetBottomButtonsSizes(float canvasHeight, float offset);
    // No next pictures: the grid and its caption are hidden.
    void DisableNextPics();
    // The grid and its caption shown (before cells are added).
    void EnableNextPics();
    // Removes every cell of the grid.
    void ClearNextPics();
    // Places the grid's cells side by side, centred.
    void ArrangeNextPics();

private:
    bool _sizesInited = false;
    float _initNextPicsBotPadding = 0;
    float _initNextPicsTopPadding = 0;
};

}  // namespace Vellumink::Coloring
