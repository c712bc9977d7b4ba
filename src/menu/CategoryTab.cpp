/*
 * Checks an event tab's period against the clock at each call.
 */
#include "src/menu/CategoryTab.h"

namespace Vellumink::Menu {

bool CategoryTab::isEventHappening() const {
    auto now = Utils::DateTime::Now();
    return !(now < startDate) && !(endDate < now);
}

}  // namespace Vellumink::Menu
