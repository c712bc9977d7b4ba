#pragma once
// Files: whole-file reads and writes. Every write replaces its file atomically: the bytes go
// to a temporary file in the same folder, are flushed to the disk, and the temporary file is
// renamed over the target, so a crash leaves the old file or the new one, never a torn one.
// A failed write logs an error, leaves the previous file intact and removes the temporary.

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

    // Tests: a hook asked before each step of every write; returning false makes that step
    // fail as the disk would. An empty function removes the hook.
    using FaultHook = std::function<bool(WriteStep)>;
    static void SetFaultHookForTesting(FaultHook hook);
};

}  // namespace Engine
