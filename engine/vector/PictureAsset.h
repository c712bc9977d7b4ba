#pragma once
// The `.asset` file of a vector picture: a versioned little-endian binary form, its writer
// and a reader that checks every count, size and index against the file before use.
//
// Layout (version 2): "VKVP", u32 version, f32 canvas x y width height, u32 layer count;
// per layer: u32 name length, name bytes (UTF-8), u8 flags (bit 0: generated outline),
// u32 shape count; per shape: f32 depth, u8 has fill, u8 r g b a, u8 paint (0 flat,
// 1 linear gradient, 2 radial gradient; for a gradient: u8 spread, f32 × 6 picture-to-gradient
// matrix, f32 start x y, f32 end x y, f32 radius, f32 focal radius, u32 stop count, per stop
// f32 offset and u8 r g b a), f32 bounds x y width height, u32 vertex count, f32 x y per
// vertex, u32 index count, u32 per index; then "VKND". Version 1 is the same without the
// paint; the reader takes both.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vector/VectorPicture.h"

namespace Engine::Vector {

constexpr std::uint32_t PictureAssetVersion = 2;

// A picture, or a message naming the file and the place where reading stopped.
struct PictureResult {
    std::optional<VectorPicture> picture;
    std::string error;
    bool Ok() const { return picture.has_value(); }
};

std::vector<std::uint8_t> WritePictureAsset(const VectorPicture& picture);
// `source` names the data in error messages (a file name or a content key).
PictureResult ReadPictureAsset(std::span<const std::uint8_t> bytes, std::string_view source);
PictureResult LoadPictureAsset(const std::filesystem::path& path);
// Writes a temporary file beside `path`, then renames it, so a failure never leaves half a file.
// Returns an empty string on success, otherwise the message.
std::string SavePictureAsset(const VectorPicture& picture, const std::filesystem::path& path);

}  // namespace Engine::Vector
