/*
 * Replaces files by way of a temporary and a rename, and reads whole files into memory. Failures
 * come back as messages that name the requested path, not the temporary.
 */
#include "tools/assets_pipeline/AtomicFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

namespace Vellumink::Assets {

namespace fs = std::filesystem;

std::string WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::random_device rd;
    // Staying in the target's folder keeps the rename within one file system. The random part
    // keeps parallel runs apart: p.txt goes through a name like .p.txt.0012abcd.tmp.
    const fs::path temp = path.parent_path() / fmt::format(".{}.{:08x}.tmp", path.filename().string(), rd());
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f)
            return fmt::format("{}: cannot write ({})", path.string(), std::strerror(errno));
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // Closing flushes what is still buffered, so a full disk may show up only here.
        const bool closed = std::fclose(f) == 0;
        if (!written || !closed) {
            std::error_code ec;
            fs::remove(temp, ec);
            return fmt::format("{}: writing failed", path.string());
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        // A separate error code, because ec still holds the reason for the message below.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fmt::format("{}: cannot replace the file ({})", path.string(), ec.message());
    }
    return {};
}

bool ReadWholeFile(const fs::path& path, std::string& bytes, std::string& error) {
    std::error_code ec;
    // Refuses folders as well as missing paths.
    if (!fs::is_regular_file(path, ec)) {
        error = fmt::format("{}: no such file", path.string());
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot read", path.string());
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = fmt::format("{}: reading failed", path.string());
        return false;
    }
    return true;
}

}  // namespace Vellumink::Assets
