/*
 * Works on plain slots and numbers, so the strip's choices follow from a snapshot of its buttons.
 */
#include "src/coloring/ui/PaletteLogic.h"

#include <cmath>

namespace Vellumink::Coloring::PaletteLogic {

bool WasLastActive(const std::vector<Slot>& slots, int id) {
    for (int i = std::max(id, 0); i < static_cast<int>(slots.size()); ++i) {
        if (slots[static_cast<std::size_t>(i)] == Slot::Active)
            return false;
    }
    return true;
}

int NextColor(const std::vector<Slot>& slots, int buttonId) {
    int n = static_cast<int>(slots.size());
    if (n == 0)
        return -1;
    auto active = [&](int i) { return slots[static_cast<std::size_t>(i)] == Slot::Active; };
    // With nothing active from buttonId up, the search walks down from it; min keeps a buttonId
    // past the end in range.
    if (WasLastActive(slots, buttonId)) {
        for (int i = std::min(buttonId, n) - 1; i >= 0; --i) {
            if (active(i))
                return i;
        }
        return -1;
    }
    for (int i = 1; i < n; ++i) {
        // Adding n keeps the index non-negative. With n = 5 and buttonId = 3 the order is 4, 0, 1,
        // 2.
        int id = ((buttonId + i) % n + n) % n;
        if (active(id))
            return id;
    }
    return -1;
}

std::optional<int> StripOffset(int count, float width) {
    if (width <= 0)
        return std::nullopt;
    float ratio = (ButtonCellWidth * static_cast<float>(count) + StripMargin) / width;
    if (ratio <= 1)
        return std::nullopt;
    // Half of the overflow: 6 buttons need 206 * 6 + 37 = 1273 units, so at width 1080 the shift
    // is floor(96.5) = 96.
    return static_cast<int>(std::floor(width * (ratio - 1) * 0.5f));
}

std::string ProgressText(float amount, const std::string& baseStr) {
    int percent = static_cast<int>(std::floor(amount * 100.0f));
    std::string out = baseStr;
    // Only the first {0} is replaced; a base string without one comes back unchanged.
    auto pos = out.find("{0}");
    if (pos != std::string::npos)
        out.replace(pos, 3, std::to_string(percent));
    return out;
}

}  // namespace Vellumink::Coloring::PaletteLogic
