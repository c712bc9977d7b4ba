#pragma once
// A palette small enough to colour by numbers: when a picture's regions use more colours than
// a palette can hold, similar colours are merged in OKLab (where equal distances look equally
// different), each group taking the colour of its member nearest the group's centre.

#include <vector>

#include "engine/core/Math.h"
#include "engine/vector/VectorPicture.h"

namespace Vellumink::UserPictures {

inline constexpr int MaxPaletteColors = 30;

struct OkLab {
    double l = 0, a = 0, b = 0;
};
OkLab ToOkLab(Engine::Color32 color);

// For each colour, the index into `colors` of the colour it becomes; with at most
// `maxColors` distinct targets. Colours weigh by `weights` (same length) when merged.
std::vector<int> MergeColors(const std::vector<Engine::Color32>& colors, const std::vector<double>& weights,
                             int maxColors);

// Recolours the colourable layers so that at most `maxColors` opaque colours remain; returns
// how many there are afterwards. Pictures within the limit keep their colours.
int LimitPalette(Engine::Vector::VectorPicture& picture, int maxColors = MaxPaletteColors);

// Colours the regions of a page that has only line art (all its regions one colour) from a
// proposed palette, so that it can be coloured by numbers; neighbours in reading order differ.
void ProposePalette(Engine::Vector::VectorPicture& picture);

}  // namespace Vellumink::UserPictures
