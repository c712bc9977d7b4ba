/*
 * Checks how command-line flags become AppOptions. ParseFlags answers with either options or an
 * error text, so the accepting tests look at the fields, while a table of bad argument lists
 * expects no options and a message that names the problem and lists the flags.
 */
#include <gtest/gtest.h>

#include "src/app/AppOptions.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::App {
namespace {

TEST(AppOptions, EveryFlagIsRead) {
    auto r =
        ParseFlags({"--headless", "--size",     "320x480",  "--screenshot",     "out.png",
                    "--fixed-dt", "--data-dir", "/tmp/d",   "--scene",          "picture",
                    "--picture",  "0/1_color",  "--script", "run.txt",          "--safe-area",
                    "80,40.5",    "--lang",     "ru",       "--content-server", "http://127.0.0.1:8000/"});
    // Stops the test here on a refusal, since the next line dereferences the options; the parser's
    // message is printed as the reason.
    ASSERT_TRUE(r.options) << r.error;
    const auto& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_TRUE(o.fixedDt);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scene, "picture");
    EXPECT_EQ(o.picture, "0/1_color");
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_TRUE(o.safeArea);
    EXPECT_EQ(o.safeAreaTop, 80);
    // Exact comparison works because 40.5 has an exact float form.
    EXPECT_EQ(o.safeAreaBottom, 40.5f);
    EXPECT_EQ(o.language, "ru");
    EXPECT_EQ(o.contentServer, "http://127.0.0.1:8000/");
}

TEST(AppOptions, NoFlagsGiveAPhoneSizedWindow) {
    auto r = ParseFlags({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    EXPECT_EQ(r.options->width, 540);
    EXPECT_EQ(r.options->height, 960);
}

// One bad argument list and a piece of text its error must contain.
struct Refused {
    std::vector<std::string> args;
    const char* mentions;
};

class AppOptionsRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(AppOptionsRefused, WithTheReasonAndTheFlagList) {
    auto r = ParseFlags(GetParam().args);
    EXPECT_FALSE(r.options);
    EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
    // One line of the flag list stands for the whole: it shows that the list follows the specific
    // reason.
    EXPECT_NE(r.error.find("--screenshot FILE"), std::string::npos);
}

// The cases cover a missing value, a value of the wrong shape and one out of range. For sizes,
// "0x10" has a zero width and "10x10px" has trailing text; for pictures, the ID is missing or not
// plain, or the name holds a second slash or is "..".
INSTANTIATE_TEST_SUITE_P(
    Cases, AppOptionsRefused,
    ::testing::Values(Refused{{"--bogus"}, "unknown flag '--bogus'"}, Refused{{"--size"}, "--size needs WxH"},
                      Refused{{"--size", "540"}, "--size needs WxH"},
                      Refused{{"--size", "0x10"}, "--size needs WxH"},
                      Refused{{"--size", "10x10px"}, "--size needs WxH"},
                      Refused{{"--screenshot"}, "--screenshot needs"},
                      Refused{{"--picture", "1_color"}, "--picture needs ID/NAME"},
                      Refused{{"--picture", "../etc/passwd"}, "--picture needs ID/NAME"},
                      Refused{{"--picture", "0/a/b"}, "--picture needs ID/NAME"},
                      Refused{{"--picture", "0/.."}, "--picture needs ID/NAME"},
                      Refused{{"--script"}, "--script needs a file name"},
                      Refused{{"--safe-area", "80"}, "--safe-area needs T,B"},
                      Refused{{"--safe-area", "-1,0"}, "--safe-area needs T,B"},
                      Refused{{"--safe-area", "1,2,3"}, "--safe-area needs T,B"},
                      Refused{{"--lang"}, "--lang needs a language code"},
                      Refused{{"--content-server", "127.0.0.1"}, "--content-server needs"}),
    [](const auto& info) {
        // The whole argument list goes into the test name, because the flag alone would repeat:
        // "--size" and "--size 540" are separate cases, and gtest needs unique names.
        std::string args;
        for (const auto& a : info.param.args)
            args += a + " ";
        return Vk::Test::CaseName(args);
    });

}  // namespace
}  // namespace Vellumink::App
