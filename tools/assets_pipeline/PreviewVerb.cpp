/*
 * Parses the preview command line, obtains the picture through the loader it is handed, then
 * renders, encodes and writes it. Arguments are checked in full before anything is loaded, and the
 * output is written only once rendering and encoding have succeeded, so an earlier failure leaves
 * an existing file untouched. The exit code is 0 on success, 2 for a wrong command line and 1 when
 * the work itself fails.
 */
#include "tools/assets_pipeline/PreviewVerb.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>

#include "engine/storage/Files.h"
#include "tools/assets_pipeline/PreviewRenderer.h"

namespace Vellumink::Assets {

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& message) {
    fmt::print(stderr, "vellumink-assets preview: {}\n", message);
    return 1;
}

int Usage(const std::string& message) {
    fmt::print(stderr, "vellumink-assets preview: {}\nusage: vellumink-assets {}\n", message, PreviewUsage);
    return 2;
}

// Succeeds only if the whole text is a number: from_chars stops at the first character it cannot
// use, so the end check refuses "512px", and "12.5" for an int. A refused text may still have
// changed the value ("512px" stores 512), so callers must give up on false.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<Engine::Color32> ParseHexColor(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6)
        return std::nullopt;
    unsigned value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + 6, value, 16);
    // Six characters are not yet six digits: "ff00zz" parses without an error but stops after
    // four, which only the pointer shows.
    if (ec != std::errc() || ptr != text.data() + 6)
        return std::nullopt;
    // The casts keep the low eight bits: for ff8000 the shifts give ff, ff80 and ff8000, stored as
    // ff, 80 and 00.
    return Engine::Color32{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                           static_cast<std::uint8_t>(value), 255};
}

int RunPreviewVerb(const PipelineArgs& args, const PictureLoader& load) {
    std::vector<std::string> positional;
    PreviewOptions options;
    bool sized = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--size" || a == "--colors" || a == "--offset" || a == "--background") {
            if (i + 1 >= args.size())
                return Usage(fmt::format("{} needs a value", a));
            // Taking the value here keeps it from being read as an option or a path, so "--offset
            // -1.5" works. A repeated option overrides the earlier one.
            const std::string& v = args[++i];
            if (a == "--size") {
                if (!ParseNumber(v, options.size) || options.size < 1 || options.size > 8192) {
                    return Usage(fmt::format("--size '{}' is not a whole number from 1 to 8192", v));
                }
                // The options carry a default size, so the value alone cannot tell whether --size
                // was given.
                sized = true;
            } else if (a == "--colors") {
                if (v == "source") {
                    options.colors = PreviewColors::Source;
                } else if (v == "white") {
                    options.colors = PreviewColors::White;
                } else {
                    return Usage(fmt::format("--colors '{}' is neither source nor white", v));
                }
            } else if (a == "--offset") {
                // from_chars accepts "inf" and "nan" for floats, which would put the camera
                // nowhere useful.
                if (!ParseNumber(v, options.offset) || !std::isfinite(options.offset)) {
                    return Usage(fmt::format("--offset '{}' is not a number", v));
                }
            } else {
                const auto c = ParseHexColor(v);
                if (!c)
                    return Usage(fmt::format("--background '{}' is not #rrggbb", v));
                options.background = *c;
            }
        } else if (a.starts_with("--")) {
            return Usage(fmt::format("unknown option '{}'", a));
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2)
        return Usage("needs an input picture and an output file");
    if (!sized)
        return Usage("--size is required");
    const fs::path in = positional[0], out = positional[1];

    Engine::Vector::VectorPicture picture;
    std::string error;
    if (!load(in, picture, error))
        return Fail(error);
    const auto image = RenderPreview(picture, options, error);
    if (!image)
        return Fail(fmt::format("{}: {}", in.string(), error));
    const std::vector<std::uint8_t> png = Engine::EncodePng(*image);
    if (png.empty())
        return Fail(fmt::format("{}: PNG encoding failed", out.string()));
    // The view carries an explicit length because PNG data contains zero bytes.
    const auto written = Engine::Files::WriteText(
        out, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!written)
        return Fail(written.error);
    return 0;
}

}  // namespace Vellumink::Assets
