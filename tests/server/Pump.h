#pragma once
// PumpUntil: steps the application on the virtual clock (1/60 s a frame) while the network
// works on the real clock, until the predicate holds or `realSeconds` of real time pass.

#include <chrono>
#include <functional>

#include "engine/core/Application.h"
#include "engine/net/WebClient.h"

namespace Vk::Test {

inline bool PumpUntil(Engine::Application& app, const std::function<bool()>& done, double realSeconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        if (auto* client = Engine::WebClient::Current())
            client->WaitForActivity(5);
        app.Step(1.0 / 60.0);
    }
    return true;
}

}  // namespace Vk::Test
