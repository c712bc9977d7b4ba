#pragma once
// A user's SVG file made into a colouring page, with the importer and the placement the
// shipped pictures are built with: regions from the fills (cut to what is visible), line art
// from the strokes or drawn from the regions, a page of line art only coloured from a
// proposed palette, the palette merged to at most 30 colours, numbers placed. What cannot
// become a page is refused with the reason, before the work it would cost: a file over
// 20 MB, XML that is not well formed or declares entities, nesting past the importer's
// depth, no area to colour, more than 20,000 regions, or a picture past the import budget.
// Pure work on plain data: it may run off the frame thread.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/vector/VectorPicture.h"
#include "src/preprocessing/NumbersData.h"

namespace Vellumink::UserPictures {

inline constexpr std::uintmax_t MaxFileBytes = 20u << 20;
inline constexpr int MaxRegions = 20'000;
inline constexpr int MaxNesting = 64;

enum class ImportError {
    None,
    Unreadable,      // the file cannot be opened or read
    TooLarge,        // over MaxFileBytes
    Malformed,       // not well-formed XML
    NotSvg,          // well formed, but its root is not <svg>
    Entities,        // declares entities (the expansion attack)
    TooDeep,         // nests elements deeper than the importer draws
    NoFilledArea,    // nothing to colour
    TooManyRegions,  // over MaxRegions
    TooComplex,      // past the import budget
    NotSaved,        // the page could not be written on the device
};

// The message for the user, in the current language.
std::string ErrorMessage(ImportError error);

// How far an import has got, 0 … 1, readable from any thread.
using ImportProgress = std::atomic<float>;

struct ImportedPicture {
    ImportError error = ImportError::None;
    std::string detail;  // for the log: names the file and the place
    std::optional<Engine::Vector::VectorPicture> picture;
    Preprocessing::NumbersData numbers;
    bool paletteProposed = false;  // its regions were all one colour (a page of line art)
    int colors = 0;                // palette size after merging
    int sourceColors = 0;          // before
    bool Ok() const { return error == ImportError::None; }
};

ImportedPicture ImportPicture(const std::filesystem::path& file, ImportProgress* progress = nullptr);
ImportedPicture ImportPictureText(std::string_view text, std::string_view source,
                                  ImportProgress* progress = nullptr);

}  // namespace Vellumink::UserPictures
