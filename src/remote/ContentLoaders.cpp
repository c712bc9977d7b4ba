/*
 * Teaches the content store to turn raw bytes into two kinds of content, vector pictures and PNG
 * textures. Each loader receives the bytes with their key, and passes both to the matching reader.
 */
#include "src/remote/ContentLoaders.h"

#include "engine/content/ContentStore.h"
#include "engine/render/Texture2D.h"
#include "engine/vector/PictureAsset.h"

namespace Vellumink::Remote {

void RegisterContentLoaders(Engine::ContentStore& store) {
    store.RegisterLoader<Engine::Vector::VectorPicture>(
        [](std::span<const std::uint8_t> bytes, const std::string& key) {
            auto r = Engine::Vector::ReadPictureAsset(bytes, key);
            Engine::ContentLoadResult<Engine::Vector::VectorPicture> out;
            if (r.Ok()) {
                // The parsed picture moves into a shared const object, so its holders share one
                // copy that none of them can alter.
                out.value = std::make_shared<const Engine::Vector::VectorPicture>(std::move(*r.picture));
            } else {
                out.error = r.error;
            }
            return out;
        });
    store.RegisterLoader<Engine::Texture2D>([](std::span<const std::uint8_t> bytes, const std::string& key) {
        auto load = Engine::Texture2D::FromPng(bytes, key);
        Engine::ContentLoadResult<Engine::Texture2D> out;
        // The reader's result already has a texture and an error, so both pass through without a
        // branch.
        out.value = load.texture;
        out.error = load.error;
        return out;
    });
}

}  // namespace Vellumink::Remote
