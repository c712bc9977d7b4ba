/*
 * Supplies the default answers and the version hashing that renderers share.
 */
#include "engine/render/Renderer.h"

#include <bit>

#include "engine/core/Transform.h"

namespace Engine {

std::uint64_t Renderer::MixVersions(std::initializer_list<std::uint64_t> parts) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint64_t v : parts)
        h = (h ^ v) * 1099511628211ull;
    // Zero is reserved for renderers that cannot tell, so a hash of 0 becomes 1.
    return h != 0 ? h : 1;
}

std::uint64_t Renderer::VersionOf(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

std::optional<Rect> Renderer::DrawnChangeSince(std::uint64_t) const {
    return std::nullopt;
}

float Renderer::SortDepth() const {
    return GetTransform().Position().z;
}

}  // namespace Engine
