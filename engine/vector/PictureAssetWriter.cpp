/*
 * Serialises a VectorPicture into one little-endian byte buffer and stores it on disk.
 * WritePictureAsset walks the layers and their shapes in order and appends each field through
 * Writer, putting a count in front of every list of variable length. SavePictureAsset builds that
 * whole buffer first, writes it to a sibling file ending in ".part" and then renames it over the
 * target, so a failed write leaves an existing target as it was.
 */
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/vector/PictureAsset.h"

namespace Engine::Vector {

// U32 and F32 copy the host's own bytes, so a big-endian build would write every number reversed.
static_assert(std::endian::native == std::endian::little, "the asset format is little-endian");

namespace {

class Writer {
public:
    std::vector<std::uint8_t> bytes;

    void Raw(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void U32(std::uint32_t v) { Raw(&v, sizeof v); }
    void F32(float v) { Raw(&v, sizeof v); }
    void RectF(const Rect& r) {
        F32(r.x);
        F32(r.y);
        F32(r.width);
        F32(r.height);
    }
};

}  // namespace

std::vector<std::uint8_t> WritePictureAsset(const VectorPicture& picture) {
    Writer w;
    // Only a reservation hint: gradients are not counted, and the vector still grows if the
    // estimate falls short.
    std::size_t estimate = 64;
    for (const auto& layer : picture.layers) {
        estimate += 16 + layer.name.size();
        for (const auto& s : layer.shapes)
            estimate += 48 + s.vertices.size() * 8 + s.indices.size() * 4;
    }
    w.bytes.reserve(estimate);
    w.Raw("VKVP", 4);
    w.U32(PictureAssetVersion);
    w.RectF(picture.canvas);
    w.U32(static_cast<std::uint32_t>(picture.layers.size()));
    for (const auto& layer : picture.layers) {
        w.U32(static_cast<std::uint32_t>(layer.name.size()));
        w.Raw(layer.name.data(), layer.name.size());
        w.U8(layer.generatedOutline ? 1 : 0);
        w.U32(static_cast<std::uint32_t>(layer.shapes.size()));
        for (const auto& s : layer.shapes) {
            w.F32(s.depth);
            w.U8(s.fill ? 1 : 0);
            // A shape without a fill still writes four colour bytes, so the record keeps its
            // layout; the flag before them tells whether they count.
            Color32 c = s.fill.value_or(Color32{});
            w.U8(c.r);
            w.U8(c.g);
            w.U8(c.b);
            w.U8(c.a);
            if (!s.gradient) {
                // This byte stands where the gradient kind would, so "no gradient" can be told
                // apart only while no kind has the value 0.
                w.U8(0);
            } else {
                const Gradient& g = *s.gradient;
                w.U8(static_cast<std::uint8_t>(g.kind));
                w.U8(static_cast<std::uint8_t>(g.spread));
                for (float v : g.toGradient)
                    w.F32(v);
                w.F32(g.start.x);
                w.F32(g.start.y);
                w.F32(g.end.x);
                w.F32(g.end.y);
                w.F32(g.radius);
                w.F32(g.focalRadius);
                w.U32(static_cast<std::uint32_t>(g.stops.size()));
                for (const auto& stop : g.stops) {
                    w.F32(stop.offset);
                    w.U8(stop.color.r);
                    w.U8(stop.color.g);
                    w.U8(stop.color.b);
                    w.U8(stop.color.a);
                }
            }
            w.RectF(s.bounds);
            w.U32(static_cast<std::uint32_t>(s.vertices.size()));
            for (const auto& v : s.vertices) {
                w.F32(v.x);
                w.F32(v.y);
            }
            w.U32(static_cast<std::uint32_t>(s.indices.size()));
            // Copied as one block, which is right only while an index is 32 bits wide.
            w.Raw(s.indices.data(), s.indices.size() * sizeof(std::uint32_t));
        }
    }
    w.Raw("VKND", 4);
    // A member is not moved implicitly on return; without the move the whole buffer would be
    // copied.
    return std::move(w.bytes);
}

// Returns an empty string on success and a message otherwise.
std::string SavePictureAsset(const VectorPicture& picture, const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes = WritePictureAsset(picture);
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return path.string() + ": cannot create " + temp.string();
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a full disk shows up in the check below and not
        // after the rename.
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return path.string() + ": writing failed";
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return path.string() + ": cannot replace the file: " + ec.message();
    }
    return {};
}

}  // namespace Engine::Vector
