#pragma once
// Numbers data for a picture, as the build ships it: a label for every colourable layer,
// tiny labels repaired, and the colour information (palette in first-appearance order, dark
// numbers for light colours).

#include <optional>

#include "engine/vector/VectorPicture.h"
#include "src/preprocessing/NumbersData.h"

namespace Vellumink::Preprocessing {

// WCAG relative luminance of an sRGB colour, 0 (black) … 1 (white).
double RelativeLuminance(Engine::Color32 color);

// Above this luminance a white number would not read, so it is drawn dark.
inline constexpr double DarkNumberLuminance = 0.6;

// Ids 0 … k−1 over the distinct colours in first-appearance order.
ColorsInfo MakeColorsInfo(const Engine::Vector::VectorPicture& picture);

// Placement of every colourable layer, then the small-area repair in the colour order that
// `info` gives (MakeColorsInfo when none), then every label shrunk to fit (LabelFit.h).
NumbersData MakeNumbersData(const Engine::Vector::VectorPicture& picture,
                            const std::optional<ColorsInfo>& info = std::nullopt);

// Empty when info fits the picture (one entry per distinct colour, each id once), else why not.
std::string CheckColorsInfo(const Engine::Vector::VectorPicture& picture, const ColorsInfo& info);

}  // namespace Vellumink::Preprocessing
