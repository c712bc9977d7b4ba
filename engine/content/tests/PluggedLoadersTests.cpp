// The vector module's .asset reader and the render module's PNG decoder plug into the store
// as typed loaders, downloaded or shipped alike, without the store knowing either.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "engine/render/Readback.h"
#include "engine/render/Texture2D.h"
#include "engine/vector/PictureAsset.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// Registers both readers before a test body runs, each fitted to the store by a small lambda that
// turns the module's own result into a ContentLoadResult.
class PluggedLoadersTest : public ::testing::Test {
protected:
    PluggedLoadersTest() {
        store.RegisterLoader<Vector::VectorPicture>(
            [](std::span<const std::uint8_t> bytes, const std::string& key) {
                auto r = Vector::ReadPictureAsset(bytes, key);
                if (!r.Ok())
                    return ContentLoadResult<Vector::VectorPicture>{nullptr, r.error};
                // The picture is moved out of the reader's result into a shared constant object,
                // so the handles can share it without changing it.
                return ContentLoadResult<Vector::VectorPicture>{
                    std::make_shared<const Vector::VectorPicture>(std::move(*r.picture)), {}};
            });
        store.RegisterLoader<Texture2D>([](std::span<const std::uint8_t> bytes, const std::string& key) {
            auto r = Texture2D::FromPng(bytes, key);
            // FromPng already gives a texture and an error side by side, so both are handed on
            // without a branch.
            return ContentLoadResult<Texture2D>{r.texture, r.error};
        });
    }

    // WriteText takes a string; building it from the iterators keeps zero bytes, which binary
    // files may contain.
    static void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        Vk::Test::WriteText(path, std::string(bytes.begin(), bytes.end()));
    }

    Vk::Test::TempDir dir;
    Application app;
    ContentStore store{{.shippedFolder = dir / "shipped"}};
};

// Writes files with the modules' own writers and loads them back by type, then checks that a
// truncated picture and a picture asked for as a texture both fail.
TEST_F(PluggedLoadersTest, PictureAndTextureLoadThroughTheirModules) {
    Vector::VectorPicture picture;
    picture.canvas = {0, 0, 10, 10};
    Vector::Shape shape;
    shape.vertices = {{0, 0}, {10, 0}, {0, 10}};
    shape.indices = {0, 1, 2};
    shape.bounds = {0, 0, 10, 10};
    shape.fill = Color32{255, 0, 0, 255};
    picture.layers.push_back({"region", {shape}, false});
    auto asset = Vector::WritePictureAsset(picture);
    Write(dir / "shipped/0/tri.asset", asset);
    // The first half of a good file: its start is right, but the data ends early.
    Write(dir / "shipped/0/cut.asset",
          std::vector<std::uint8_t>(asset.begin(), asset.begin() + asset.size() / 2));

    // Two pixels of four channels, red and blue. Width and height differ, so swapping them would
    // show in the checks below.
    PixelImage image{2, 1, 4, {255, 0, 0, 255, 0, 0, 255, 255}};
    Write(dir / "shipped/Previews/0/tri.png", EncodePng(image));

    auto loaded = store.Load<Vector::VectorPicture>("0/tri.asset");
    ASSERT_TRUE(loaded.Succeeded()) << loaded.Error();
    EXPECT_EQ(loaded.Get()->layers.size(), 1u);
    EXPECT_EQ(loaded.Get()->ColorableLayerCount(), 1);

    auto texture = store.Load<Texture2D>("Previews/0/tri.png");
    ASSERT_TRUE(texture.Succeeded()) << texture.Error();
    EXPECT_EQ(texture.Get()->Width(), 2);
    EXPECT_EQ(texture.Get()->Height(), 1);

    LogCapture log;
    auto cut = store.Load<Vector::VectorPicture>("0/cut.asset");
    EXPECT_FALSE(cut.Succeeded());
    EXPECT_NE(cut.Error().find("0/cut.asset"), std::string::npos) << cut.Error();
    // This key loaded well as a picture above; asked for as a Texture2D it goes to the PNG reader,
    // which must refuse it.
    auto notPng = store.Load<Texture2D>("0/tri.asset");
    EXPECT_FALSE(notPng.Succeeded());
    // The log was opened after the good loads, so the two errors belong to the two failures.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
