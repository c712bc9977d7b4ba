// The app's process-wide session state (the chosen picture, the catalogue flags), put back
// to its start around each test.
#include "src/struct/GameSessionData.h"
#include "tests/support/TestSupport.h"

namespace {

void ResetSession() {
    Vellumink::Struct::GameSessionData::ResetForTesting();
    Vellumink::Struct::InGameConsts::GalleryCanvasWidth = -1.0f;
}

[[maybe_unused]] const bool Registered = Vk::Test::ResetEachTest(&ResetSession);

}  // namespace
