#pragma once
// The menu's timed fades and colour changes: each tween is bound to its graphic (or group),
// so it dies with it, and a new one on the same target stops the running one first.

#include "engine/core/Math.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

namespace Vellumink::Menu::MenuTweens {

void FadeAlpha(Engine::Graphic& graphic, float alpha, float duration);
void FadeAlpha(Engine::CanvasGroup& group, float alpha, float duration);
void ColorTo(Engine::Graphic& graphic, Engine::Color color, float duration);

}  // namespace Vellumink::Menu::MenuTweens
