/*
 * Shows the long-tap introduction while ColoringUtils reports it as due, and hides it once it is
 * marked as shown.
 */
#include "src/coloring/ColoringDialogsManager.h"

#include "engine/core/SceneObject.h"
#include "src/coloring/ColoringUtils.h"

namespace Vellumink::Coloring {

void ColoringDialogsManager::ShowColoringDialogsIfNeeded() {
    if (!ColoringUtils::ShouldShowLongtapFeatureDialog())
        return;
    if (auto* dialog = longtapFeatureDialog.Get())
        dialog->SetActive(true);
}

void ColoringDialogsManager::MarkAsShownLongtapFeatureDialog() {
    // Marked before the dialog is looked up, so the mark does not depend on a dialog being set.
    ColoringUtils::MarkAsShownLongtapFeatureDialog();
    if (auto* dialog = longtapFeatureDialog.Get())
        dialog->SetActive(false);
}

}  // namespace Vellumink::Coloring
