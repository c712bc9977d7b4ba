/*
 * Builds the asset, numbers and preview files for the pictures listed in an XML catalogue.
 * RunBuildVerb parses the arguments, reads the whole catalogue, filters its entries and hands each
 * match to BuildPicture. A bad catalogue entry stops the run before anything is built, whereas a
 * picture that fails to build is reported and the rest continue. Errors travel as strings, with
 * empty meaning success.
 */
#include "tools/assets_pipeline/PictureBuild.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <pugixml.hpp>

#include "engine/render/Readback.h"
#include "engine/storage/Files.h"
#include "engine/vector/PictureAsset.h"
#include "src/coloring/NumbersData.h"
#include "src/preprocessing/NumbersDataJson.h"
#include "tools/assets_pipeline/AssetLoader.h"
#include "src/preprocessing/NumbersPipeline.h"
#include "tools/assets_pipeline/PreviewRenderer.h"
#include "tools/assets_pipeline/PreviewVerb.h"

namespace Vellumink::Assets {

namespace fs = std::filesystem;

namespace {

// Names become file names: letters, digits, '_', '-' and inner dots only, so a catalogue
// entry can never point outside the output folder.
bool SafeName(const std::string& name) {
    // Even with the longest suffix used here, ".info.json", an accepted name stays within 210
    // characters. Refusing a leading dot also rules out "." and hidden files.
    if (name.empty() || name.size() > 200 || name.front() == '.' || name.find("..") != std::string::npos)
        return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

// Succeeds only if the number uses up the whole text, so "12px", " 12" and an empty string all
// fail. The parsing does not depend on the locale.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// Stops at the first invalid entry with the error set. Entries before it may already be in the
// list, so callers must check the result before using the pictures.
CatalogueRead ReadCataloguePictures(const fs::path& path) {
    CatalogueRead read;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) {
        read.error = fmt::format("{}: {} at byte {}", path.string(), parsed.description(), parsed.offset);
        return read;
    }
    const pugi::xml_node data = doc.child("data");
    if (!data) {
        read.error = fmt::format("{}: no <data> element", path.string());
        return read;
    }
    int index = 0;
    for (const pugi::xml_node node : data.children("picture")) {
        // Positions in messages count from zero: the first picture element is "picture 0".
        const std::string where = fmt::format("{}: picture {}", path.string(), index++);
        CataloguePicture p;
        p.name = node.attribute("name").as_string();
        if (!SafeName(p.name)) {
            read.error = fmt::format("{}: name '{}' is not a plain file name", where, p.name);
            return read;
        }
        const std::string category = node.attribute("category").as_string();
        // A missing category attribute reads as an empty string and fails here, so unlike the
        // attributes below it has no default.
        if (!ParseWhole(category, p.collectionId) || p.collectionId < 0) {
            read.error =
                fmt::format("{} ('{}'): category '{}' is not a collection id", where, p.name, category);
            return read;
        }
        // Only the exact text "true" counts; "True" or "1" leaves the picture among the shipped
        // ones.
        p.online = std::string_view(node.attribute("online").as_string("false")) == "true";
        const std::string offset = node.attribute("offset").as_string("0");
        // from_chars accepts "inf" and "nan" for floating-point values, so the finite check is
        // needed as well.
        if (!ParseWhole(offset, p.offset) || !std::isfinite(p.offset)) {
            read.error = fmt::format("{} ('{}'): offset '{}' is not a number", where, p.name, offset);
            return read;
        }
        const std::string color = node.attribute("color32").as_string("#ffffff");
        // A nine-character value loses its last two digits before parsing: "#11223380" is read as
        // "#112233".
        const auto parsedColor = ParseHexColor(color.size() == 9 ? color.substr(0, 7) : color);
        if (!parsedColor) {
            read.error = fmt::format("{} ('{}'): color32 '{}' is not #rrggbb", where, p.name, color);
            return read;
        }
        p.background = *parsedColor;
        read.pictures.push_back(std::move(p));
    }
    return read;
}

// Loads the SVG and computes the numbers and the encoded preview in memory before writing, so a
// bad input leaves the output folder untouched. Returns an empty string on success, otherwise a
// message for the caller to print.
std::string BuildPicture(const CataloguePicture& entry, const fs::path& pictures, const fs::path& out,
                         int previewSize) {
    const std::string collection = std::to_string(entry.collectionId);
    const fs::path svg = pictures / collection / (entry.name + ".svg");
    Engine::Vector::VectorPicture picture;
    std::string error;
    if (!LoadSvgFile(svg, picture, error))
        return error;
    if (picture.ColorableLayerCount() == 0)
        return fmt::format("{}: the picture has no colourable layer", svg.string());

    std::optional<Preprocessing::ColorsInfo> info;
    const fs::path infoPath = pictures / collection / (entry.name + ".info.json");
    std::error_code ec;
    // The information file is optional. When present it must parse and fit the picture, otherwise
    // the build of this picture fails rather than falling back to a derived palette.
    if (fs::exists(infoPath, ec)) {
        const auto text = Engine::Files::ReadText(infoPath);
        if (!text)
            return text.error;
        auto read = Preprocessing::ColorsInfoFromJson(text.value, infoPath.string());
        if (!read.Ok())
            return read.error;
        const std::string misfit = Preprocessing::CheckColorsInfo(picture, *read.value);
        if (!misfit.empty())
            return fmt::format("{}: {}", infoPath.string(), misfit);
        info = *read.value;
    }
    const Preprocessing::NumbersData numbers = Preprocessing::MakeNumbersData(picture, info);

    PreviewOptions options;
    options.size = previewSize;
    options.colors = PreviewColors::White;
    options.offset = entry.offset;
    options.background = entry.background;
    const auto image = RenderPreview(picture, options, error);
    if (!image)
        return fmt::format("{}: {}", svg.string(), error);
    const std::vector<std::uint8_t> png = Engine::EncodePng(*image);
    if (png.empty())
        return fmt::format("{}: PNG encoding failed", svg.string());

    // For collection 3 and the name "owl" the files are 3/owl.asset, 3/owl.txt and
    // Previews/3/owl.png under the output folder.
    const fs::path contentFolder = out / collection, previewFolder = out / "Previews" / collection;
    fs::create_directories(contentFolder, ec);
    fs::create_directories(previewFolder, ec);
    // The three files are written one after another, so a failure at a later one leaves the
    // earlier ones in place.
    error = Engine::Vector::SavePictureAsset(picture, contentFolder / (entry.name + ".asset"));
    if (!error.empty())
        return error;
    const auto numbersWritten =
        Engine::Files::WriteText(contentFolder / (entry.name + ".txt"), Coloring::NumbersDataToJson(numbers));
    if (!numbersWritten)
        return numbersWritten.error;
    return Engine::Files::WriteText(previewFolder / (entry.name + ".png"),
                                    std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))
        .error;
}

// Exits with 2 for bad arguments, and with 1 if the catalogue cannot be read, a picture fails or
// the picture asked for is not found.
int RunBuildVerb(const PipelineArgs& args) {
    auto usage = [](const std::string& message) {
        fmt::print(stderr, "vellumink-assets build: {}\nusage: vellumink-assets {}\n", message, BuildUsage);
        return 2;
    };
    std::string catalogue, pictures, out, only;
    int previewSize = 512;
    bool online = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--online") {
            online = true;
        } else if (a == "--catalogue" || a == "--pictures" || a == "--out" || a == "--only" ||
                   a == "--preview-size") {
            if (i + 1 >= args.size())
                return usage(fmt::format("{} needs a value", a));
            // Advancing the index here consumes the value, so it is not examined as an option
            // itself. A repeated option overrides the earlier value.
            const std::string& v = args[++i];
            if (a == "--catalogue")
                catalogue = v;
            if (a == "--pictures")
                pictures = v;
            if (a == "--out")
                out = v;
            if (a == "--only")
                only = v;
            if (a == "--preview-size" &&
                (!ParseWhole(v, previewSize) || previewSize < 1 || previewSize > 8192)) {
                return usage(fmt::format("--preview-size '{}' is not a whole number from 1 to 8192", v));
            }
        } else {
            return usage(fmt::format("unknown argument '{}'", a));
        }
    }
    if (catalogue.empty() || pictures.empty() || out.empty())
        return usage("--catalogue, --pictures and --out are required");

    const CatalogueRead read = ReadCataloguePictures(catalogue);
    if (!read.Ok()) {
        fmt::print(stderr, "vellumink-assets build: {}\n", read.error);
        return 1;
    }
    int built = 0, failed = 0;
    for (const CataloguePicture& p : read.pictures) {
        // One run handles either the online or the shipped pictures, never both; a full build
        // takes two runs.
        if (p.online != online)
            continue;
        // The filter compares the collection id and name together, for example "3/owl", because
        // the same name may occur in several collections.
        if (!only.empty() && only != fmt::format("{}/{}", p.collectionId, p.name))
            continue;
        const std::string error = BuildPicture(p, pictures, out, previewSize);
        if (error.empty()) {
            ++built;
        } else {
            fmt::print(stderr, "vellumink-assets build: {}\n", error);
            ++failed;
        }
    }
    // A filter that matched nothing is an error, so a mistyped name does not pass as success.
    // Without the filter, an empty selection still exits with 0.
    if (!only.empty() && built + failed == 0) {
        fmt::print(stderr, "vellumink-assets build: {}: no {} picture '{}'\n", catalogue,
                   online ? "online" : "shipped", only);
        return 1;
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace Vellumink::Assets
