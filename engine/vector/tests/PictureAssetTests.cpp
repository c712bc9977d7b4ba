#include <gtest/gtest.h>
#include "engine/vector/PictureAsset.h"
TEST(PictureAsset, Placeholder) {}
