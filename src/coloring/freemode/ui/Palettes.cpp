/*
 * Reads the colour pages of free mode from a JSON file and keeps whatever parts of it are usable.
 * An unreadable file or a wrong root gives an empty result; a bad palette or colour is logged and
 * skipped while the rest still loads.
 */
#include "src/coloring/freemode/ui/Palettes.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"
#include "engine/vector/SvgColor.h"

namespace Vellumink::Coloring {

Palettes Palettes::Load() {
    return Load(Engine::AssetsFolder() / "config" / FileName);
}

Palettes Palettes::Load(const std::filesystem::path& file) {
    Palettes out;
    auto text = Engine::Files::ReadText(file);
    if (!text) {
        Engine::Log::Warning("Free mode palettes - {}", text.error);
        return out;
    }
    // {"palettes": [{"colors": ["#rrggbb", …]}, …]}: colours in the CSS form a designer edits.
    auto root = nlohmann::json::parse(text.value, nullptr, false);
    // Parsing was told not to throw, so broken text arrives as a discarded value, which is no
    // object. find runs on objects only, and end() stands in otherwise.
    auto palettes = root.is_object() ? root.find("palettes") : root.end();
    if (root.is_discarded() || !root.is_object() || palettes == root.end() || !palettes->is_array()) {
        Engine::Log::Warning("Free mode palettes - {}: expected an object with a \"palettes\" array",
                             file.string());
        return out;
    }
    for (std::size_t p = 0; p < palettes->size(); ++p) {
        const auto& entry = (*palettes)[p];
        auto colors = entry.is_object() ? entry.find("colors") : entry.end();
        if (!entry.is_object() || colors == entry.end() || !colors->is_array()) {
            Engine::Log::Warning("Free mode palettes - {}: palettes[{}]: expected \"colors\"", file.string(),
                                 p);
            // Skipping closes the gap: if palettes[1] is bad, palettes[2] of the file becomes
            // index 1 of the result. The log keeps the file's own index.
            continue;
        }
        Palette palette;
        for (std::size_t c = 0; c < colors->size(); ++c) {
            const auto& v = (*colors)[c];
            auto color = v.is_string() ? Engine::Vector::ParseSvgColor(v.get<std::string>()) : std::nullopt;
            if (!color) {
                Engine::Log::Warning("Free mode palettes - {}: palettes[{}].colors[{}]: expected a colour",
                                     file.string(), p, c);
                continue;
            }
            palette.colors.push_back(*color);
        }
        // Added even when none of its colours could be read, so a palette here may be empty.
        out.palettes.push_back(std::move(palette));
    }
    return out;
}

}  // namespace Vellumink::Coloring
