#pragma once
// Numbers data records as short texts, so tests compare them with EXPECT_EQ and print them
// when they differ (the records themselves have no comparison).

#include <fmt/format.h>

#include <string>

#include "src/preprocessing/NumbersData.h"

namespace Vellumink::Preprocessing::Testing {

inline std::string Text(const NData& d) {
    return fmt::format("({}, {}) {}", d.position.x, d.position.y, d.scale);
}

inline std::string Text(const ColorsInfo& info) {
    std::string s;
    for (const auto& c : info.colors)
        s += fmt::format("{}{}{}", s.empty() ? "" : " ", c.id, c.isBlack ? "*" : "");
    return s;
}

inline NData Label(float x, float y, float scale) {
    NData d;
    d.position = {x, y};
    d.scale = scale;
    return d;
}

}  // namespace Vellumink::Preprocessing::Testing
