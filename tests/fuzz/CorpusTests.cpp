// Runs the fuzzers' seed corpus through the readers, so every build exercises them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/vector/PictureAsset.h"
#include "engine/vector/SvgImporter.h"
#include "tests/fuzz/FuzzReaders.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Each seed must give either a picture or an error with a text. A crash would end the whole test
// program, so reaching the counts at the end is part of the check.
TEST(FuzzCorpus, PictureAssetReaderTakesEveryInputWithoutCrashing) {
    fs::path dir = Vk::Test::SourcePath("tests/fuzz/corpus/picture_asset");
    int files = 0, accepted = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        // Binary mode and stream buffer iterators keep each byte, white space and line ends
        // included.
        std::ifstream in(e.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        auto r = Engine::Vector::ReadPictureAsset(bytes, e.path().filename().string());
        ++files;
        if (r.Ok()) {
            ++accepted;
        } else {
            EXPECT_FALSE(r.error.empty());
        }
    }
    // Without this an empty folder would pass with nothing read.
    EXPECT_GT(files, 0);
    EXPECT_GT(accepted, 0);  // the seeds include valid pictures
}

TEST(FuzzCorpus, SvgImporterTakesEveryInputWithoutCrashing) {
    fs::path dir = Vk::Test::SourcePath("tests/fuzz/corpus/svg");
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto r = Engine::Vector::ImportSvg(text, e.path().filename().string());
        ++files;
        // A seed may be refused, but then the error must say something.
        EXPECT_TRUE(r.Ok() || !r.error.empty()) << e.path();
    }
    EXPECT_GT(files, 0);
}

// Runs the fuzz entries themselves on their seeds. An entry returns nothing and aborts on a broken
// promise, which stops the program instead of failing one expectation.
TEST(FuzzCorpus, EveryReaderHasSeedsAndTakesThemWithoutCrashing) {
    for (const auto& reader : Vk::Fuzz::Readers()) {
        SCOPED_TRACE(reader.name);
        fs::path dir = Vk::Test::SourcePath("tests/fuzz/corpus") / reader.name;
        int files = 0;
        std::error_code ec;
        // With the error code a missing folder yields no files instead of throwing, so the count
        // below reports it for this reader and the loop goes on to the next.
        for (const auto& e : fs::directory_iterator(dir, ec)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
            reader.entry(bytes);
            ++files;
        }
        EXPECT_GT(files, 0) << dir;
    }
}

}  // namespace
