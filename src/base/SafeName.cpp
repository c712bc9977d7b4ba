/*
 * Accepts a name when it fits the byte limit and the content key check returns no complaint.
 */
#include "src/base/SafeName.h"

#include "engine/content/ContentKey.h"

namespace Vellumink::Utils {

bool IsSafePathName(std::string_view name) {
    return name.size() <= MaxSafeNameBytes && Engine::CheckContentKeyPart(name).empty();
}

}  // namespace Vellumink::Utils
