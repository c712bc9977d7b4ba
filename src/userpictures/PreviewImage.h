#pragma once
// The gallery preview of a new page, drawn on the frame thread through the running device:
// the picture as it first opens by numbers (regions white, line art drawn), framed like the
// preview camera (the square of its short side around the centre), as PNG bytes.

#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/vector/VectorPicture.h"

namespace Vellumink::UserPictures {

inline constexpr int PreviewSize = 512;

// Empty when there is no device to draw with.
std::vector<std::uint8_t> RenderPreviewPng(Engine::World& world, const Engine::Vector::VectorPicture& picture,
                                           int size = PreviewSize);

}  // namespace Vellumink::UserPictures
