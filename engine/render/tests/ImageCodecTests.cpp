#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/ImageCodec.h"

using namespace Engine;

namespace {

// The bytes of a PNG whose header is rewritten to declare another size.
std::vector<std::uint8_t> WithDeclaredSize(std::vector<std::uint8_t> png, std::uint32_t w, std::uint32_t h) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    }
    return png;  // the header's checksum is left wrong, which the decoder does not check
}

TEST(ImageCodecTest, DecodesWhatItEncodesAndRefusesHugeDeclaredSizes) {
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 9, 9, 9, 0};
    auto png = EncodePngBytes(pixels, 2, 2, 4);
    ASSERT_FALSE(png.empty());
    auto image = DecodeImage(png);
    ASSERT_TRUE(image.error.empty()) << image.error;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.rgba, std::vector<std::uint8_t>(std::begin(pixels), std::end(pixels)));

    // A few bytes must not make the decoder reserve gigabytes.
    auto huge = DecodeImage(WithDeclaredSize(png, 30000, 30000));
    EXPECT_NE(huge.error.find("too large"), std::string::npos) << huge.error;
    EXPECT_TRUE(huge.rgba.empty());
    EXPECT_NE(DecodeImage(WithDeclaredSize(png, MaxImageSide + 1, 1)).error.find("too large"),
              std::string::npos);
    EXPECT_FALSE(DecodeImage({}).error.empty());

    // A chunk declaring 2 GiB in a file of a few bytes is refused before it is reserved.
    std::vector<std::uint8_t> lying(png.begin(), png.begin() + 33);                   // signature and header
    for (int b : {0x7f, 0xff, 0xff, 0xff, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0, 0})  // "IDAT"
        lying.push_back(static_cast<std::uint8_t>(b));
    auto refused = DecodeImage(lying);
    EXPECT_NE(refused.error.find("runs past the end"), std::string::npos) << refused.error;
    EXPECT_FALSE(
        DecodeImage(std::vector<std::uint8_t>(png.begin(), png.end() - 12)).error.empty());  // no end
    // Other formats are not decoded at all: this damaged JPEG made the packaged decoder write
    // past a table.
    const std::vector<std::uint8_t> jpeg = {0xff, 0xd8, 0xff, 0xc4, 0xc4, 0x30, 0x00, 0xc4, 0xc4,
                                            0x16, 0xc4, 0xc4, 0xc4, 0x30, 0x1f, 0xc4, 0xff};
    EXPECT_FALSE(DecodeImage(jpeg).error.empty());
    // An empty first data chunk is refused too (the decoder would copy it to a null pointer).
    std::vector<std::uint8_t> empty(png.begin(), png.begin() + 33);
    for (int b : {0, 0, 0, 0, 0x49, 0x44, 0x41, 0x54, 0, 0, 0, 0})  // "IDAT", no bytes
        empty.push_back(static_cast<std::uint8_t>(b));
    empty.insert(empty.end(), png.end() - 12, png.end());  // the end chunk
    EXPECT_NE(DecodeImage(empty).error.find("PNG chunk"), std::string::npos);
}

}  // namespace
