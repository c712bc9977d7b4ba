#pragma once
// The finish screen's UI animations: fades of canvas groups and graphics, moves of UI
// rectangles. Each tween holds a reference that reads empty once its element is gone, and is
// keyed by the element, so a new animation of the same element can kill the old one.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Engine

namespace Vellumink::Coloring::FinishTweens {

Engine::TweenPtr FadeGroup(Engine::CanvasGroup& group, float alpha, float duration);
Engine::TweenPtr FadeGraphic(Engine::Graphic& graphic, float alpha, float duration);
Engine::TweenPtr MoveAnchored(Engine::RectTransform& rect, Engine::Vec2 position, float duration);
void SetAlpha(Engine::Graphic& graphic, float alpha);

}  // namespace Vellumink::Coloring::FinishTweens
