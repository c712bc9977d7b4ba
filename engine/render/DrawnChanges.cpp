/*
 * Keeps a short history of versions, each with the area it changed. Rectangles passed to Changed
 * gather in _pending until Commit ties them to a new version, and Since unites them walking back
 * from the newest step.
 */
#include "engine/render/DrawnChanges.h"

namespace Engine {

void DrawnChanges::Changed(const Rect& localBounds) {
    _pending = _pending ? Rect::Union(*_pending, localBounds) : localBounds;
}

std::uint64_t DrawnChanges::Commit(std::uint64_t version) {
    if (!_steps.empty() && _steps.back().version == version)
        return version;
    // A new version with no change recorded (say a material's value) is of unknown extent.
    std::optional<Rect> bounds = _pendingAll || _steps.empty() ? std::nullopt : _pending;
    _steps.push_back({version, bounds});
    if (_steps.size() > MaxSteps)
        _steps.pop_front();
    _pending.reset();
    _pendingAll = false;
    return version;
}

std::optional<Rect> DrawnChanges::Since(std::uint64_t version) const {
    std::optional<Rect> total;
    for (auto it = _steps.rbegin(); it != _steps.rend(); ++it) {
        // The matching step's own bounds led up to that version, so they are left out: after steps
        // 5, 6 and 7, Since(5) unites 6 and 7, and Since(7) gives an empty rectangle.
        if (it->version == version)
            return total ? total : Rect{};
        if (!it->bounds)
            return std::nullopt;
        if (it->bounds->width > 0 || it->bounds->height > 0)
            total = total ? Rect::Union(*total, *it->bounds) : *it->bounds;
    }
    return std::nullopt;
}

}  // namespace Engine
