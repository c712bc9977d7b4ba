#pragma once
// The tutorial's art, drawn by the project as small vector pictures and rendered once per
// device into sprites: a hand pointing with its index finger, a hand spreading thumb and
// index finger, a touch mark, a disc, a star and the back arrow. Without a render device (tests) each is a
// plain disc, so layouts stay the same.

#include <memory>

#include "engine/core/Math.h"

namespace Engine {
struct Sprite;
}

namespace Vellumink::Tutorial {

enum class TutorialArtKind { PointingHand, PinchHand, Touch, Disc, Star, Back };

std::shared_ptr<Engine::Sprite> TutorialSprite(TutorialArtKind kind);
// Where the fingertip is in the pointing hand's picture (0 … 1 from its lower-left corner).
inline constexpr Engine::Vec2 PointingFingertip{0.43f, 0.96f};
// Width over height of each picture.
float TutorialArtAspect(TutorialArtKind kind);

}  // namespace Vellumink::Tutorial
