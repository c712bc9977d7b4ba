#pragma once
// The preprocessing tool's two passes over numbers data: sorting entries to the layer on top at
// each label, and placing again the labels of layers whose stored scale is (almost) zero.

#include <functional>

#include "engine/vector/VectorPicture.h"
#include "src/preprocessing/NumbersData.h"

namespace Vellumink::Preprocessing {

// Replaces numbersData with n entries (n colourable layers): entry a is the largest old entry
// whose position lies on layer a (the highest layer there). The colour information is cleared;
// the caller sets it.
void SortNumbers(const Engine::Vector::VectorPicture& picture, NumbersData& numbersData);

// Entries with |scale| < 0.0001 are placed again (NewPositionsFinder); entries below 0.0055
// otherwise only warn "Very small area at {colour-order index}". True when any was placed again.
// indexByLayerId gives a layer's position in colour order (ByNumbersData::GetIndexByLayerId).
bool FindSmallAreas(const Engine::Vector::VectorPicture& picture, NumbersData& numbersData,
                    const std::function<int(int)>& indexByLayerId);

}  // namespace Vellumink::Preprocessing
