#pragma once
// Helpers every test may use: a fresh temporary folder, paths to the shared test pictures
// and the built assets, and the reset of process-wide state around each test. The test main
// gives every test a data folder of its own (Engine::DataFolder) and calls the resets
// before and after it.

#include <filesystem>
#include <string>
#include <string_view>

namespace Vk::Test {

// A new empty folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& rel) const { return _path / rel; }

private:
    std::filesystem::path _path;
};

// ../shared (or VK_SHARED) joined with rel.
std::filesystem::path SharedPath(const std::string& rel);
// The built assets folder (VELLUMINK_ASSETS) joined with rel.
std::filesystem::path AssetsPath(const std::string& rel = "");
// The source tree's root.
std::filesystem::path SourcePath(const std::string& rel = "");

// Adds a function that puts some process-wide state back to its start; the test main calls
// every one before and after each test. Register from a static initialiser:
//   [[maybe_unused]] const bool Registered = Vk::Test::ResetEachTest(&State::ResetForTesting);
bool ResetEachTest(void (*reset)());
void ResetProcessState();

// A parametrised case's name from readable text: each run of characters other than letters
// and digits becomes one underscore ("--size 540" → "size_540").
std::string CaseName(std::string_view text);

std::string ReadText(const std::filesystem::path& p);
void WriteText(const std::filesystem::path& p, const std::string& text);

}  // namespace Vk::Test
