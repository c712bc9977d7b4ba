#pragma once
// The one rule for names that become content keys and file names (a picture's name inside
// "<collectionId>/<name>.txt" and the others). Catalogue documents are outside input, so a
// name must not be able to leave its folder or break a path.

#include <string_view>

namespace Vellumink::Utils {

inline constexpr std::size_t MaxSafeNameBytes = 200;

// True when the name is one part of a content key as the content store accepts it
// (engine/content/ContentKey.h: no '/', '\\', ':' or control character, not "." or "..",
// not empty) and at most MaxSafeNameBytes long.
bool IsSafePathName(std::string_view name);

}  // namespace Vellumink::Utils
