/*
 * Reads whole files and replaces them through a temporary file. WriteText goes through open,
 * write, flush, close and rename in that order, and a failure at any step ends in one lambda that
 * cleans up, logs and builds the error. A test hook can refuse four of these steps before the
 * system call is made.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

Files::FaultHook& Hook() {
    static Files::FaultHook hook;
    return hook;
}

bool Allowed(WriteStep step) {
    return !Hook() || Hook()(step);
}

std::string ErrnoText(int err) {
    // Zero means that the hook refused the step before any call could set errno. This is why
    // WriteText clears errno ahead of the hooked steps.
    return err ? std::strerror(err) : "injected failure";
}

// The file stays in the target's folder because rename cannot cross file systems. The process id
// and counter keep names apart: "save.json" in process 42 first gives ".save.json.tmp-42-0".
fs::path TempPathFor(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++);
    return target.parent_path() / name;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked: if 4 of 10 are taken, p moves on by 4 and the
        // loop sends the other 6.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same range is
            // tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Result<std::string> Files::ReadText(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return Result<std::string>::Fail(path.string() + ": is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result<std::string>::Fail(path.string() + ": cannot open for reading");
    std::ostringstream ss;
    ss << in.rdbuf();
    // Only a real read error counts. An empty file sets the fail flag on ss, not on in, and gives
    // an empty text.
    if (in.bad())
        return Result<std::string>::Fail(path.string() + ": read error");
    return Result<std::string>::Ok(std::move(ss).str());
}

Status Files::WriteText(const fs::path& path, std::string_view bytes) {
    const fs::path target = path.has_parent_path() ? path : fs::path(".") / path;
    const fs::path temp = TempPathFor(target);
    // err is passed by value, so the unlink here cannot change the reported cause.
    auto fail = [&](const char* what, int err, bool removeTemp) {
        if (removeTemp)
            ::unlink(temp.c_str());
        std::string message = path.string() + ": write failed (" + what + "): " + ErrnoText(err);
        Log::Error("{}", message);
        return Status::Fail(message);
    };

    errno = 0;
    int fd =
        Allowed(WriteStep::Open) ? ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    if (fd < 0)
        return fail("create temporary file", errno, false);

    errno = 0;
    if (!Allowed(WriteStep::Write) || !WriteAll(fd, bytes)) {
        // Saved first, because close may overwrite errno.
        int err = errno;
        ::close(fd);
        return fail("write", err, true);
    }
    errno = 0;
    // The bytes must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete data.
    if (!Allowed(WriteStep::Flush) || ::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("flush", err, true);
    }
    if (::close(fd) != 0)
        return fail("close", errno, true);

    errno = 0;
    if (!Allowed(WriteStep::Rename) || ::rename(temp.c_str(), target.c_str()) != 0) {
        return fail("replace", errno, true);
    }
    return Status::Ok();
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec)
        Log::Error("{}: cannot delete: {}", path.string(), ec.message());
    // A path that was already absent counts as deleted, since remove does not treat it as an
    // error.
    return !Exists(path);
}

bool Files::CreateFolder(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec)
        Log::Error("{}: cannot create folder: {}", path.string(), ec.message());
    // create_directories also returns false for a folder that already exists, so the folder itself
    // is checked.
    return fs::is_directory(path, ec);
}

void Files::SetFaultHookForTesting(FaultHook hook) {
    Hook() = std::move(hook);
}

}  // namespace Engine
