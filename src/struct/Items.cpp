/*
 * Holds the current catalogue root and the player's saved progress, which the catalogue classes
 * inherit. Methods that change progress first ask Held whether saved data is present, then alter
 * it and write it out at once, so every change costs a save. Queries go quietly to a zero or false
 * answer when there is no saved data. Records are matched by collection id and picture name, not
 * by type.
 */
#include "src/struct/Items.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Struct {

namespace {
// A function-local static is built on first use, so the root is usable even during the
// initialisation of other statics.
std::shared_ptr<Items>& CurrentRoot() {
    static std::shared_ptr<Items> root;
    return root;
}
}  // namespace

std::shared_ptr<Items> Items::Current() {
    return CurrentRoot();
}
// The previous root lives on for as long as someone still holds a pointer to it.
void Items::SetCurrent(std::shared_ptr<Items> root) {
    CurrentRoot() = std::move(root);
}

void Items::SetSavedData(std::shared_ptr<Struct::SavedData> data) {
    // Must be read before the move below. The first data set is not written back; replacing one
    // set with another saves at once, and setting null saves nothing.
    bool had = _savedData != nullptr;
    _savedData = std::move(data);
    if (had && _savedData)
        SaveColoredData();
}

std::filesystem::path Items::SavedDataPath() const {
    return _savedDataPath.empty() ? SavedData::DefaultPath() : _savedDataPath;
}

// Guards the changing methods: without saved data the call is logged by name and dropped, not
// queued for later.
bool Items::Held(const char* operation) const {
    if (_savedData)
        return true;
    Engine::Log::Warning("Saved data: {} called before the saved data was loaded; ignored", operation);
    return false;
}

// Finds or creates the record, applies the change, moves it to the top and saves. Callers must
// have passed Held first, since _savedData is dereferenced unchecked. The type is used only for a
// new record; an existing one keeps its own.
template <class F>
void Items::ChangeRecord(std::int32_t collectionId, const std::string& itemName, ItemType type, F&& change) {
    // The change is made on a copy, so the list itself is altered only by MoveItemToTopOfList.
    ColoredItem record;
    if (const ColoredItem* existing = _savedData->GetColoredItem(collectionId, itemName)) {
        record = *existing;
    } else {
        record.collectionId = collectionId;
        record.itemName = itemName;
        record.itemType = type;
    }
    change(record);
    _savedData->MoveItemToTopOfList(record);
    SaveColoredData();
}

// Overwrites the progress, even with a lower value, and marks by-numbers as the last mode used;
// the free mode progress is untouched.
void Items::SetByNumbersModeProgressOnItem(std::int32_t collectionId, const std::string& itemName,
                                           std::int32_t byNumbersProgress, ItemType type) {
    if (!Held("SetByNumbersModeProgressOnItem"))
        return;
    ChangeRecord(collectionId, itemName, type, [&](ColoredItem& r) {
        r.byNumbersProgress = byNumbersProgress;
        r.lastColoringMode = ColoringMode::ByNumbers;
    });
}

void Items::SetFreeModeProgressOnItem(std::int32_t collectionId, const std::string& itemName,
                                      std::int32_t freeModeProgress, ItemType type) {
    if (!Held("SetFreeModeProgressOnItem"))
        return;
    ChangeRecord(collectionId, itemName, type, [&](ColoredItem& r) {
        r.freeModeProgress = freeModeProgress;
        r.lastColoringMode = ColoringMode::Free;
    });
}

// Clears the progress of both modes but keeps the other flags, so a finished picture still counts
// as finished and an unlocked free mode stays unlocked. No record is created when none exists.
void Items::RefreshColoredItem(std::int32_t collectionId, const std::string& itemName) {
    if (!Held("RefreshColoredItem"))
        return;
    if (ColoredItem* r = _savedData->GetColoredItem(collectionId, itemName)) {
        r->byNumbersProgress = 0;
        r->freeModeProgress = 0;
        _savedData->MoveItemToTopOfList(*r);
    }
    SaveColoredData();
}

void Items::SetUnlockedItem(std::int32_t collectionId, const std::string& itemName, ItemType type) {
    if (!Held("SetUnlockedItem"))
        return;
    // Unlocks live in a list apart from the colouring records, so unlocking does not make a
    // picture count as started. Repeated calls add repeated entries, which HasUnlockedItem
    // tolerates.
    _savedData->unlockedItems.push_back(ItemToSave{collectionId, itemName, type});
    SaveColoredData();
}

