/*
 * Looks for a current application before touching the localisation, then asks Has before Get, so a
 * key without an entry gives the fallback.
 */
#include "src/ui/LocalizedText.h"

#include "engine/core/Application.h"
#include "engine/services/Localization.h"

namespace Vellumink::Common {

std::string LocalizedText(const std::string& key, const std::string& fallback) {
    if (!Engine::Application::HasCurrent())
        return fallback;
    auto& localization = Engine::Localization::Current();
    return localization.Has(key) ? localization.Get(key) : fallback;
}

}  // namespace Vellumink::Common
