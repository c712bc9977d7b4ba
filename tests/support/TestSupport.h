#pragma once
// Helpers every test may use: a fresh temporary folder, and paths to the shared test
// pictures and the built assets.

#include <filesystem>
#include <string>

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

std::string ReadText(const std::filesystem::path& p);
void WriteText(const std::filesystem::path& p, const std::string& text);

}  // namespace Vk::Test
