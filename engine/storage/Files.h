#pragma once
// Files: whole-file reads and writes. Every write replaces its file atomically: the bytes go
// to a temporary file in the same folder (".<name>.tmp-<pid>-<n>"), are flushed to the disk,
// the temporary file is renamed over the target and the folder is flushed too, so a crash or
// a power cut leaves the old file or the new one, never a torn one. A failed write logs an
// error, leaves the previous file intact and removes the temporary. A writer killed midway
// leaves its temporary behind; RemoveStaleTemporaries clears those of dead writers.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/Result.h"

namespace Engine {

// The steps of an atomic write, for fault injection in tests.
enum class WriteStep { Open, Write, Flush, Rename };

class Files {
public:
    static Result<std::string> ReadText(const std::filesystem::path& path);
    static Status WriteText(const std::filesystem::path& path, std::string_view bytes);

    static bool Exists(const std::filesystem::path& path);
    // Removes a file or an empty folder; true when nothing is left at the path.
    static bool Delete(const std::filesystem::path& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateFolder(const std::filesystem::path& path);

    // The temporary file a write of `target` by this process would use next.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);
    // Removes, under `folder` and its subfolders, the temporary files of writers that are no
    // longer running (another live process keeps its own); returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    // Tests: a hook asked before each step of every write; returning false makes that step
    // fail as the disk would. An empty function removes the hook.
    using FaultHook = std::function<bool(WriteStep)>;
    static void SetFaultHookForTesting(FaultHook hook);
    // The same, told which file is being written, to fail the writes of one file only.
    using TargetFaultHook = std::function<bool(WriteStep, const std::filesystem::path& target)>;
    static void SetTargetFaultHookForTesting(TargetFaultHook hook);
};

// AtomicWriter: one atomic replace of a file fed in pieces (a download as it arrives). The
// temporary file is opened at construction; Commit flushes it, renames it over the target
// and flushes the folder. A writer destroyed or abandoned before its commit removes its
// temporary and leaves the target as it was. After a failed step every later call fails
// with that step's message, which was logged as an error.
class AtomicWriter {
public:
    explicit AtomicWriter(const std::filesystem::path& path);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    // Ok while every step so far has succeeded.
    const Status& State() const { return _status; }
    [[nodiscard]] Status Append(std::string_view bytes);
    [[nodiscard]] Status Commit();
    void Abandon();

private:
    Status Fail(const char* what, int err);
    void Discard();

    std::filesystem::path _path, _target, _temp;
    int _fd = -1;
    bool _committed = false;
    Status _status;
};

}  // namespace Engine
