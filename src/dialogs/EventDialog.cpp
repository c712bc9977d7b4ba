/*
 * Ties a seasonal dialog to its menu tab: the lookup comes before anything is shown or marked, and
 * its result stays in tab for the scroll on closing.
 */
#include "src/dialogs/EventDialog.h"

#include "src/services/AnalyticsManager.h"

namespace Vellumink::Dialogs {

void EventDialog::ShowDialog() {
    tab = getTabByXmlTitle ? getTabByXmlTitle(Utils::EventDialogTypeName(type)) : -1;
    if (tab < 0)
        return;
    DialogManager::ShowDialog();
    Utils::MenuUtils::MarkAsShownEventDialog(type);
    if (auto* analytics = Core::AnalyticsManager::Current())
        analytics->LogEventDialogWasShowed(type);
}

void EventDialog::CloseDialog() {
    // Read before the base class closes the dialog, so closing one that isn't showing causes no
    // scroll.
    bool wasShowing = IsShowing();
    DialogManager::CloseDialog();
    if (wasShowing && tab >= 0 && scrollToTab)
        scrollToTab(tab);
}

}  // namespace Vellumink::Dialogs
