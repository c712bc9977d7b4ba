/*
 * Turns SVG text into a picture by reading it into a document, building layers from that document
 * and then checking the outcome. One budget object is passed through both stages, so reading and
 * building spend from the same limits. A failure at any stage returns early with the error set and
 * the picture left empty.
 */
#include "engine/vector/SvgImporter.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/vector/PictureBuilder.h"
#include "engine/vector/SvgDocument.h"

namespace Engine::Vector {

SvgImportResult ImportSvg(std::string_view text, std::string_view source, const SvgImportOptions& options) {
    SvgImportResult result;
    ImportBudget budget(options.budget);
    SvgReadOptions read{options.toleranceFraction, options.frameShortSide, options.frameLongSide};
    SvgDocument doc;
    try {
        doc = ReadSvgDocument(text, source, read, budget);
    } catch (const std::bad_alloc&) {
        result.error = fmt::format("{}: the picture is too large to read", source);
        return result;
    }
    // Copied before the error check, so a document that fails still delivers its warnings, scale
    // and centre.
    for (auto& w : doc.warnings)
        result.warnings.push_back(fmt::format("{}: {}", source, w));
    result.scale = doc.scale;
    result.centre = Vec2(doc.centre);
    if (!doc.error.empty()) {
        result.error = doc.error;
        return result;
    }
    std::vector<std::string> warnings;
    VectorPicture picture;
    try {
        picture = BuildPicture(doc, options, budget, warnings);
    } catch (const std::exception& e) {
        // Clipper reports what it cannot handle by throwing; memory can run out on huge input.
        result.error = fmt::format("{}: the picture could not be built: {}", source, e.what());
        return result;
    }
    // The spending is recorded before the budget is judged, so a refused import still reports what
    // it used. The check is needed even though the builder returned normally, since passing a
    // limit is recorded in the budget.
    result.points = budget.Points();
    result.triangles = budget.Triangles();
    result.work = budget.Work();
    if (budget.Exceeded()) {
        result.error = fmt::format("{}: {}", source, budget.Message());
        return result;
    }
    for (auto& w : warnings)
        result.warnings.push_back(fmt::format("{}: {}", source, w));
    result.colorableLayers = picture.ColorableLayerCount();
    result.lineArtLayers = static_cast<int>(picture.layers.size()) - result.colorableLayers;
    if (result.colorableLayers == 0) {
        result.error = fmt::format("{}: the picture has no filled region to colour", source);
        return result;
    }
    // The picture is set here alone, so Ok() is true only once every check above has passed.
    result.picture = std::move(picture);
    return result;
}

// An unreadable path gives a result with an error, not an exception; otherwise the whole file is
// held in memory and its path serves as the source name in messages.
SvgImportResult ImportSvgFile(const std::filesystem::path& path, const SvgImportOptions& options) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SvgImportResult r;
        r.error = path.string() + ": cannot open the file";
        return r;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ImportSvg(ss.str(), path.string(), options);
}

}  // namespace Engine::Vector
