#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TestSupport.h"

namespace {

// Each test starts with a data folder of its own and the process-wide state reset, so a
// binary passes run as one process as it does one test at a time.
class PerTestState : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        Vk::Test::ResetProcessState();
        _dataFolder = std::make_unique<Vk::Test::TempDir>();
        Engine::DataFolder::Set(_dataFolder->Path());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        Engine::DataFolder::Reset();
        _dataFolder.reset();
        Vk::Test::ResetProcessState();
    }

private:
    std::unique_ptr<Vk::Test::TempDir> _dataFolder;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestState);
    // Tests capture what they assert on; the rest would only clutter CTest's output.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
