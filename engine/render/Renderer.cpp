/*
 * By default a renderer sorts by its object's world z.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"

namespace Engine {

float Renderer::SortDepth() const {
    return GetTransform().Position().z;
}

}  // namespace Engine
