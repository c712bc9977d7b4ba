// Launches on a data folder a crash or a bad disk has damaged: each reaches the menu, and
// what the user had is kept beside the file it was in.
#include <gtest/gtest.h>

#include "src/app/tests/ShellTestFixture.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::App::Test {
namespace {

struct Damage {
    const char* name;
    const char* file;
    const char* text;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedDataLaunch : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDataLaunch, ReachesTheMenuAndKeepsACopy) {
    const Damage& d = GetParam();
    Vk::Test::TempDir dir;
    Vk::Test::WriteText(dir / "data" / d.file, d.text);
    ShellRun run(dir / "data", DeadServer);
    run.Launch();
    ASSERT_TRUE(run.Pump([&] { return run.MenuBuilt(); }));
    EXPECT_TRUE(Struct::GameSessionData::wasDataDeserialised);
    EXPECT_EQ(Vk::Test::ReadText(dir / "data" / (std::string(d.file) + ".unreadable")), d.text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDataLaunch,
    ::testing::Values(Damage{"SavedDataNumberTooLarge", "cdata.cd", R"({"coloredItems":[],"x":1e400})"},
                      Damage{"SavedDataCut", "cdata.cd", R"({"coloredItems":[{"collectionId":1,"item)"},
                      Damage{"PreferencesNumberTooLarge", "prefs.json", R"({"SessionIdKey":1e400})"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vellumink::App::Test
