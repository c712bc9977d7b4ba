#pragma once
// The numbers data of a picture: where each colourable layer's number label sits and how big
// it is, and the order of the palette. Written by the preprocessing tool, read by the
// coloring scene.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Vellumink::Coloring {

// One layer's label: its centre (world units) and the width and height of its box.
struct NData {
    Engine::Vec2 position{0, 0};
    float scale = 0;
};

// Which distinct picture colour takes a palette place; isBlack marks a light colour whose
// palette button shows its number in dark slate.
struct ColorInfo {
    int id = -1;
    bool isBlack = false;
};

struct ColorsInfo {
    std::vector<ColorInfo> colors;

    // k colours with ids 0 … k−1 in order.
    static ColorsInfo ForCount(int k);
    // True when the ids are exactly 0 … k−1 in some order.
    bool IsPermutation() const;
};

struct NumbersData {
    std::vector<NData> data;  // indexed by layer id
    ColorsInfo info;
};

struct NumbersDataResult {
    bool ok = false;
    NumbersData value;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Parses the JSON text of a numbers data file. Fails (with the origin and the place) when the
// text is not a JSON object; an entry of the wrong kind is logged as a warning naming the
// place and keeps its default, so the picture stays playable.
NumbersDataResult ParseNumbersData(std::string_view text, std::string_view origin);
// The JSON text the preprocessing tool writes.
std::string NumbersDataToJson(const NumbersData& numbers);

}  // namespace Vellumink::Coloring
