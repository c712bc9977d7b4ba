/*
 * Reduces the fill colours of a picture's colourable layers to a limit, and can paint those layers
 * from a fixed list. LimitPalette collects the distinct fills with the area each covers, passes
 * them to MergeColors when there are too many, and writes the answer back layer by layer.
 * MergeColors groups the colours in OKLab and returns indices into its own input, so a merged
 * picture shows only colours it already had. Layers past the colourable count are left alone.
 */
#include "src/userpictures/PaletteMerge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace Vellumink::UserPictures {

namespace {

// Undoes the sRGB curve, which is a straight line near black and a power above it: channel 10
// (0.039) is divided by 12.92, channel 11 (0.043) takes the power branch.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Left squared, since the callers only compare distances and the order is the same without the
// root.
double Distance2(const OkLab& p, const OkLab& q) {
    const double dl = p.l - q.l, da = p.a - q.a, db = p.b - q.b;
    return dl * dl + da * da + db * db;
}

// Alpha is left out, so fills that differ only in opacity count as one colour.
std::uint32_t Key(Engine::Color32 c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// The first shape's fill speaks for the whole layer; a layer without shapes or without a fill
// there counts as opaque white.
Engine::Color32 LayerColor(const Engine::Vector::Layer& layer) {
    if (layer.shapes.empty() || !layer.shapes.front().fill)
        return {255, 255, 255, 255};
    return *layer.shapes.front().fill;
}

// Sums bounding boxes, not true outlines, which is enough for a weight. The floor keeps the weight
// above zero for a layer with no extent.
double LayerArea(const Engine::Vector::Layer& layer) {
    double area = 0;
    for (const auto& s : layer.shapes)
        area += static_cast<double>(s.bounds.width) * s.bounds.height;
    return std::max(area, 1e-9);
}

void SetLayerColor(Engine::Vector::Layer& layer, Engine::Color32 color) {
    for (auto& s : layer.shapes)
        s.fill = color;
}

}  // namespace

// Mixes the linear channels into three cone responses, takes cube roots and mixes again. White
// comes out with l near 1 and a and b near 0; alpha plays no part.
OkLab ToOkLab(Engine::Color32 color) {
    const double r = Linear(color.r), g = Linear(color.g), b = Linear(color.b);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

std::vector<int> MergeColors(const std::vector<Engine::Color32>& colors, const std::vector<double>& weights,
                             int maxColors) {
    const std::size_t n = colors.size();
    std::vector<int> target(n);
    for (std::size_t i = 0; i < n; ++i)
        target[i] = static_cast<int>(i);
    // Each colour stays its own target here, also for a limit below 1. Past this point there are
    // more colours than groups and at least one group, so the list is not empty.
    if (maxColors < 1 || n <= static_cast<std::size_t>(maxColors))
        return target;
    const auto k = static_cast<std::size_t>(maxColors);
    std::vector<OkLab> lab(n);
    for (std::size_t i = 0; i < n; ++i)
        lab[i] = ToOkLab(colors[i]);

    // Deterministic farthest-point seeds from the heaviest colour, then weighted k-means.
    std::vector<OkLab> centres;
    // Of equal weights the first wins, which keeps the result the same from run to run.
    centres.push_back(
        lab[static_cast<std::size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin())]);
    std::vector<double> nearest(n, std::numeric_limits<double>::max());
    while (centres.size() < k) {
        std::size_t far = 0;
        double farScore = -1;
        for (std::size_t i = 0; i < n; ++i) {
            // Only the newest centre needs comparing, because the earlier ones are already in the
            // running minimum.
            nearest[i] = std::min(nearest[i], Distance2(lab[i], centres.back()));
            // The root damps the area: a colour covering 100 times as much counts only 10 times as
            // much, so a small but very different colour can still get a seed.
            const double score = nearest[i] * std::sqrt(weights[i]);
            if (score > farScore) {
                farScore = score;
                far = i;
            }
        }
        centres.push_back(lab[far]);
    }
    std::vector<int> group(n, 0);
    for (int round = 0; round < 12; ++round) {
        bool moved = false;
        for (std::size_t i = 0; i < n; ++i) {
            int best = 0;
            double bestD = std::numeric_limits<double>::max();
            for (std::size_t c = 0; c < k; ++c) {
                const double d = Distance2(lab[i], centres[c]);
                if (d < bestD) {
                    bestD = d;
                    best = static_cast<int>(c);
                }
            }
            moved = moved || group[i] != best;
            group[i] = best;
        }
        // Every group starts as 0, so an unmoved first round proves nothing; the centres must be
        // averaged at least once before stopping.
        if (!moved && round > 0)
            break;
        std::vector<OkLab> sum(k);
        std::vector<double> weight(k, 0);
        for (std::size_t i = 0; i < n; ++i) {
            auto& s = sum[static_cast<std::size_t>(group[i])];
            s.l += lab[i].l * weights[i];
            s.a += lab[i].a * weights[i];
            s.b += lab[i].b * weights[i];
            weight[static_cast<std::size_t>(group[i])] += weights[i];
        }
        // A group left without members keeps its old centre, which avoids a division by zero.
        for (std::size_t c = 0; c < k; ++c) {
            if (weight[c] > 0)
                centres[c] = {sum[c].l / weight[c], sum[c].a / weight[c], sum[c].b / weight[c]};
        }
    }
    // Each group shows the real colour of its member nearest the centre.
    std::vector<int> representative(k, -1);
    std::vector<double> representativeD(k, std::numeric_limits<double>::max());
    for (std::size_t i = 0; i < n; ++i) {
        const auto g = static_cast<std::size_t>(group[i]);
        const double d = Distance2(lab[i], centres[g]);
        if (d < representativeD[g]) {
            representativeD[g] = d;
            representative[g] = static_cast<int>(i);
        }
    }
    // Representatives of empty groups stay -1, but no colour points to such a group, so each
    // target is a valid index.
    for (std::size_t i = 0; i < n; ++i)
        target[i] = representative[static_cast<std::size_t>(group[i])];
    return target;
}

// Within the limit the layers are not touched, alpha included. Beyond it every colourable layer is
// repainted opaque.
int LimitPalette(Engine::Vector::VectorPicture& picture, int maxColors) {
    const int layers = std::min(picture.ColorableLayerCount(), static_cast<int>(picture.layers.size()));
    std::vector<Engine::Color32> colors;
    std::vector<double> weights;
    std::map<std::uint32_t, int> index;
    std::vector<int> colorOfLayer(static_cast<std::size_t>(layers));
    for (int i = 0; i < layers; ++i) {
        const auto& layer = picture.layers[static_cast<std::size_t>(i)];
        const Engine::Color32 c = LayerColor(layer);
        // The size is read before the push, so a new colour gets the index it is about to occupy.
        // Fills red, blue, red give 0, 1, 0.
        auto [it, added] = index.try_emplace(Key(c), static_cast<int>(colors.size()));
        if (added) {
            colors.push_back({c.r, c.g, c.b, 255});
            weights.push_back(0);
        }
        weights[static_cast<std::size_t>(it->second)] += LayerArea(layer);
        colorOfLayer[static_cast<std::size_t>(i)] = it->second;
    }
    if (static_cast<int>(colors.size()) <= maxColors)
        return static_cast<int>(colors.size());
    const std::vector<int> target = MergeColors(colors, weights, maxColors);
    for (int i = 0; i < layers; ++i) {
        const int t = target[static_cast<std::size_t>(colorOfLayer[static_cast<std::size_t>(i)])];
        SetLayerColor(picture.layers[static_cast<std::size_t>(i)], colors[static_cast<std::size_t>(t)]);
    }
    // Counts the distinct targets, as groups may have run empty: 0, 3, 0, 3 sorts to 0, 0, 3, 3
    // and gives 2.
    std::vector<int> used(target.begin(), target.end());
    std::sort(used.begin(), used.end());
    return static_cast<int>(std::unique(used.begin(), used.end()) - used.begin());
}

void ProposePalette(Engine::Vector::VectorPicture& picture) {
    // Soft colours that read well under black lines and under white and dark numbers.
    static constexpr std::array<Engine::Color32, 12> Proposed{{
        {244, 143, 177, 255},
        {129, 199, 132, 255},
        {100, 181, 246, 255},
        {255, 213, 79, 255},
        {186, 104, 200, 255},
        {255, 167, 38, 255},
        {77, 208, 225, 255},
        {174, 213, 129, 255},
        {240, 98, 146, 255},
        {121, 134, 203, 255},
        {255, 241, 118, 255},
        {161, 136, 127, 255},
    }};
    const int layers = std::min(picture.ColorableLayerCount(), static_cast<int>(picture.layers.size()));
    // Regions come top to bottom, left to right: a stride of 5 keeps nearby regions apart.
    for (int i = 0; i < layers; ++i) {
        // 5 and 12 share no factor, so the order 0, 5, 10, 3, 8, 1 and so on uses all twelve
        // colours before one repeats.
        SetLayerColor(picture.layers[static_cast<std::size_t>(i)],
                      Proposed[static_cast<std::size_t>(i * 5) % Proposed.size()]);
    }
}

}  // namespace Vellumink::UserPictures
