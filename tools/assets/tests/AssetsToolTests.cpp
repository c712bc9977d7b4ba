// vellumink-assets as a user runs it: exit codes, what it prints, and no half-written files.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdio>

#include "engine/vector/PictureAsset.h"
#include "tests/support/TestSupport.h"

namespace {

struct ToolRun {
    // Stays -1 when the command could not be started or did not exit normally.
    int code;
    std::string output;  // standard output and error together
};

// The command line goes through the shell, so callers must quote the paths they put in args.
// Standard error is joined to standard output because popen captures only the latter.
ToolRun RunTool(const std::string& args) {
    std::string cmd = fmt::format("'{}' {} 2>&1", VK_ASSETS_TOOL, args);
    ToolRun r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    // Reads until end of file before pclose; closing the pipe early could end a tool that is still
    // printing and change its exit code.
    while (std::size_t n = fread(buf, 1, sizeof buf, p))
        r.output.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Comes back already in single quotes, ready to be placed in RunTool's arguments.
std::string Input(const std::string& name) {
    return "'" + Vk::Test::SourcePath("engine/vector/test-inputs/" + name).string() + "'";
}

// Checks the written asset twice, through the library and through the info verb, and both must
// agree with the counts that import printed.
TEST(AssetsTool, ImportPrintsTheLayerCountsAndWritesAReadableAsset) {
    Vk::Test::TempDir tmp;
    auto out = tmp / "p.asset";
    ToolRun r = RunTool("import " + Input("lines-group.svg") + " '" + out.string() + "'");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("2 colourable layers, 2 line art layers"), std::string::npos) << r.output;
    auto loaded = Engine::Vector::LoadPictureAsset(out);
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    EXPECT_EQ(loaded.picture->ColorableLayerCount(), 2);

    ToolRun info = RunTool("info '" + out.string() + "'");
    EXPECT_EQ(info.code, 0);
    EXPECT_NE(info.output.find("layers: 4 (2 colourable, 2 line art)"), std::string::npos) << info.output;
}

// A hidden shape is worth a warning, yet the import still counts as a success.
TEST(AssetsTool, ImportPrintsWarnings) {
    Vk::Test::TempDir tmp;
    ToolRun r = RunTool("import " + Input("overlap-cut.svg") + " '" + (tmp / "p.asset").string() + "'");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.output.find("warning: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("'covered' is hidden"), std::string::npos) << r.output;
}

TEST(AssetsTool, BadInputFailsClearlyAndLeavesTheOldFile) {
    Vk::Test::TempDir tmp;
    auto out = tmp / "p.asset";
    // Known old content lets the test tell an untouched target from one that was emptied, replaced
    // or removed.
    Vk::Test::WriteText(out, "old");
    ToolRun r = RunTool("import " + Input("bad-xml.svg") + " '" + out.string() + "'");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.output.find("error: "), std::string::npos);
    EXPECT_NE(r.output.find("bad-xml.svg"), std::string::npos) << r.output;
    EXPECT_EQ(Vk::Test::ReadText(out), "old");
    EXPECT_FALSE(std::filesystem::exists(tmp / "p.asset.part"));

    // The surviving text "old" then serves as the bad input for info.
    ToolRun info = RunTool("info '" + out.string() + "'");
    EXPECT_NE(info.code, 0);
    EXPECT_NE(info.output.find("not a vector picture asset"), std::string::npos) << info.output;
}

TEST(AssetsTool, UsageErrorsListTheVerbs) {
    // The first two cases fail in main, the last two in the verbs' own argument counts. Only main
    // prints the whole verb list, so the check looks for the prefix they share.
    for (const char* args : {"", "frobnicate", "import onlyone.svg", "info"}) {
        ToolRun r = RunTool(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_NE(r.output.find("usage: vellumink-assets"), std::string::npos) << args << r.output;
    }
}

}  // namespace
