#pragma once
// The small dialogs: restart and save progress (the coloring scene), update available (the
// shell), and the boosters, notifications and colour selector dialogs, which add nothing to
// the base; their main buttons are bound by the scene that places them.

#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "src/dialogs/DialogManager.h"

namespace Vellumink::Dialogs {

class RestartDialog : public DialogManager {
public:
    // Reports the restart click, plays the click and shows.
    void ShowDialog() override;
};

class SaveProgressDialog : public DialogManager {
public:
    Engine::Ref<Engine::RawImage> byNumbersPreview;
    Engine::Ref<Engine::RawImage> freeModePreview;

    // Shows the current picture's saved snapshots of both modes (where they exist).
    void ShowDialog() override;

private:
    std::shared_ptr<Engine::Texture2D> _byNumbersTexture;
    std::shared_ptr<Engine::Texture2D> _freeModeTexture;
};

class UpdateAvailableDialog : public DialogManager {
public:
    bool wasShowed = false;
    // Once per dialog.
    void ShowDialog() override;
    void GoToMarket();
};

class BoostersDialog : public DialogManager {};
class NotificationsDialog : public DialogManager {};
class ColorSelectorDialog : public DialogManager {};

}  // namespace Vellumink::Dialogs
