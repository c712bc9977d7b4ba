/*
 * Reads only the first shape of each layer, so further shapes never affect a count, colour or
 * weight, and the three functions share no state and leave the layers unchanged.
 */
#include "src/coloring/PictureLayers.h"

#include <cmath>

namespace Vellumink::Coloring::PictureLayers {

int ActiveLayersCount(const std::vector<Engine::Vector::Layer>& layers) {
    int n = 0;
    for (const auto& l : layers) {
        if (!l.shapes.empty() && l.shapes.front().depth < Engine::Vector::LineArtDepth)
            ++n;
    }
    return n;
}

std::vector<Engine::Color32> SourceColors(const std::vector<Engine::Vector::Layer>& layers) {
    // One entry is pushed for every layer, line art included, so the index in the result is the
    // layer id.
    std::vector<Engine::Color32> colors;
    colors.reserve(layers.size());
    for (const auto& l : layers) {
        if (!l.shapes.empty() && l.shapes.front().fill) {
            colors.push_back(*l.shapes.front().fill);
        } else {
            colors.push_back({255, 255, 255, 255});
        }
    }
    return colors;
}

float LayerWeight(const Engine::Vector::Layer& layer) {
    if (layer.shapes.empty())
        return 0;
    const auto& s = layer.shapes.front();
    float area = 0;
    for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
        auto i1 = s.indices[t], i2 = s.indices[t + 1], i3 = s.indices[t + 2];
        if (i1 >= s.vertices.size() || i2 >= s.vertices.size() || i3 >= s.vertices.size())
            continue;
        auto q1 = s.vertices[i1], q2 = s.vertices[i2], q3 = s.vertices[i3];
        // Half the cross product of two edges; fabs keeps triangles of opposite winding from
        // cancelling out. For (0,0), (1,0), (0,1) the product is -1, which adds 0.5.
        area += std::fabs((q3.y - q1.y) * (q1.x - q2.x) - (q1.x - q3.x) * (q2.y - q1.y)) * 0.5f;
    }
    return area;
}

}  // namespace Vellumink::Coloring::PictureLayers
