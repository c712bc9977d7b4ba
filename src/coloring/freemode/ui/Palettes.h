#pragma once
// Palettes: the ready-made colour pages of free mode, a configuration asset
// (assets/config/free_mode_palettes.json): an ordered list of palettes, each an ordered
// list of colours. Their number and length are free.

#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace Vellumink::Coloring {

struct Palette {
    std::vector<Engine::Color32> colors;
};

struct Palettes {
    static constexpr const char* FileName = "free_mode_palettes.json";

    std::vector<Palette> palettes;

    // The shipped palettes (the config folder of the assets); none, logged, when the file is
    // missing or damaged.
    static Palettes Load();
    static Palettes Load(const std::filesystem::path& file);
};

}  // namespace Vellumink::Coloring
