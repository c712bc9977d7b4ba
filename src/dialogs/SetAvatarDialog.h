#pragma once
// SetAvatarDialog: offered in the coloring scene, it makes the current picture's snapshot the
// profile's avatar — the by-numbers snapshot in by-numbers mode, the free-mode one otherwise —
// then shows a short confirmation and closes itself.

#include <functional>

#include "engine/core/Ref.h"
#include "src/dialogs/DialogManager.h"

namespace Engine {
class SceneObject;
}

namespace Vellumink::Dialogs {

class SetAvatarDialog : public DialogManager {
public:
    static constexpr float IconGrowTime = 0.5f;
    static constexpr float IconStayTime = 1.5f;
    static constexpr float IconShrinkTime = 0.5f;

    // Scene binding: whether the coloring scene is in by-numbers mode (the scene's controller).
    std::function<bool()> isByNumbersMode;
    Engine::Ref<Engine::SceneObject> common;  // the question and its buttons
    Engine::Ref<Engine::RectTransform> avatarChangedIcon;

    void ShowDialog() override;
    void OnYesButtonClick();
};

// The dialog, inactive, on the coloring scene's canvas.
SetAvatarDialog& BuildSetAvatarDialog(Engine::SceneObject& canvas);

}  // namespace Vellumink::Dialogs
