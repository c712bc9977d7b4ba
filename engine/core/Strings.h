#pragma once
// The string helpers every module shares, so each rule is written once.

#include <string_view>

namespace Engine::Strings {

// The text without the white space (space, tab, new line, carriage return, form feed,
// vertical tab) at either end.
std::string_view Trim(std::string_view text);

// The value of a hexadecimal digit in either case, or -1 for any other character.
int HexDigit(char c);

}  // namespace Engine::Strings
