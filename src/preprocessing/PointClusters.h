#pragma once
// Groups points so that any two that are the same point (IsSamePoint) share a group. Groups are
// the transitive closure of that relation, so callers still check IsSamePoint inside a group;
// what the groups buy is that a point's matches are found by one hash look-up, not a scan.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Vellumink::Preprocessing {

// One group id per point (ids are point indices, below points.size()).
std::vector<std::uint32_t> ClusterPoints(const std::vector<Engine::Vec2>& points);

// Order-free key of an edge between two groups.
inline std::uint64_t GroupPairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b)
        std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// Open-addressing map from a 64-bit key to a slot number, for keys below 2^64 − 1.
class KeySlots {
public:
    explicit KeySlots(std::size_t expected);
    // The slot of key, and whether it was just created.
    std::pair<std::uint32_t, bool> Insert(std::uint64_t key);
    // The slot of key, or −1.
    std::int64_t Find(std::uint64_t key) const;
    std::uint32_t Size() const { return _count; }

private:
    std::vector<std::uint64_t> _keys;
    std::vector<std::uint32_t> _slots;
    std::size_t _mask = 0;
    std::uint32_t _count = 0;
};

}  // namespace Vellumink::Preprocessing
