// The real program opens the tool from the command line and saves by its controls.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/Files.h"
#include "src/struct/CatalogueDocuments.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

int RunProgram(const std::string& command) {
    int rc = std::system((command + " > /dev/null 2>&1").c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(PreprocessingProgram, TheToolOpensOnAnSvgAndItsControlsSave) {
    Vk::Test::TempDir dir;
    Vk::Test::WriteText(dir / "3/disc.svg",
                        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                        R"(<rect width="100" height="100" fill="#fdd835"/>)"
                        R"(<circle cx="50" cy="50" r="30" fill="#1e88e5"/></svg>)");
    const fs::path out = dir / "out";
    const std::string app = std::string(VK_APP_PROGRAM) +
                            " --headless --fixed-dt --size 540x960 --data-dir " + (dir / "data").string() +
                            " --preprocess " + (dir / "3/disc.svg").string() + " --preprocess-out " +
                            out.string();
    // Hold the preview's right arrow for half a second, then Save (places as on the phone's screen).
    Vk::Test::WriteText(dir / "tool.script",
                        "wait 0.3\nhold 235 239 0.5\ntap 365 292\nwait 0.2\nscreenshot " +
                            (dir / "tool.png").string() + "\nquit\n");
    ASSERT_EQ(RunProgram(app + " --script " + (dir / "tool.script").string()), 0);
    EXPECT_TRUE(fs::exists(dir / "tool.png"));
    EXPECT_TRUE(fs::exists(out / "3/disc.txt"));
    EXPECT_TRUE(fs::exists(out / "3/disc.info.json"));
    EXPECT_TRUE(fs::exists(out / "Previews/3/disc.png"));
    auto data = Vellumink::Struct::ReadDataDocument(Vk::Test::ReadText(out / "my_data.xml"), "saved");
    ASSERT_TRUE(data) << data.error;
    ASSERT_EQ(data.value.items.size(), 1u);
    EXPECT_EQ(data.value.items[0]->itemName, "disc");
    EXPECT_EQ(data.value.items[0]->categoryId, 3);
    // About 30 frames of 0.01 to the right.
    EXPECT_NEAR(data.value.items[0]->offset, 0.3f, 0.05f);

    // A picture whose name cannot be a file name is refused with a message, before any window.
    EXPECT_EQ(RunProgram(app.substr(0, app.find(" --preprocess ")) + " --preprocess 0/a:b"), 2);
}

}  // namespace
