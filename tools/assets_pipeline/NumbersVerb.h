#pragma once
// The `numbers` verb of vellumink-assets: numbers in.asset out.txt [--info info.json].
// Writes the numbers data (JSON) of a picture. With --info, an existing colour information
// file sets the palette order (it must fit the picture); a missing one is written. Exit 0 on
// success, 1 on a bad input or a failed write, 2 on bad arguments; no file is ever half written.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/vector/VectorPicture.h"

namespace Vellumink::Assets {

using PipelineArgs = std::vector<std::string>;

// Reads a picture file; false with a message naming the file when it cannot.
using PictureLoader = std::function<bool(const std::filesystem::path& path,
                                         Engine::Vector::VectorPicture& picture, std::string& error)>;

inline constexpr const char* NumbersUsage = "numbers in.asset out.txt [--info info.json]";

int RunNumbersVerb(const PipelineArgs& args, const PictureLoader& load);

}  // namespace Vellumink::Assets