void Items::SetItemFreeModeUnlocked(std::int32_t collectionId, const std::string& itemName, ItemType type) {
    if (!Held("SetItemFreeModeUnlocked"))
        return;
    ChangeRecord(collectionId, itemName, type, [](ColoredItem& r) { r.hasFreeMode = true; });
}

void Items::SetItemWasFinished(std::int32_t collectionId, const std::string& itemName, ItemType type) {
    if (!Held("SetItemWasFinished"))
        return;
    ChangeRecord(collectionId, itemName, type, [](ColoredItem& r) { r.wasFinished = true; });
}

void Items::SetItemInfoWasShowed(std::int32_t collectionId, const std::string& itemName, ItemType type) {
    if (!Held("SetItemInfoWasShowed"))
        return;
    ChangeRecord(collectionId, itemName, type, [](ColoredItem& r) { r.wasInfoShowed = true; });
}

void Items::SetReceivedData(const std::string& text) {
    if (!Held("SetReceivedData"))
        return;
    _savedData->lastReceivedDate = text;
    SaveColoredData();
}

// Writes the whole saved data, not just the record that changed.
void Items::SaveColoredData() {
    if (!Held("SaveColoredData"))
        return;
    _savedData->Save(SavedDataPath());
}

// Null means either that no saved data is set or that the picture has no record; callers treat
// both alike, and no warning is logged.
const ColoredItem* Items::Find(std::int32_t collectionId, const std::string& itemName) const {
    return _savedData ? _savedData->GetColoredItem(collectionId, itemName) : nullptr;
}

bool Items::HasFreeMode(std::int32_t collectionId, const std::string& itemName, ItemType) const {
    const ColoredItem* r = Find(collectionId, itemName);
    return r && r->hasFreeMode;
}

bool Items::HasUnlockedItem(std::int32_t collectionId, const std::string& itemName, ItemType) const {
    if (!_savedData)
        return false;
    const auto& list = _savedData->unlockedItems;
    return std::any_of(list.begin(), list.end(),
                       [&](const ItemToSave& e) { return e.SameItem(collectionId, itemName); });
}

bool Items::HasFinishedItem(std::int32_t collectionId, const std::string& itemName, ItemType) const {
    // Answers false until the catalogue data has been deserialised, even if the record says
    // finished. The counting methods below do not wait for that flag.
    if (!GameSessionData::wasDataDeserialised)
        return false;
    const ColoredItem* r = Find(collectionId, itemName);
    return r && r->wasFinished;
}

bool Items::HasInfoShowedItem(std::int32_t collectionId, const std::string& itemName, ItemType) const {
    const ColoredItem* r = Find(collectionId, itemName);
    return r && r->wasInfoShowed;
}

// Counts records, not progress: a record made only by SetItemInfoWasShowed, with both progresses
// at 0, is included.
int Items::GetStartedItemsCount() const {
    return _savedData ? static_cast<int>(_savedData->coloredItems.size()) : 0;
}

int Items::GetFinishedItemsCount() const {
    if (!_savedData)
        return 0;
    const auto& list = _savedData->coloredItems;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const ColoredItem& r) { return r.wasFinished; }));
}

// Collections::IsComplete compares this number with the size of the collection's picture list.
int Items::GetCompletedItemsCount(std::int32_t collectionId) const {
    if (!_savedData)
        return 0;
    const auto& list = _savedData->coloredItems;
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const ColoredItem& r) {
        return r.collectionId == collectionId && r.wasFinished;
    }));
}

// False again after RefreshColoredItem, although the record remains.
bool Items::IsByNumbersModeItemWasStarted(std::int32_t collectionId, const std::string& itemName) const {
    const ColoredItem* r = Find(collectionId, itemName);
    return r && r->byNumbersProgress > 0;
}

bool Items::IsFreeModeItemWasStarted(std::int32_t collectionId, const std::string& itemName) const {
    const ColoredItem* r = Find(collectionId, itemName);
    return r && r->freeModeProgress > 0;
}

// Zero stands both for a picture without a record and for one whose progress is 0.
std::int32_t Items::GetByNumbersModeItemProgress(std::int32_t collectionId,
                                                 const std::string& itemName) const {
    const ColoredItem* r = Find(collectionId, itemName);
    return r ? r->byNumbersProgress : 0;
}

std::int32_t Items::GetFreeModeItemProgress(std::int32_t collectionId, const std::string& itemName) const {
    const ColoredItem* r = Find(collectionId, itemName);
    return r ? r->freeModeProgress : 0;
}

}  // namespace Vellumink::Struct
