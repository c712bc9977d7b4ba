/*
 * Freezes a content-driven width into a layout element. Start fills in references that were not
 * set and leaves the rest to a coroutine.
 */
#include "src/common/HorizontalAlign.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Vellumink::Common {

void HorizontalAlign::Start() {
    if (!rect)
        rect.Reset(GetComponent<Engine::RectTransform>());
    if (!contentSizeFitter)
        contentSizeFitter.Reset(GetComponent<Engine::ContentSizeFitter>());
    if (!layoutElement)
        layoutElement.Reset(GetComponent<Engine::LayoutElement>());
    StartCoroutine(AlignNextFrame());
}

Engine::Task<> HorizontalAlign::AlignNextFrame() {
    // The wait gives the fitter a frame to size the rectangle; the width must be read before the
    // fitter goes off.
    co_await Engine::NextFrame{};
    if (layoutElement && rect)
        layoutElement->preferredWidth = rect->Size().x;
    if (contentSizeFitter)
        contentSizeFitter->SetEnabled(false);
    if (layoutElement)
        layoutElement->SetEnabled(true);
    // The parent comes last, so it starts with the preferred width already in place.
    if (parentLayout)
        parentLayout->SetEnabled(true);
}

}  // namespace Vellumink::Common
