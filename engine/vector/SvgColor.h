#pragma once
// CSS colour values as SVG uses them: #rgb, #rgba, #rrggbb, #rrggbbaa, rgb(), rgba() (numbers or
// percentages) and the named colours.

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine::Vector {

std::optional<Color32> ParseSvgColor(std::string_view text);

}  // namespace Engine::Vector
