/*
 * Turns an SVG file or text into a picture ready for colouring by numbers, or into a refusal with
 * an error code and a detail text. ImportPicture checks the size and reads the file, then
 * ImportPictureText checks the document's structure, imports the shapes, limits the regions,
 * settles the palette and makes the numbers. The order matters: the cheap checks come before the
 * costly import, and the numbers are made from the final colours. The first failure ends the run,
 * and progress stays at the last value reported.
 */
#include "src/userpictures/PictureImport.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <set>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/vector/SvgImporter.h"
#include "src/preprocessing/ColorOrder.h"
#include "src/preprocessing/NumbersPipeline.h"
#include "src/ui/LocalizedText.h"
#include "src/userpictures/PaletteMerge.h"

namespace Vellumink::UserPictures {

namespace fs = std::filesystem;

namespace {

// Only the error and its detail are set, so callers must look at the error before they use the
// picture.
ImportedPicture Refuse(ImportError error, std::string detail) {
    ImportedPicture r;
    r.error = error;
    r.detail = std::move(detail);
    return r;
}

// Relaxed order is enough because the number stands alone: no other data is handed over through
// it. A null pointer means nobody is watching.
void Report(ImportProgress* progress, float value) {
    if (progress)
        progress->store(value, std::memory_order_relaxed);
}

// The checks the importer does not make itself, on a parse that never expands anything.
ImportedPicture CheckDocument(std::string_view text, std::string_view source) {
    pugi::xml_document doc;
    // The default flags drop the document type node, and the entity check below would then find
    // nothing.
    const auto parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype);
    if (!parsed)
        return Refuse(ImportError::Malformed,
                      fmt::format("{}: {} at byte {}", source, parsed.description(), parsed.offset));
    for (const pugi::xml_node node : doc.children()) {
        if (node.type() == pugi::node_doctype &&
            std::string_view(node.value()).find("<!ENTITY") != std::string_view::npos)
            return Refuse(ImportError::Entities,
                          fmt::format("{}: the document type declares entities", source));
    }
    const pugi::xml_node root = doc.document_element();
    // Accepts a namespace prefix such as svg:svg; the colon is required, so a name like mysvg is
    // refused.
    if (std::string_view(root.name()) != "svg" && !std::string_view(root.name()).ends_with(":svg"))
        return Refuse(ImportError::NotSvg,
                      fmt::format("{}: the root element is <{}>, not <svg>", source, root.name()));
    // Depth without recursion: a hostile file may nest a million levels.
    std::vector<std::pair<pugi::xml_node, int>> stack{{root, 1}};
    while (!stack.empty()) {
        // A copy, because the entry is popped before it is used.
        auto [node, depth] = stack.back();
        stack.pop_back();
        // The root has depth 1, so a document exactly MaxNesting levels deep passes and one more
        // level is refused. Text and comments add no depth.
        if (depth > MaxNesting)
            return Refuse(ImportError::TooDeep,
                          fmt::format("{}: elements nest deeper than {} levels", source, MaxNesting));
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element)
                stack.emplace_back(child, depth + 1);
        }
    }
    return {};
}

// A picture without any colours also counts as one colour.
bool AllOneColor(const Engine::Vector::VectorPicture& picture) {
    return Preprocessing::DistinctColors(picture).size() <= 1;
}

}  // namespace

