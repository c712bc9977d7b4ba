/*
 * Marks analytics as initialised and logs it; a repeated call returns at once.
 */
#include "src/core/AnalyticsManager.h"

#include "engine/core/Log.h"

namespace Vellumink::Core {

void AnalyticsManager::InitAnalytics() {
    if (isInitialized)
        return;
    isInitialized = true;
    Engine::Log::Info("Analytics initialised");
}

}  // namespace Vellumink::Core
