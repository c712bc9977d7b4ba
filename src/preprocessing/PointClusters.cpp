/*
 * Groups nearly coincident points and gives 64-bit keys dense slot numbers. Grouping merges
 * matching pairs in a union-find forest; for larger inputs the points are first sorted into grid
 * cells, so that only nearby ones are compared. The key map is a separate hash table with linear
 * probing, suited to keys built from pairs of group ids.
 */
#include "src/preprocessing/PointClusters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/preprocessing/PlacementGeometry.h"

namespace Vellumink::Preprocessing {

namespace {

// Wider than the same-point distance (1e-5), so matching points lie in the same or a
// neighbouring cell.
constexpr double CellSize = 2e-5;
// The clamp keeps the conversion to an integer defined for huge coordinates and leaves room for
// the neighbour steps of one. It also keeps real cells apart from NonFiniteCell.
constexpr std::int64_t CellLimit = std::int64_t{1} << 60;
constexpr std::int64_t NonFiniteCell = std::numeric_limits<std::int64_t>::min();

std::int64_t CellOf(float v) {
    const double c = std::floor(static_cast<double>(v) / CellSize);
    return static_cast<std::int64_t>(
        std::clamp(c, -static_cast<double>(CellLimit), static_cast<double>(CellLimit)));
}

struct CellItem {
    std::int64_t cx, cy;
    std::uint32_t index;
};

// Each step links a node to its grandparent, which shortens later walks. Merges hang the larger
// root under the smaller, so parents have lower indices and the walk ends.
std::uint32_t FindRoot(std::vector<std::uint32_t>& parent, std::uint32_t i) {
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

// Spreads the high bits into the low ones, which the mask keeps. GroupPairKey holds the smaller
// group in the high half, so without this the pairs (1,7) and (2,7) would start probing at the
// same place.
std::uint64_t Mix(std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return k;
}

}  // namespace

std::vector<std::uint32_t> ClusterPoints(const std::vector<Engine::Vec2>& points) {
    const auto n = static_cast<std::uint32_t>(points.size());
    if (n <= 32) {
        // Few points: every pair is compared, which beats sorting them into cells.
        std::vector<std::uint32_t> parent(n);
        for (std::uint32_t i = 0; i < n; ++i)
            parent[i] = i;
        for (std::uint32_t i = 0; i < n; ++i) {
            for (std::uint32_t j = i + 1; j < n; ++j) {
                if (!IsSamePoint(points[i], points[j]))
                    continue;
                const std::uint32_t ra = FindRoot(parent, i), rb = FindRoot(parent, j);
                if (ra != rb)
                    parent[std::max(ra, rb)] = std::min(ra, rb);
            }
        }
        // Merging can leave links to former roots, so each entry is resolved to its final root.
        for (std::uint32_t i = 0; i < n; ++i)
            parent[i] = FindRoot(parent, i);
        return parent;
    }
    std::vector<CellItem> items;
    items.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const Engine::Vec2 p = points[i];
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            items.push_back({CellOf(p.x), CellOf(p.y), i});
        } else {
            items.push_back({NonFiniteCell, NonFiniteCell, i});  // never the same point as anything
        }
    }
    auto less = [](const CellItem& a, const CellItem& b) {
        return a.cx != b.cx ? a.cx < b.cx : (a.cy != b.cy ? a.cy < b.cy : a.index < b.index);
    };
    // Sorting by column, then row, makes neighbouring cells of one column a contiguous run, which
    // the scan below walks.
    std::sort(items.begin(), items.end(), less);

    std::vector<std::uint32_t> parent(n);
    for (std::uint32_t i = 0; i < n; ++i)
        parent[i] = i;

