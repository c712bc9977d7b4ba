/*
 * Draws a VectorPicture into an RGBA image on the CPU, and reads and writes such images as PNG.
 * Rasterize fits the canvas into a float buffer with several samples per pixel, paints the
 * triangles over white in layer order, then averages each block of samples into one pixel. Later
 * shapes therefore cover or tint earlier ones. LoadPng flattens onto white too, so its images are
 * opaque like those from Rasterize.
 */
#include "engine/vector/tests/CpuRasterizer.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine::Vector::TestRaster {

namespace {
constexpr int Ss = 4;  // samples per pixel along each axis
}

Image Rasterize(const VectorPicture& picture, int width, int height, OutlineMode outlines) {
    const int sw = width * Ss, sh = height * Ss;
    std::vector<float> buf(static_cast<std::size_t>(sw) * sh * 3, 1.0f);
    const Rect& c = picture.canvas;
    // The smaller ratio keeps the whole canvas in view, and scale is in samples per picture unit.
    // A 100 × 50 canvas on a 200 × 200 image gives min(2, 4) * 4 = 8, and oy = (800 - 400) / 2 =
    // 200.
    double scale =
        std::min(width / static_cast<double>(c.width), height / static_cast<double>(c.height)) * Ss;
    double ox = (sw - c.width * scale) * 0.5, oy = (sh - c.height * scale) * 0.5;
    // Picture y points up while buffer rows run down, so y is measured from the canvas's top edge.
    auto toSample = [&](Vec2 v) {
        return std::pair<double, double>{(v.x - c.x) * scale + ox, (c.y + c.height - v.y) * scale + oy};
    };
    for (const auto& layer : picture.layers) {
        if (layer.generatedOutline && outlines == OutlineMode::Skip)
            continue;
        for (const auto& shape : layer.shapes) {
            // Alpha comes from fill even for a gradient, so a shape without fill is not drawn at
            // all.
            if (!shape.fill)
                continue;
            float a = shape.fill->a / 255.0f;
            float col[3] = {shape.fill->r / 255.0f, shape.fill->g / 255.0f, shape.fill->b / 255.0f};
            for (std::size_t t = 0; t + 2 < shape.indices.size(); t += 3) {
                // A gradient is drawn as the app draws it: its colours at the vertices, blended.
                float vc[3][3];
                for (int k = 0; k < 3; ++k) {
                    Color32 v = shape.gradient ? shape.gradient->ColorAt(shape.vertices[shape.indices[t + k]])
                                               : *shape.fill;
                    vc[k][0] = v.r / 255.0f, vc[k][1] = v.g / 255.0f, vc[k][2] = v.b / 255.0f;
                }
                auto [x0, y0] = toSample(shape.vertices[shape.indices[t]]);
                auto [x1, y1] = toSample(shape.vertices[shape.indices[t + 1]]);
                auto [x2, y2] = toSample(shape.vertices[shape.indices[t + 2]]);
                double area = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
                // A triangle without area covers nothing and would make the gradient weights below
                // divide by zero.
                if (area == 0)
                    continue;
                int minX = std::max(0, static_cast<int>(std::floor(std::min({x0, x1, x2}))));
                int maxX = std::min(sw - 1, static_cast<int>(std::ceil(std::max({x0, x1, x2}))));
                int minY = std::max(0, static_cast<int>(std::floor(std::min({y0, y1, y2}))));
                int maxY = std::min(sh - 1, static_cast<int>(std::ceil(std::max({y0, y1, y2}))));
                // Multiplying by the sign makes the edge values positive inside the triangle for
                // either winding.
                double sign = area > 0 ? 1 : -1;
                for (int y = minY; y <= maxY; ++y) {
                    // The small offset keeps sample points off shared edges.
                    double py = y + 0.5 + 1e-7;
                    for (int x = minX; x <= maxX; ++x) {
                        // Zero passes the edge tests, so a sample exactly on a shared edge would
                        // be blended by both triangles. The offset differs from the one in py so
                        // that samples also stay off 45-degree edges.
                        double px = x + 0.5 + 3e-7;
                        double e0 = ((x1 - x0) * (py - y0) - (y1 - y0) * (px - x0)) * sign;
                        double e1 = ((x2 - x1) * (py - y1) - (y2 - y1) * (px - x1)) * sign;
                        double e2 = ((x0 - x2) * (py - y2) - (y0 - y2) * (px - x2)) * sign;
                        if (e0 < 0 || e1 < 0 || e2 < 0)
                            continue;
                        float* p = &buf[(static_cast<std::size_t>(y) * sw + x) * 3];
                        if (shape.gradient) {
                            // Each edge value is twice the area between the sample and that edge,
                            // so it weighs the opposite vertex: e1 belongs to the edge from 1 to 2
                            // and weighs vertex 0. The weights sum to 1.
                            double w0 = e1 / std::abs(area), w1 = e2 / std::abs(area),
                                   w2 = e0 / std::abs(area);
                            for (int k = 0; k < 3; ++k)
                                col[k] = static_cast<float>(vc[0][k] * w0 + vc[1][k] * w1 + vc[2][k] * w2);
                        }
                        for (int k = 0; k < 3; ++k)
                            p[k] = p[k] * (1 - a) + col[k] * a;
                    }
                }
            }
        }
    }
    Image img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum[3] = {0, 0, 0};
            for (int j = 0; j < Ss; ++j)
                for (int i = 0; i < Ss; ++i) {
                    const float* p = &buf[(static_cast<std::size_t>(y * Ss + j) * sw + x * Ss + i) * 3];
                    for (int k = 0; k < 3; ++k)
                        sum[k] += p[k];
                }
            std::uint8_t* o = &img.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // With 8 of 16 samples black on white the mean is 0.5, and 127.5 rounds to 128.
            for (int k = 0; k < 3; ++k)
                o[k] = static_cast<std::uint8_t>(std::lround(sum[k] / (Ss * Ss) * 255.0f));
            o[3] = 255;
        }
    }
    return img;
}

bool LoadPng(const std::filesystem::path& path, Image& out) {
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever channels the file has. On failure out keeps its old
    // contents.
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    if (!data)
        return false;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        float a = data[i + 3] / 255.0f;
        for (int k = 0; k < 3; ++k) {
            // Black with alpha 128 becomes 255 * (1 - 128 / 255) = 127.
            out.rgba[i + k] = static_cast<std::uint8_t>(std::lround(data[i + k] * a + 255.0f * (1 - a)));
        }
        out.rgba[i + 3] = 255;
    }
    stbi_image_free(data);
    return true;
}

// Rows are tightly packed, so the stride is the width times four bytes.
bool SavePng(const std::filesystem::path& path, const Image& image) {
    return stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                          image.width * 4) != 0;
}

}  // namespace Engine::Vector::TestRaster
