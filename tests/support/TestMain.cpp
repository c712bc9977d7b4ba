#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests capture what they assert on; the rest would only clutter CTest's output.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
