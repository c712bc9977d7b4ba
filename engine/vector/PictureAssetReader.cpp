/*
 * Parses the binary form of a vector picture and turns bad input into a message instead of a
 * partial picture. LoadPictureAsset reads the file into memory and hands it to ReadPictureAsset,
 * which walks header, layers, shapes and end marker in file order through one Reader. The Reader
 * holds the position and the first error; after an error its reads yield 0 and CountFits refuses,
 * so the loops end by themselves. Counts are checked against the remaining bytes before anything
 * is resized.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/vector/PictureAsset.h"

namespace Engine::Vector {

namespace {

constexpr std::uint32_t MaxNameLength = 4096;
// Bounds the stops of one gradient to 8,192 bytes of the file.
constexpr std::uint32_t MaxGradientStops = 1024;

// Reads the bytes front to back; the first failure is kept and every later read fails too,
// so the parser can run straight through and test once per item.
class Reader {
public:
    // Keeps views of both arguments, so the bytes and the source name must outlive the reader.
    Reader(std::span<const std::uint8_t> bytes, std::string_view source) : _bytes(bytes), _source(source) {}

    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    std::size_t Remaining() const { return _bytes.size() - _pos; }
    std::size_t Position() const { return _pos; }

    // Where in the picture the reader is, for messages; -1 when outside a layer or shape.
    int layer = -1;
    // Set by the parser as it goes and used only in messages, so a stale value would name the
    // wrong place.
    int shape = -1;

    // Gives text such as "a.asset: layer 0 shape 2 depth: needs 4 bytes, the file has 1 left (at
    // byte 90)". For a bad value the position is already past it, since the value was read first.
    void Fail(std::string_view where, std::string_view what) {
        if (!_error.empty())
            return;
        std::string place;
        if (layer >= 0)
            place += fmt::format("layer {} ", layer);
        if (shape >= 0)
            place += fmt::format("shape {} ", shape);
        _error = fmt::format("{}: {}{}: {} (at byte {})", _source, place, where, what, _pos);
    }

    // Takes all the bytes or none: on failure neither `out` nor the position changes, which is why
    // the readers below start from 0.
    bool Take(void* out, std::size_t size, std::string_view where) {
        if (Failed())
            return false;
        // Compared with what is left rather than added to the position, so a huge size cannot
        // overflow.
        if (size > Remaining()) {
            Fail(where, fmt::format("needs {} bytes, the file has {} left", size, Remaining()));
            return false;
        }
        if (size == 0)
            return true;  // an empty array's data() may be null, which memcpy must not get
        // Bytes are copied as they lie, so numbers come out right where the machine is
        // little-endian like the file.
        std::memcpy(out, _bytes.data() + _pos, size);
        _pos += size;
        return true;
    }
    std::uint8_t U8(std::string_view where) {
        std::uint8_t v = 0;
        Take(&v, 1, where);
        return v;
    }
    std::uint32_t U32(std::string_view where) {
        std::uint32_t v = 0;
        Take(&v, 4, where);
        return v;
    }
    float F32(std::string_view where) {
        float v = 0;
        // Infinities and NaN stop here, so range checks on the result, such as a negative width,
        // need not consider them.
        if (Take(&v, 4, where) && !std::isfinite(v))
            Fail(where, "a number is not finite");
        return v;
    }
    Rect RectF(std::string_view where) {
        Rect r;
        r.x = F32(where);
        r.y = F32(where);
        r.width = F32(where);
        r.height = F32(where);
        if (!Failed() && (r.width < 0 || r.height < 0))
            Fail(where, "negative width or height");
        return r;
    }
    // A count of items of `itemSize` bytes each must fit in what is left of the file.
    bool CountFits(std::uint64_t count, std::uint64_t itemSize, std::string_view where) {
        // Refuses after an earlier failure too, even for a count of 0, so callers can use it as
        // their test for all the reads before it. Counts come from 32-bit fields and item sizes
        // are small, so the 64-bit product cannot overflow.
        if (Failed())
            return false;
        if (count * itemSize > Remaining()) {
            Fail(where, fmt::format("count {} needs {} bytes, the file has {} left", count, count * itemSize,
                                    Remaining()));
            return false;
        }
        return true;
    }

private:
    std::span<const std::uint8_t> _bytes;
    std::string_view _source;
    std::size_t _pos = 0;
    std::string _error;
};

// The smallest possible layer and shape, so that a count can be checked before allocating.
constexpr std::uint64_t MinLayerBytes = 4 + 1 + 4;
// Comes to 33, so a count of 10 shapes needs at least 330 bytes left. For version 2 the check is
// one byte per shape too lenient; the reads that follow catch the rest.
constexpr std::uint64_t MinShapeBytes = 4 + 1 + 4 + 16 + 4 + 4;  // version 1; 2 adds a byte

// Expects kind 1 or 2, as ReadShape handles 0 itself. Kind and spread are cast straight from the
// file, so the numeric values of both enums are part of the format.
bool ReadGradient(Reader& r, std::uint8_t kind, Gradient& g) {
    if (kind > 2) {
        r.Fail("paint", fmt::format("{} is not a paint kind", kind));
        return false;
    }
    g.kind = static_cast<Gradient::Kind>(kind);
    std::uint8_t spread = r.U8("gradient spread");
    if (!r.Failed() && spread > 2)
        r.Fail("gradient spread", fmt::format("{} is not a spread method", spread));
    g.spread = static_cast<Gradient::Spread>(spread);
    for (float& v : g.toGradient)
        v = r.F32("gradient matrix");
    g.start.x = r.F32("gradient start");
    g.start.y = r.F32("gradient start");
    g.end.x = r.F32("gradient end");
    g.end.y = r.F32("gradient end");
    g.radius = r.F32("gradient radius");
    g.focalRadius = r.F32("gradient radius");
    if (!r.Failed() && (g.radius < 0 || g.focalRadius < 0))
        r.Fail("gradient radius", "negative");
    std::uint32_t count = r.U32("gradient stop count");
    if (!r.Failed() && (count == 0 || count > MaxGradientStops))
        r.Fail("gradient stop count", fmt::format("{} stops (1 to {} may be)", count, MaxGradientStops));
    // A stop is a 4-byte offset and 4 colour bytes. This is also where a failure in any of the
    // fields above leaves the function.
    if (!r.CountFits(count, 8, "gradient stops"))
        return false;
    g.stops.resize(count);
    // Starting from 0 refuses negative offsets as well. Equal offsets pass, so 0, 0.5, 0.5, 1 is
    // valid, while 0.6 followed by 0.5 is not; the stop search in gradient drawing needs this
    // order.
    float last = 0;
    for (auto& stop : g.stops) {
        stop.offset = r.F32("gradient stop");
        stop.color.r = r.U8("gradient stop");
        stop.color.g = r.U8("gradient stop");
        stop.color.b = r.U8("gradient stop");
        stop.color.a = r.U8("gradient stop");
        if (!r.Failed() && (stop.offset < last || stop.offset > 1)) {
            r.Fail("gradient stop", fmt::format("offset {} is out of order", stop.offset));
            return false;
        }
        last = stop.offset;
    }
    return !r.Failed();
}

bool ReadShape(Reader& r, Shape& s, std::uint32_t version) {
    s.depth = r.F32("depth");
    std::uint8_t hasFill = r.U8("fill flag");
    // The colour bytes are in the file even when the flag is 0, so they must be read to keep the
    // position right.
    Color32 c;
    c.r = r.U8("fill");
    c.g = r.U8("fill");
    c.b = r.U8("fill");
    c.a = r.U8("fill");
    if (hasFill > 1)
        r.Fail("fill flag", fmt::format("{} is neither 0 nor 1", hasFill));
    if (hasFill == 1)
        s.fill = c;
    // Version 1 has no paint byte; reading one would shift everything after it.
    if (version >= 2) {
        std::uint8_t paint = r.U8("paint");
        if (!r.Failed() && paint != 0) {
            s.gradient.emplace();
            if (!ReadGradient(r, paint, *s.gradient))
                return false;
        }
    }
    s.bounds = r.RectF("bounds");

    std::uint32_t vertexCount = r.U32("vertex count");
    if (!r.CountFits(vertexCount, 8, "vertices"))
        return false;
    s.vertices.resize(vertexCount);
    // Copies straight into the vector, so a vertex must stay two packed floats. This bypasses F32,
    // hence the separate finite check below.
    r.Take(s.vertices.data(), std::size_t{vertexCount} * 8, "vertices");
    for (const auto& v : s.vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            r.Fail("vertices", "a vertex is not finite");
            return false;
        }
    }

    std::uint32_t indexCount = r.U32("index count");
    // Three indices make a triangle, so a remainder would leave a partial one.
    if (!r.Failed() && indexCount % 3 != 0) {
        r.Fail("indices", fmt::format("index count {} is not a multiple of 3", indexCount));
        return false;
    }
    if (!r.CountFits(indexCount, 4, "indices"))
        return false;
    s.indices.resize(indexCount);
    r.Take(s.indices.data(), std::size_t{indexCount} * 4, "indices");
    for (std::size_t i = 0; i < s.indices.size(); ++i) {
        // Drawing code can then index the vertices directly. A shape without vertices can have no
        // indices, since even index 0 is refused.
        if (s.indices[i] >= vertexCount) {
            r.Fail("indices",
                   fmt::format("index {} is {}, the shape has {} vertices", i, s.indices[i], vertexCount));
            return false;
        }
    }
    return !r.Failed();
}

}  // namespace

PictureResult ReadPictureAsset(std::span<const std::uint8_t> bytes, std::string_view source) {
    Reader r(bytes, source);
    PictureResult result;
    if (bytes.size() < 4 || std::memcmp(bytes.data(), "VKVP", 4) != 0) {
        result.error = fmt::format("{}: header: not a vector picture asset", source);
        return result;
    }
    char magic[4] = {};
    // The magic was compared above for a clearer message; taking it again only moves the position
    // past it.
    r.Take(magic, 4, "header");
    std::uint32_t version = r.U32("header: version");
    // No return is needed here: after the failure the layer count reads as 0 and the code runs
    // through to the error at the end.
    if (!r.Failed() && (version < 1 || version > PictureAssetVersion)) {
        r.Fail("header", fmt::format("version {} is not supported (this reader knows {})", version,
                                     PictureAssetVersion));
    }
    VectorPicture picture;
    picture.canvas = r.RectF("header: canvas");
    std::uint32_t layerCount = r.U32("header: layer count");
    if (r.CountFits(layerCount, MinLayerBytes, "header: layer count"))
        picture.layers.resize(layerCount);

    // The failure test also guards the indexing: when the count did not fit, the layers were not
    // resized although layerCount is not 0.
    for (std::uint32_t li = 0; li < layerCount && !r.Failed(); ++li) {
        Layer& layer = picture.layers[li];
        r.layer = static_cast<int>(li);
        r.shape = -1;
        std::uint32_t nameLength = r.U32("name length");
        if (!r.Failed() && nameLength > MaxNameLength) {
            r.Fail("name", fmt::format("length {} is over the limit of {}", nameLength, MaxNameLength));
        }
        // A name over the limit has already failed the reader, so this is false and nothing is
        // allocated.
        if (r.CountFits(nameLength, 1, "name")) {
            layer.name.resize(nameLength);
            r.Take(layer.name.data(), nameLength, "name");
        }
        std::uint8_t flags = r.U8("flags");
        if (!r.Failed() && flags > 1)
            r.Fail("flags", fmt::format("unknown flags {}", flags));
        layer.generatedOutline = (flags & 1) != 0;
        std::uint32_t shapeCount = r.U32("shape count");
        if (!r.CountFits(shapeCount, MinShapeBytes, "shape count"))
            break;
        layer.shapes.resize(shapeCount);
        // ReadShape returns false only once the reader has failed, so leaving this loop ends the
        // layer loop as well.
        for (std::uint32_t si = 0; si < shapeCount; ++si) {
            r.shape = static_cast<int>(si);
            if (!ReadShape(r, layer.shapes[si], version))
                break;
        }
    }
    // Errors in the end marker then name no layer or shape.
    r.layer = r.shape = -1;
    if (!r.Failed()) {
        char end[4] = {};
        if (r.Take(end, 4, "end marker") && std::memcmp(end, "VKND", 4) != 0)
            r.Fail("end marker", "missing");
        // Bytes after the marker are refused, so the picture must fill the data exactly.
        if (!r.Failed() && r.Remaining() != 0) {
            r.Fail("end marker", fmt::format("{} unexpected bytes after the end", r.Remaining()));
        }
    }
    // The half-read picture is dropped here, so a result holds either a picture or an error, not
    // both.
    if (r.Failed()) {
        result.error = r.Error();
        return result;
    }
    result.picture = std::move(picture);
    return result;
}

PictureResult LoadPictureAsset(const std::filesystem::path& path) {
    // Opened at its end, so that tellg gives the size; the seek to 0 must come before the read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {std::nullopt, path.string() + ": cannot open the file"};
    std::streamoff size = in.tellg();
    if (size < 0)
        return {std::nullopt, path.string() + ": cannot read the file size"};
    // An empty file gives an empty vector and ends with the header message of ReadPictureAsset.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        return {std::nullopt, path.string() + ": reading failed"};
    }
    // The temporary name lives until the call returns, which is as long as the reader's view of it
    // is used.
    return ReadPictureAsset(bytes, path.string());
}

}  // namespace Engine::Vector
