#pragma once
// The rules of the by-numbers palette strip that do not depend on widgets: which colour is
// chosen after one is finished, how far the strip shifts to show its first button, and the
// progress text.

#include <optional>
#include <string>
#include <vector>

namespace Vellumink::Coloring::PaletteLogic {

// One strip slot per colour id: no button (the colour was complete when the strip was
// built), an active button, or a finished (inactive) one.
enum class Slot { Empty, Active, Inactive };

// True when no active button has an index ≥ id.
bool WasLastActive(const std::vector<Slot>& slots, int id);
// The colour the strip clicks after finishing buttonId: the nearest active one above it, or,
// when there is none above, the nearest below; −1 when none is left.
int NextColor(const std::vector<Slot>& slots, int buttonId);

constexpr float ButtonCellWidth = 206;  // ColoringConsts::PaletteColorSize
constexpr float StripMargin = 37;
// The content's x shift that brings the first of `count` buttons to the left edge of a
// canvas `width` units wide; none when the strip fits.
std::optional<int> StripOffset(int count, float width);

// "{0} %" with floor(amount × 100): 0.999 gives "99 %".
std::string ProgressText(float amount, const std::string& baseStr = "{0} %");

}  // namespace Vellumink::Coloring::PaletteLogic
