#pragma once
// The numbers data of a picture: one label record per colourable layer and the palette order.
// Plain records; their JSON form lives in NumbersDataJson.h. They sit here, beside the placement
// that produces them, until the catalogue records of src/struct take them over.

#include <vector>

#include "engine/core/Math.h"

namespace Vellumink::Preprocessing {

// Where a layer's number label is centred and how big its box is (world units).
struct NData {
    Engine::Vec2 position{0.0f, 0.0f};
    float scale = 0.0f;

    friend bool operator==(const NData&, const NData&) = default;
};

// Which distinct colour takes a palette place, and whether its number is drawn dark.
struct ColorInfo {
    int id = -1;
    bool isBlack = false;

    friend bool operator==(const ColorInfo&, const ColorInfo&) = default;
};

struct ColorsInfo {
    std::vector<ColorInfo> colors;

    // Ids 0 … count−1 in order, none dark.
    static ColorsInfo ForCount(int count) {
        ColorsInfo info;
        for (int i = 0; i < count; ++i)
            info.colors.push_back({i, false});
        return info;
    }
    friend bool operator==(const ColorsInfo&, const ColorsInfo&) = default;
};

// Entry i belongs to layer i.
struct NumbersData {
    std::vector<NData> data;
    ColorsInfo info;

    friend bool operator==(const NumbersData&, const NumbersData&) = default;
};

}  // namespace Vellumink::Preprocessing
