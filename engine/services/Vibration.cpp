/*
 * Counts each request and logs its length in milliseconds; the value is not checked or limited.
 */
#include "engine/services/Vibration.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Engine {

Vibration& Vibration::Current() {
    return Application::Current().Use<Vibration>();
}

void Vibration::Vibrate(int milliseconds) {
    ++_count;
    Log::Info("Vibration: {} ms", milliseconds);
}

}  // namespace Engine