    for (std::size_t s = 0; s < items.size(); ++s) {
        const CellItem& it = items[s];
        if (it.cx == NonFiniteCell)
            continue;
        // Neighbours later in the sorted order suffice: every pair is met from its first member.
        for (std::int64_t dx = 0; dx <= 1; ++dx) {
            // From cell (5,5) this visits (5,5), (5,6) and (6,4) to (6,6). A match in (4,6) was
            // already met from that side. Index 0 in the search key lands on the first item of a
            // cell.
            const std::int64_t cx = it.cx + dx;
            const std::int64_t cyFrom = dx == 0 ? it.cy : it.cy - 1;
            auto from = dx == 0 ? items.begin() + static_cast<std::ptrdiff_t>(s) + 1
                                : std::lower_bound(items.begin(), items.end(), CellItem{cx, cyFrom, 0}, less);
            for (auto j = from; j != items.end() && j->cx == cx && j->cy <= it.cy + 1; ++j) {
                if (j->cy < cyFrom)
                    continue;
                if (IsSamePoint(points[it.index], points[j->index])) {
                    const std::uint32_t ra = FindRoot(parent, it.index);
                    const std::uint32_t rb = FindRoot(parent, j->index);
                    if (ra != rb)
                        parent[std::max(ra, rb)] = std::min(ra, rb);
                }
            }
        }
    }
    std::vector<std::uint32_t> groups(n);
    for (std::uint32_t i = 0; i < n; ++i)
        groups[i] = FindRoot(parent, i);
    return groups;
}

// Capacity is a power of two, so masking replaces the modulo, and at least twice expected: 20
// gives 64. The largest 64-bit value marks an empty place, hence the limit on keys.
KeySlots::KeySlots(std::size_t expected) {
    std::size_t capacity = 16;
    while (capacity < expected * 2)
        capacity *= 2;
    _keys.assign(capacity, std::numeric_limits<std::uint64_t>::max());
    _slots.assign(capacity, 0);
    _mask = capacity - 1;
}

// Slots are numbered 0, 1, 2 in order of first insertion, so they can index a parallel array.
// Growing before the table is over half full, at the ninth key for capacity 16, leaves the empty
// places that end a probe.
std::pair<std::uint32_t, bool> KeySlots::Insert(std::uint64_t key) {
    if ((static_cast<std::size_t>(_count) + 1) * 2 > _keys.size()) {
        // Grow and re-insert; slots keep their numbers.
        std::vector<std::uint64_t> oldKeys = std::move(_keys);
        std::vector<std::uint32_t> oldSlots = std::move(_slots);
        _keys.assign(oldKeys.size() * 2, std::numeric_limits<std::uint64_t>::max());
        _slots.assign(oldKeys.size() * 2, 0);
        _mask = _keys.size() - 1;
        for (std::size_t i = 0; i < oldKeys.size(); ++i) {
            if (oldKeys[i] == std::numeric_limits<std::uint64_t>::max())
                continue;
            // The mask has changed, so places are computed anew. Stored keys are distinct, so only
            // an empty place is sought.
            std::size_t h = Mix(oldKeys[i]) & _mask;
            while (_keys[h] != std::numeric_limits<std::uint64_t>::max())
                h = (h + 1) & _mask;
            _keys[h] = oldKeys[i];
            _slots[h] = oldSlots[i];
        }
    }
    std::size_t h = Mix(key) & _mask;
    while (_keys[h] != std::numeric_limits<std::uint64_t>::max()) {
        if (_keys[h] == key)
            return {_slots[h], false};
        h = (h + 1) & _mask;
    }
    _keys[h] = key;
    _slots[h] = _count;
    return {_count++, true};
}

// Stopping at the first empty place is enough because keys are not removed. The wider signed
// result keeps −1 apart from every slot number.
std::int64_t KeySlots::Find(std::uint64_t key) const {
    std::size_t h = Mix(key) & _mask;
    while (_keys[h] != std::numeric_limits<std::uint64_t>::max()) {
        if (_keys[h] == key)
            return _slots[h];
        h = (h + 1) & _mask;
    }
    return -1;
}

}  // namespace Vellumink::Preprocessing
