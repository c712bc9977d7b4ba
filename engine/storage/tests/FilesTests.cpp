/*
 * Runs the file helpers against real temporary directories: whole-file reads and writes, the
 * replace that must not damage the previous content, the sweep of leftover temporaries, and the
 * choice of the data folder. Failures come either from a hook that is asked about a write step and
 * refuses it by returning false, or from paths the disk itself refuses. The hook, the environment
 * and the data folder root are shared by the whole process, so a test that changes one has to put
 * it back before it ends.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "tests/support/TestSupport.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Ties the process-wide hook to a scope, so that it is cleared even when a failed ASSERT leaves
// the test early. Guards do not nest: the end of an inner one installs an empty hook and so drops
// the outer one too.
struct FaultGuard {
    explicit FaultGuard(Files::FaultHook h) { Files::SetFaultHookForTesting(std::move(h)); }
    ~FaultGuard() { Files::SetFaultHookForTesting({}); }
};

// Counts the entries directly in the folder, subfolders and hidden names included, so a forgotten
// temporary raises the number.
int FilesIn(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++n;
    return n;
}

}  // namespace

TEST(FilesTest, WriteThenReadWholeFile) {
    Vk::Test::TempDir dir;
    // The length of 21 is needed because the text holds a zero byte; without it the string would
    // stop after the first 14 characters.
    const std::string text = std::string("line 1\nbinary \0 byte\n", 21) + std::string(100000, 'x');
    ASSERT_TRUE(Files::WriteText(dir / "a.txt", text));
    auto read = Files::ReadText(dir / "a.txt");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value, text);
    // The second text is far shorter than the first, so bytes left over from the old content would
    // show in the comparison.
    ASSERT_TRUE(Files::WriteText(dir / "a.txt", "short"));
    EXPECT_EQ(Files::ReadText(dir / "a.txt").value, "short");
    EXPECT_EQ(FilesIn(dir.Path()), 1);  // no temporary left behind
}

TEST(FilesTest, ReadingAMissingFileFailsWithItsName) {
    Vk::Test::TempDir dir;
    auto read = Files::ReadText(dir / "missing.txt");
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find("missing.txt"), std::string::npos);
}

// Every step of the replace can fail; each time the previous content survives whole, the
// temporary file is gone and the failure is logged as an error naming the file.
class AtomicReplaceTest : public ::testing::TestWithParam<WriteStep> {};

TEST_P(AtomicReplaceTest, FailedStepKeepsThePreviousFile) {
    Vk::Test::TempDir dir;
    const fs::path file = dir / "cdata.cd";
    // Written before the hook goes in, otherwise this setup would fail at the step under test.
    ASSERT_TRUE(Files::WriteText(file, "old content"));
    LogCapture log;
    {
        // Lets each step pass except the one this instance is named after.
        FaultGuard fault([&](WriteStep s) { return s != GetParam(); });
        Status st = Files::WriteText(file, "new content that never lands");
        EXPECT_FALSE(st);
        EXPECT_NE(st.error.find("cdata.cd"), std::string::npos);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cdata.cd: write failed"));
    EXPECT_EQ(Files::ReadText(file).value, "old content");
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

// The number of the step indexes the table, so the names must keep the order of the WriteStep
// values, and a new step needs a name here before it joins the suite.
std::string StepName(const ::testing::TestParamInfo<WriteStep>& info) {
    static const char* const names[] = {"Open", "Write", "Flush", "Rename"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachStep, AtomicReplaceTest,
                         ::testing::Values(WriteStep::Open, WriteStep::Write, WriteStep::Flush,
                                           WriteStep::Rename),
                         StepName);

TEST(FilesTest, RealFailuresAreReportedNotThrown) {
    Vk::Test::TempDir dir;
    Vk::Test::WriteText(dir / "plain", "x");
    LogCapture log;
    // The parent is a file, and the target is a folder: the disk refuses both, even as root.
    EXPECT_FALSE(Files::WriteText(dir / "plain" / "child.txt", "y"));
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(Files::WriteText(dir / "folder", "y"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    // One error for each refused write, neither missing nor logged twice.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // The two entries are "plain" and "folder"; a temporary left beside the refused target would
    // make three.
    EXPECT_EQ(FilesIn(dir.Path()), 2);
}

TEST(FilesTest, ExistsDeleteAndCreateFolder) {
    Vk::Test::TempDir dir;
    EXPECT_TRUE(Files::CreateFolder(dir / "a" / "b"));
    EXPECT_TRUE(Files::Exists(dir / "a" / "b"));
    ASSERT_TRUE(Files::WriteText(dir / "a" / "b" / "f.txt", "1"));
    EXPECT_TRUE(Files::Delete(dir / "a" / "b" / "f.txt"));
    EXPECT_FALSE(Files::Exists(dir / "a" / "b" / "f.txt"));
    // Deleting a path that does not exist counts as success, since the wanted state is already
    // there.
    EXPECT_TRUE(Files::Delete(dir / "never-was"));
}

TEST(FilesTest, OnlyTemporariesOfDeadWritersAreRemoved) {
    Vk::Test::TempDir dir;
    // A child that exits at once yields a process id known to have ended. The child uses _exit so
    // that it does not flush buffers or run exit handlers inherited from the test program.
    pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    // Until it is waited for, the ended child still occupies its process id and could pass for a
    // live writer.
    waitpid(dead, nullptr, 0);
    const std::string d = std::to_string(dead), self = std::to_string(getpid());
    // The form is a dot, the target's name, ".tmp-", the process id, a dash and a counter. The
    // names in subfolders need a recursive sweep, and the last one contains ".tmp-" twice, so the
    // id has to be taken from the final occurrence.
    const std::vector<std::string> stale = {".cdata.cd.tmp-" + d + "-0", "3/.owl.txt.tmp-" + d + "-12",
                                            "a/b/.x.tmp-y.tmp-" + d + "-3"};
    const std::vector<std::string> kept = {
        ".cdata.cd.tmp-" + self + "-0",  // this process may be writing it
        "cdata.cd.tmp-" + d + "-0",      // not hidden: not one of ours
        ".cdata.cd.tmp-" + d,            // no counter
        ".cdata.cd.tmp-x" + d + "-0",    // not a process id
        ".tmp-" + d + "-0",              // no name
        "cdata.cd",
    };
    for (const auto& name : stale)
        Vk::Test::WriteText(dir / name, "x");
    for (const auto& name : kept)
        Vk::Test::WriteText(dir / name, "x");
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir.Path()), static_cast<int>(stale.size()));
    for (const auto& name : stale)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    // A missing folder means nothing to remove rather than a failure.
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir / "missing"), 0);
}

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable. The old text is copied before the change because setenv
    // may invalidate the pointer getenv returned.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        const char* old = std::getenv(name);
        if (old)
            _old = old;
        _had = old != nullptr;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (_had) {
            ::setenv(_name, _old.c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* _name;
    std::string _old;
    // Tells an unset variable from one set to an empty text; _old is empty in both cases.
    bool _had = false;
};

}  // namespace

TEST(DataFolderTest, EnvironmentAndSetOverrideTheDefault) {
    Vk::Test::TempDir dir;
    {
        ScopedEnv env(DataFolder::EnvironmentVariable, (dir / "from-env").c_str());
        // Comes after the variable is set, so that Root() is worked out from it and not from an
        // earlier choice.
        DataFolder::Reset();
        EXPECT_EQ(DataFolder::Root(), dir / "from-env");
        EXPECT_TRUE(fs::is_directory(dir / "from-env"));
    }
    {
        // The engine's own variable has to be out of the way for the XDG and HOME rules to be
        // seen.
        ScopedEnv env(DataFolder::EnvironmentVariable, nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", dir.Path().c_str());
        EXPECT_EQ(DataFolder::ResolveDefault(), dir / "vellumink");
        // Guards end in reverse order, so this one first restores the absolute path and the
        // earlier guard then restores the value from before the test.
        ScopedEnv relative("XDG_DATA_HOME", "relative/path");  // invalid under XDG: ignored
        ScopedEnv home("HOME", "/home/someone");
        EXPECT_EQ(DataFolder::ResolveDefault(), fs::path("/home/someone/.local/share/vellumink"));
    }
    DataFolder::Set(dir / "flag");
    EXPECT_EQ(DataFolder::Path("cdata.cd"), dir / "flag" / "cdata.cd");
    EXPECT_TRUE(fs::is_directory(dir / "flag"));
    // Keeps later tests from inheriting a root inside this test's temporary directory.
    DataFolder::Reset();
}
