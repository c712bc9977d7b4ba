/*
 * Default actions: a panel closes by deactivating its object, a back button forwards to its
 * Button.
 */
#include "src/common/ShellSeams.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Controls.h"

namespace Vellumink::Common {

void BackClosablePanel::Close() {
    GetSceneObject().SetActive(false);
}

void SceneBackButton::Press() {
    if (auto* button = GetComponent<Engine::Button>())
        button->Press();
}

}  // namespace Vellumink::Common
