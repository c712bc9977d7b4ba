#pragma once
// EventDialog: the dialog of a seasonal event (christmas, valentine, patrick, easter). It
// shows only when the menu has a tab for the event; showing marks it as shown for the
// event's period and reports it; closing scrolls the page list to the event's tab.

#include <functional>
#include <string>

#include "src/dialogs/DialogManager.h"
#include "src/utils/MenuUtils.h"

namespace Vellumink::Dialogs {

class EventDialog : public DialogManager {
public:
    Utils::EventDialogType type = Utils::EventDialogType::None;
    // The tab found for the event; −1 when there is none.
    int tab = -1;
    // The menu's tabs: the index of the tab whose key title is the event name (−1 when none)
    // and the smooth scroll of the page list to a tab.
    std::function<int(const std::string& xmlTitle)> getTabByXmlTitle;
    std::function<void(int tab)> scrollToTab;

    void ShowDialog() override;
    void CloseDialog() override;
};

}  // namespace Vellumink::Dialogs
