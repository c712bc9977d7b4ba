// Every coloring test runs with the data folder (progress files, preferences) in a fresh
// temporary folder, never the user's.
#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/DataFolder.h"
#include "tests/support/TestSupport.h"

namespace {

class DataFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        _dir = std::make_unique<Vk::Test::TempDir>();
        Engine::DataFolder::Set(_dir->Path());
    }
    void TearDown() override {
        Engine::DataFolder::Reset();
        _dir.reset();
    }

private:
    std::unique_ptr<Vk::Test::TempDir> _dir;
};

[[maybe_unused]] auto* const Registered = ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment);

}  // namespace
