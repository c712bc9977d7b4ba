#pragma once
// Time of the current frame. The application advances it once per frame, from the real
// clock in the app and from the virtual clock (Step, RunFor) under tests.

#include <cstdint>

namespace Engine {

class Time {
public:
    // Seconds since the previous frame.
    static float DeltaTime();
    // Seconds since the start of the application (double, so long runs stay exact).
    static double TimeSinceStart();
    static std::uint64_t FrameCount();

    // The instance behind the static accessors belongs to the running World.
    float deltaTime = 0;
    double time = 0;
    std::uint64_t frameCount = 0;

    void Advance(double dt) {
        deltaTime = static_cast<float>(dt);
        time += dt;
        ++frameCount;
    }
};

}  // namespace Engine
