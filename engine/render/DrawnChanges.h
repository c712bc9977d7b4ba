#pragma once
// DrawnChanges: the recent changes of what a renderer draws, for the layer cache (LayerCache.h).
// Each version the renderer reports is recorded with the rectangle (the object's local units)
// its change touched, so the cache can redraw only that part of a texture drawn some versions
// ago. A change of unknown extent (a new picture, a new material value) breaks the chain.

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

class DrawnChanges {
public:
    // The next version differs from the current one within `localBounds`.
    void Changed(const Rect& localBounds);
    // The next version may differ anywhere.
    void ChangedAll() { _pendingAll = true; }
    // Records `version` as the one now drawn and returns it.
    std::uint64_t Commit(std::uint64_t version);
    // What changed since `version` was drawn; null when unknown (redraw everything).
    std::optional<Rect> Since(std::uint64_t version) const;

private:
    static constexpr std::size_t MaxSteps = 64;
    struct Step {
        std::uint64_t version;
        std::optional<Rect> bounds;  // what changed from the step before
    };
    std::deque<Step> _steps;
    std::optional<Rect> _pending;
    bool _pendingAll = false;
};

}  // namespace Engine
