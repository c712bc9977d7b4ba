#pragma once
// MenuDialogsManager: the dialogs the menu shows by itself — the daily free coins a second
// after the menu starts, and a seasonal event's dialog once the first preview pass is over,
// when its period is on and the catalogue came fresh from the server in this run. They show
// one at a time: each waits while another dialog or the settings panel is open, and the
// event dialogs queue behind the day's coins.

#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/dialogs/EventDialog.h"
#include "src/dialogs/GetCoinsDialog.h"

namespace Vellumink::Dialogs {

class MenuDialogsManager : public Engine::Component {
public:
    static constexpr float CoinsDialogDelay = 1.0f;
    static constexpr float EventDialogDelay = 0.5f;

    Engine::Ref<EventDialog> christmasDialog;
    Engine::Ref<EventDialog> valentineDialog;
    Engine::Ref<EventDialog> patrickDialog;
    Engine::Ref<EventDialog> easterDialog;
    Engine::Ref<GetCoinsDialog> getCoinsDialog;
    // The remote data updater's first pass (set by the menu's scene).
    Engine::Event<>* onFirstDataRecycled = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Opens the system's settings page of this app.
    void OnGotoSettingsButtonClick();

private:
    Engine::Task<> ShowCoinsDialogLater();
    Engine::Task<> QueueEventDialogLater(Engine::Ref<EventDialog> dialog);
    void OnFirstDataRecycled();
    bool _subscribed = false;
    // Set once the day's coins had their turn.
    bool _coinsStepDone = false;
    std::deque<Engine::Ref<EventDialog>> _queued;
};

}  // namespace Vellumink::Dialogs
