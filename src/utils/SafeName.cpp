/*
 * Accepts a name as a single path component by refusing empty, overlong, dot-only, separator and
 * control-character names.
 */
#include "src/utils/SafeName.h"

namespace Vellumink::Utils {

bool IsSafePathName(std::string_view name) {
    if (name.empty() || name.size() > MaxSafeNameBytes || name == "." || name == "..")
        return false;
    for (char ch : name) {
        // As a signed char, a byte from 0x80 up, common in UTF-8 text, would be negative and fail
        // the 0x20 test.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\')
            return false;
    }
    return true;
}

}  // namespace Vellumink::Utils
