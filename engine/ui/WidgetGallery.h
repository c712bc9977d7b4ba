#pragma once
// The widget gallery: a development scene ("widgets") that shows every control of the UI
// toolkit in the default skin, for looking at and for screenshot tests.

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

constexpr const char* WidgetGallerySceneName = "widgets";

// Registers the scene. The canvas matches the width on phones and the height on wide
// tablets (width / height of at least 0.65), on a 1080 × 1920 reference.
void RegisterWidgetGallery(World& world);
void BuildWidgetGallery(Scene& scene);

}  // namespace Engine
