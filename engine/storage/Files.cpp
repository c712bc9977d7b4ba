/*
 * Reads whole files and replaces files atomically through a temporary file beside the target.
 * WriteText is a single pass through AtomicWriter: open at construction, Append, then Commit,
 * which flushes, closes, renames and flushes the folder. The open descriptor tells whether a
 * writer is still usable; once it is -1, calls return the stored status. A shared hook can refuse
 * a step for tests, and process ids in temporary names let a later run clear what dead writers
 * left.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// There is one slot for both kinds of hook, so setting either replaces the other.
Files::TargetFaultHook& Hook() {
    static Files::TargetFaultHook hook;
    return hook;
}

// Without a hook every step may go ahead. Callers set errno to 0 first, so a refusal leaves it 0
// and ErrnoText reports an injected failure.
bool Allowed(WriteStep step, const fs::path& target) {
    return !Hook() || Hook()(step, target);
}

// TemporaryPathFor writes this mark and TemporaryWriter looks for it; the two must agree on the
// name's layout.
constexpr std::string_view TempMark = ".tmp-";

// The writer's process id when the name is one of our temporary files, else 0.
pid_t TemporaryWriter(const std::string& name) {
    if (name.size() < 2 || name.front() != '.')
        return 0;
    // The last mark counts, since the target's own name may contain one. In ".a.json.tmp-1234-0"
    // the rest is "1234-0" and the writer is 1234.
    auto mark = name.rfind(TempMark);
    if (mark == std::string::npos || mark < 2)
        return 0;
    std::string_view rest = std::string_view(name).substr(mark + TempMark.size());
    auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size())
        return 0;
    auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // At most nine digits are taken, so the number fits pid_t and stol cannot overflow.
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9)
        return 0;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

bool Running(pid_t pid) {
    // Signal 0 delivers nothing and only checks the process. An error other than ESRCH, such as a
    // missing permission, still means that it exists.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Makes a rename inside the folder survive a power cut.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a warning, because the rename has already taken effect by now.
    if (fd < 0 || ::fsync(fd) != 0)
        Log::Warning("{}: cannot flush the folder: {}", folder.string(), std::strerror(errno));
    if (fd >= 0)
        ::close(fd);
}

std::string ErrnoText(int err) {
    return err ? std::strerror(err) : "injected failure";
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // One call may take only part of the bytes, so the loop goes on from where it stopped; an
        // interrupted call is repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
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
    // Opening a folder as a stream can succeed on Linux, so it is ruled out first.
    if (fs::is_directory(path, ec))
        return Result<std::string>::Fail(path.string() + ": is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result<std::string>::Fail(path.string() + ": cannot open for reading");
    std::ostringstream ss;
    // An empty file sets the fail bit on ss, not on in, so it reads as an empty string rather than
    // an error.
    ss << in.rdbuf();
    if (in.bad())
        return Result<std::string>::Fail(path.string() + ": read error");
    return Result<std::string>::Ok(std::move(ss).str());
}

Status Files::WriteText(const fs::path& path, std::string_view bytes) {
    AtomicWriter writer(path);
    if (Status appended = writer.Append(bytes); !appended)
        return appended;
    return writer.Commit();
}

// ---- AtomicWriter

AtomicWriter::AtomicWriter(const fs::path& path)
    : _path(path),
      _target(path.has_parent_path() ? path : fs::path(".") / path),
      _temp(Files::TemporaryPathFor(_target)) {
    errno = 0;
    _fd = Allowed(WriteStep::Open, _target)
              ? ::open(_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)
              : -1;
    if (_fd < 0)
        _status = Fail("create temporary file", errno);
}

AtomicWriter::~AtomicWriter() {
    Abandon();
}

Status AtomicWriter::Fail(const char* what, int err) {
    std::string message = _path.string() + ": write failed (" + what + "): " + ErrnoText(err);
    Log::Error("{}", message);
    return Status::Fail(message);
}

void AtomicWriter::Discard() {
    if (_fd >= 0)
        ::close(_fd);
    // Marks the writer as finished, so a second Discard cannot close the descriptor twice.
    _fd = -1;
    ::unlink(_temp.c_str());
}

Status AtomicWriter::Append(std::string_view bytes) {
    if (_fd < 0)
        return _status;
    errno = 0;
    if (!Allowed(WriteStep::Write, _target) || !WriteAll(_fd, bytes)) {
        // Saved first, because closing and unlinking in Discard may change errno.
        int err = errno;
        Discard();
        _status = Fail("write", err);
    }
    return _status;
}

Status AtomicWriter::Commit() {
    if (_fd < 0)
        return _status;
    errno = 0;
    // The bytes must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (!Allowed(WriteStep::Flush, _target) || ::fsync(_fd) != 0) {
        int err = errno;
        Discard();
        return _status = Fail("flush", err);
    }
    int closed = ::close(_fd);
    // Cleared even when close fails, so that Discard does not close the same number again.
    _fd = -1;
    if (closed != 0) {
        int err = errno;
        Discard();
        return _status = Fail("close", err);
    }
    errno = 0;
    if (!Allowed(WriteStep::Rename, _target) || ::rename(_temp.c_str(), _target.c_str()) != 0) {
        int err = errno;
        Discard();
        return _status = Fail("replace", err);
    }
    _committed = true;
    // From here on State() is a failure although the write succeeded, so a further Append or
    // Commit is refused.
    _status = Status::Fail(_path.string() + ": already written");
    // The constructor puts "./" before a bare file name, so the parent path is not empty here.
    SyncFolder(_target.parent_path());
    return Status::Ok();
}

void AtomicWriter::Abandon() {
    // After a commit the temporary name is gone, and after a failed step it is already discarded;
    // returning early also keeps that step's message.
    if (_committed || (_fd < 0 && !_status))
        return;
    Discard();
    _status = Status::Fail(_path.string() + ": write abandoned");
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
    // A path that did not exist counts as deleted.
    return !Exists(path);
}

bool Files::CreateFolder(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec)
        Log::Error("{}: cannot create folder: {}", path.string(), ec.message());
    return fs::is_directory(path, ec);
}

fs::path Files::TemporaryPathFor(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    // The process id separates processes and the counter separates writes within one. Staying in
    // the target's folder keeps the rename on one file system.
    std::string name = "." + target.filename().string() + std::string(TempMark) + std::to_string(::getpid()) +
                       "-" + std::to_string(counter++);
    return target.parent_path() / name;
}

int Files::RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    // Paths are collected first so that the folders do not change while they are being walked.
    std::vector<fs::path> stale;
    const pid_t self = ::getpid();
    for (auto it =
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        pid_t writer = TemporaryWriter(it->path().filename().string());
        // This process's own temporaries are skipped, as a write may still be under way.
        if (writer > 0 && writer != self && !Running(writer))
            stale.push_back(it->path());
    }
    int removed = 0;
    for (const auto& path : stale) {
        if (fs::remove(path, ec))
            ++removed;
    }
    if (removed > 0)
        Log::Info("{}: removed {} temporary files of interrupted writes", folder.string(), removed);
    return removed;
}

void Files::SetFaultHookForTesting(FaultHook hook) {
    // An empty function must not be wrapped: the wrapper would count as a set hook and throw when
    // called.
    if (hook) {
        Hook() = [hook = std::move(hook)](WriteStep step, const fs::path&) { return hook(step); };
    } else {
        Hook() = {};
    }
}

void Files::SetTargetFaultHookForTesting(TargetFaultHook hook) {
    Hook() = std::move(hook);
}

}  // namespace Engine
