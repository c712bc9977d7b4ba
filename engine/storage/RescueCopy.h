#pragma once
// RescueCopy: the text of a file that could not be read, kept beside it (its name followed
// by ".unreadable") before anything replaces the file, so a failed read never destroys what
// the user had. Until the copy is really on disk the damaged file must stay: a writer asks
// Keep() first and leaves the file alone while it fails.

#include <filesystem>
#include <string>

#include "engine/storage/Result.h"

namespace Engine {

class RescueCopy {
public:
    static constexpr const char* Suffix = ".unreadable";

    RescueCopy() = default;
    // Holds the damaged file's text; nothing is written yet.
    RescueCopy(const std::filesystem::path& damaged, std::string text);

    // A copy is held and not yet on disk.
    bool Pending() const { return _pending; }
    const std::filesystem::path& CopyPath() const { return _copy; }

    // Writes the copy if one is pending (replacing an older copy). Ok when nothing is pending
    // any more; on failure the copy stays pending and the message says why.
    [[nodiscard]] Status Keep();

private:
    std::filesystem::path _copy;
    std::string _text;
    bool _pending = false;
};

}  // namespace Engine
