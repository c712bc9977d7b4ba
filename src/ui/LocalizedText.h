#pragma once
// LocalizedText: the text of a localisation key in the current language, or the given
// English text where the running app has no table with that key (tests, tools).

#include <string>

namespace Vellumink::Common {

std::string LocalizedText(const std::string& key, const std::string& fallback);

}  // namespace Vellumink::Common
