// The fast placement against the plain reference on every layer of the shared noto pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/vector/SvgImporter.h"
#include "src/preprocessing/tests/PlacementTestSupport.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Preprocessing::Testing {
namespace {

// Test discovery runs without the tests' environment, so the configured folder is the fallback.
std::filesystem::path NotoFolder() {
    return std::getenv("VK_SHARED") ? Vk::Test::SharedPath("pictures/noto")
                                    : std::filesystem::path(VK_NOTO_DIR);
}

std::vector<std::filesystem::path> NotoPictures() {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception while the tests are being registered.
    for (const auto& e : std::filesystem::directory_iterator(NotoFolder(), ec)) {
        if (e.path().extension() == ".svg")
            files.push_back(e.path());
    }
    // Directory order is unspecified; sorting keeps the order of the cases stable.
    std::sort(files.begin(), files.end());
    return files;
}

#if defined(__SANITIZE_ADDRESS__)
// The quadratic reference under sanitizers would take minutes on the largest layers.
constexpr std::size_t MaxReferenceTriangles = 300;
#else
// The largest std::size_t, so no layer is skipped in ordinary builds.
constexpr std::size_t MaxReferenceTriangles = std::size_t(-1);
#endif

class NotoPlacement : public ::testing::TestWithParam<std::filesystem::path> {};
// With no pictures the suite has no cases, which GoogleTest would otherwise report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(NotoPlacement);

TEST(NotoPlacementPictures, ThePicturesArePresent) {
    // A missing folder skips the test, but a folder without any .svg file fails it, as the
    // parameterized suite would then pass over the absence silently.
    if (!std::filesystem::is_directory(NotoFolder()))
        GTEST_SKIP() << "no shared pictures at " << NotoFolder();
    EXPECT_FALSE(NotoPictures().empty()) << "no pictures in " << NotoFolder();
}

TEST_P(NotoPlacement, EveryLayerMatchesTheReference) {
    Engine::LogCapture quiet;
    const auto imported = Engine::Vector::ImportSvgFile(GetParam());
    ASSERT_TRUE(imported.Ok()) << imported.error;
    const auto& picture = *imported.picture;
    const int n = picture.ColorableLayerCount();
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; ++i) {
        // Three indices make a triangle: with the limit at 300, a first shape of 900 indices is
        // compared and one of 903 is skipped.
        if (picture.layers[static_cast<std::size_t>(i)].shapes.front().indices.size() / 3 >
            MaxReferenceTriangles) {
            continue;
        }
        ExpectSameAsLiteral(picture.layers[static_cast<std::size_t>(i)], i, "layer " + std::to_string(i));
        // A fatal assertion in a helper returns from that helper alone, so the loop has to stop
        // itself.
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, NotoPlacement, ::testing::ValuesIn(NotoPictures()),
                         [](const auto& info) { return Vk::Test::CaseName(info.param.stem().string()); });

}  // namespace
}  // namespace Vellumink::Preprocessing::Testing
