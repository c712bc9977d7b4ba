/*
 * Supplies what the tests share: temporary folders, path lookup, whole-file text access and a list
 * of reset functions. Resets are registered during static initialisation and run later, in
 * registration order, by ResetProcessState.
 */
#include "tests/support/TestSupport.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Vk::Test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = fs::temp_directory_path() / ("vk-test-" + std::to_string(rd()));
        std::error_code ec;
        // create_directory returns false for a folder that already exists, so a name collision
        // leads to another attempt and never to sharing a folder.
        if (fs::create_directory(p, ec)) {
            _path = p;
            return;
        }
    }
    throw std::runtime_error("TempDir: cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // Owner rights are restored first, since a test may have made the folder read-only. The
    // error_code forms keep the destructor from throwing.
    fs::permissions(_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(_path, ec);
}

fs::path SourcePath(const std::string& rel) {
    fs::path root = VK_SOURCE_DIR;
    // Joining an empty path would add a trailing separator.
    return rel.empty() ? root : root / rel;
}

fs::path SharedPath(const std::string& rel) {
    const char* env = std::getenv("VK_SHARED");
    fs::path root = env ? fs::path(env) : SourcePath("../shared");
    return root / rel;
}

fs::path AssetsPath(const std::string& rel) {
    const char* env = std::getenv("VELLUMINK_ASSETS");
    fs::path root = env ? fs::path(env) : fs::path(VK_BINARY_DIR) / "assets";
    return rel.empty() ? root : root / rel;
}

namespace {

std::vector<void (*)()>& Resets() {
    // Built on first use, so a registration from another file's static initialiser finds a
    // constructed vector.
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

bool ResetEachTest(void (*reset)()) {
    Resets().push_back(reset);
    return true;
}

void ResetProcessState() {
    for (auto* reset : Resets())
        reset();
}

std::string CaseName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            // The underscore is written only before a following character, so leading and trailing
            // runs vanish: "(a, b)" becomes "a_b".
            if (gap && !name.empty())
                name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
}

}  // namespace Vk::Test
