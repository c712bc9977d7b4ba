#pragma once
// The finish screen's part of the coloring scene: its canvas over everything (hidden until a
// picture is finished), the finish camera drawing the picture into the texture the main
// image shows, the fireworks and stars in front of the picture, and the cell template of the
// next-pictures grid.

#include "engine/core/World.h"
#include "src/coloring/ColoringScene.h"

namespace Vellumink::Coloring {

constexpr int FinishTextureSize = 1024;

void BuildFinishScreen(Engine::World& world, ColoringSceneObjects& s);

}  // namespace Vellumink::Coloring
