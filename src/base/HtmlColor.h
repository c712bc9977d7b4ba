#pragma once
// The HTML colour parser shared by catalogue entries and CommonUtils: a number sign and six
// (RRGGBB) or eight (RRGGBBAA) hexadecimal digits; channels are rounded to 8 bits with
// halves going to the even neighbour. The callers choose the fallback.

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Vellumink::Utils {

std::optional<Engine::Color> TryParseHtmlColor(std::string_view text);
// Clamps each channel to 0..1, scales by 255 and rounds halves to even (0.5 gives 128).
Engine::Color32 ToColor32(const Engine::Color& c);
Engine::Color32 ParseHtmlColor32(std::string_view text, Engine::Color32 fallback);

}  // namespace Vellumink::Utils