// The second argument is the English wording. The sizes in it are plain text, so a change to
// MaxFileBytes or MaxRegions needs a change here and in the translations.
std::string ErrorMessage(ImportError error) {
    switch (error) {
        case ImportError::None:
            return {};
        case ImportError::Unreadable:
            return Common::LocalizedText("Import/Unreadable", "This file could not be read.");
        case ImportError::TooLarge:
            return Common::LocalizedText("Import/TooLarge", "This file is larger than 20 MB.");
        case ImportError::Malformed:
            return Common::LocalizedText("Import/Malformed", "This file is not a well-formed SVG picture.");
        case ImportError::NotSvg:
            return Common::LocalizedText("Import/NotSvg", "This file is not an SVG picture.");
        case ImportError::Entities:
            return Common::LocalizedText("Import/Entities",
                                         "This file declares XML entities, which a picture never needs.");
        case ImportError::TooDeep:
            return Common::LocalizedText("Import/TooDeep", "This file nests its shapes too deeply.");
        case ImportError::NoFilledArea:
            return Common::LocalizedText("Import/NoFilledArea", "This picture has no area to colour.");
        case ImportError::TooManyRegions:
            return Common::LocalizedText("Import/TooManyRegions",
                                         "This picture has more than 20,000 areas to colour.");
        case ImportError::TooComplex:
            return Common::LocalizedText("Import/TooComplex", "This picture is too complex to colour.");
        case ImportError::NotSaved:
            return Common::LocalizedText("Import/NotSaved", "The picture could not be saved on this device.");
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn about an unhandled error.
    return {};
}

ImportedPicture ImportPictureText(std::string_view text, std::string_view source, ImportProgress* progress) {
    Report(progress, 0.05f);
    // Checked here too, since text can arrive without passing through ImportPicture.
    if (text.size() > MaxFileBytes)
        return Refuse(ImportError::TooLarge, fmt::format("{}: {} bytes", source, text.size()));
    if (auto checked = CheckDocument(text, source); !checked.Ok())
        return checked;
    Report(progress, 0.1f);

    Engine::Vector::SvgImportResult imported = Engine::Vector::ImportSvg(text, source);
    Report(progress, 0.55f);
    // The two cases are told apart by the importer's wording: if that phrase changes, an empty
    // picture is reported as too complex.
    if (!imported.Ok()) {
        // The importer's own refusals: nothing to colour, or a limit of its budget.
        const bool empty = imported.error.find("no filled region") != std::string::npos;
        return Refuse(empty ? ImportError::NoFilledArea : ImportError::TooComplex, imported.error);
    }
    ImportedPicture result;
    result.picture = std::move(imported.picture);
    // Refers to the picture inside the result, so the recolouring below needs no copying back.
    auto& picture = *result.picture;
    const int regions = picture.ColorableLayerCount();
    if (regions > MaxRegions)
        return Refuse(ImportError::TooManyRegions, fmt::format("{}: {} regions", source, regions));

    // A colouring page of line art only gets white regions: one colour cannot be coloured
    // by numbers, so the app proposes a palette.
    result.paletteProposed = regions > 1 && AllOneColor(picture);
    if (result.paletteProposed)
        ProposePalette(picture);
    // Counted after a palette is proposed but before the limit: a picture of 50 colours reports 50
    // here and at most 30 in the next line. For line art this is the proposed palette's count, not
    // the original single colour.
    result.sourceColors = static_cast<int>(Preprocessing::DistinctColors(picture).size());
    result.colors = LimitPalette(picture);
    Report(progress, 0.65f);
    // Has to follow every recolouring, or the numbers would belong to colours the picture no
    // longer shows.
    result.numbers = Preprocessing::MakeNumbersData(picture);
    Report(progress, 0.95f);
    return result;
}

// The error code overload reports a missing file as a refusal instead of throwing.
ImportedPicture ImportPicture(const fs::path& file, ImportProgress* progress) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec)
        return Refuse(ImportError::Unreadable, fmt::format("{}: {}", file.string(), ec.message()));
    // Refused before a byte is read.
    if (size > MaxFileBytes)
        return Refuse(ImportError::TooLarge, fmt::format("{}: {} bytes", file.string(), size));
    auto text = Engine::Files::ReadText(file);
    if (!text)
        return Refuse(ImportError::Unreadable, text.error);
    // From here on messages carry the bare file name, while the refusals above give the path.
    return ImportPictureText(text.value, file.filename().string(), progress);
}

}  // namespace Vellumink::UserPictures
