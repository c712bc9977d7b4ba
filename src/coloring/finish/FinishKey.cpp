/*
 * Polls the keyboard on each Update and lets the key through only while a picture is loaded and no
 * finish screen is shown, so pressing it again there does nothing.
 */
#include "src/coloring/finish/FinishKey.h"

#include "engine/input/InputSystem.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/finish/FinishScreenManager.h"

namespace Vellumink::Coloring {

void FinishKey::Update() {
    auto* c = controller.Get();
    if (!c || !c->IsLoaded() || !Engine::InputSystem::HasCurrent())
        return;
    if (!Engine::InputSystem::Current().GetKeyDown(Engine::KeyCode::F))
        return;
    auto* finish = c->FinishScreen();
    if (finish && finish->IsShown())
        return;
    c->CompleteGame();
}

}  // namespace Vellumink::Coloring
