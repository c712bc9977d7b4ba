/*
 * Answers per-collection picture counts by asking the current catalogue root for totals and its
 * saved data for finished ones, so a number can change between two reads.
 */
#include "src/struct/ItemsCounter.h"

#include "src/struct/Categories.h"

namespace Vellumink::Struct {

namespace {

int CountAll(std::int32_t id, ItemType type) {
    // The cast gives null both when there is no current root and when the root is not a
    // Categories; either way the total is 0.
    auto* root = dynamic_cast<Categories*>(Items::Current().get());
    return root ? root->GetCountItems(id, type) : 0;
}

int CountFinished(std::int32_t id, ItemType type) {
    auto root = Items::Current();
    return root && root->SavedData() ? root->SavedData()->GetCountFinishedItems(id, type) : 0;
}

}  // namespace

int ItemsCounter::freeAll() const {
    return CountAll(_categoryId, ItemType::Free);
}
int ItemsCounter::adsAll() const {
    return CountAll(_categoryId, ItemType::Ads);
}
int ItemsCounter::subAll() const {
    return CountAll(_categoryId, ItemType::BySubscription);
}
int ItemsCounter::freeFinished() const {
    return CountFinished(_categoryId, ItemType::Free);
}
int ItemsCounter::adsFinished() const {
    return CountFinished(_categoryId, ItemType::Ads);
}
int ItemsCounter::subFinished() const {
    return CountFinished(_categoryId, ItemType::BySubscription);
}

}  // namespace Vellumink::Struct
