#pragma once
// Content keys are relative paths with "/" between parts ("Previews/3/owl.png"). A key comes
// from downloaded documents, so it is checked before it reaches the file system or an address.

#include <string>
#include <string_view>

namespace Engine {

// Empty when the key is safe; otherwise why it is refused: empty, absolute, a ".." or "."
// part, an empty part, a backslash, a colon, or a control character.
std::string CheckContentKey(std::string_view key);
// The same rule for one part of a key (a file or folder name): empty when it is safe; a "/"
// is refused too.
std::string CheckContentKeyPart(std::string_view part);

// The key as it may appear in a log line: control characters shown as '?'.
std::string PrintableKey(std::string_view key);

// The key with every byte outside [A-Za-z0-9-._~/] percent-encoded, for an address.
std::string EncodeKeyForUrl(std::string_view key);

}  // namespace Engine
