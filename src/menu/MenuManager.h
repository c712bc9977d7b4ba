#pragma once
// Menu::MenuManager: the menu scene's start-up, in a fixed order of waits on the catalogue:
// tags read → tabs; data read → the remote data updater's first pass → back to the page the
// user left. Returning from a picture stops the updater's previous passes and reads the
// catalogue again first, so exactly one pass runs however often the user comes back.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class CanvasGroup;
}

namespace Vellumink::Menu {

class TabsManager;

class MenuManager : public Engine::Component {
public:
    Engine::Ref<TabsManager> tabsManager;
    Engine::Ref<Engine::CanvasGroup> secondaryCanvasGroup;

    bool StartUpFinished() const { return _finished; }

    void Share();
    void SetSecondaryCanvasVisibleState(bool state);

    void Awake() override;
    void Start() override;

private:
    Engine::Task<> StartUp();
    bool _finished = false;
};

}  // namespace Vellumink::Menu
