/*
 * Holds a damaged file's text in memory until Keep writes it beside that file, and lets it go only
 * once the write succeeded.
 */
#include "engine/storage/RescueCopy.h"

#include "engine/storage/Files.h"

namespace Engine {

RescueCopy::RescueCopy(const std::filesystem::path& damaged, std::string text)
    : _copy(damaged), _text(std::move(text)), _pending(true) {
    _copy += Suffix;
}

Status RescueCopy::Keep() {
    if (!_pending)
        return Status::Ok();
    Status written = Files::WriteText(_copy, _text);
    if (written) {
        _pending = false;
        _text.clear();
    }
    return written;
}

}  // namespace Engine
