// Reading what a program run leaves behind: its screenshots and its JSON-lines files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "tests/support/TestSupport.h"

namespace Vk::Test {

inline std::shared_ptr<Engine::Texture2D> ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Engine::Texture2D::FromPng(bytes, file.string()).texture;
}

// The colour at (x, y) from the top-left, as in the picture.
inline Engine::Color32 At(const Engine::Texture2D& t, int x, int yFromTop) {
    return t.GetPixel(x, t.Height() - 1 - yFromTop);
}

inline std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::istringstream in(ReadText(file));
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            out.push_back(nlohmann::json::parse(line));
    return out;
}

}  // namespace Vk::Test
