#pragma once
// Items: the base of every catalogue root. It owns the run's SavedData and offers every
// saved-data operation; each changing operation rewrites the whole file at once.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "src/struct/Item.h"
#include "src/struct/SavedData.h"

namespace Vellumink::Struct {

class Items {
public:
    virtual ~Items() = default;

    // Catalogue lookups, answered by each root in its own way.
    virtual int GetCompletedCollectionsCount() const = 0;
    virtual std::string GetCollectionName(std::int32_t collectionId) const = 0;
    virtual std::shared_ptr<Item> FindItem(std::int32_t collectionId, const std::string& itemName) const = 0;
    virtual std::shared_ptr<Item> GetLastWeeklyPic() const = 0;

    // The catalogue root of the run (set by the data controller when it builds one).
    static std::shared_ptr<Items> Current();
    static void SetCurrent(std::shared_ptr<Items> root);

    const std::shared_ptr<Struct::SavedData>& SavedData() const { return _savedData; }
    // Replaces the held record; when one was already held, the new one is written at once.
    void SetSavedData(std::shared_ptr<Struct::SavedData> data);
    // Where the record is written; the data folder's "cdata.cd" unless set.
    std::filesystem::path SavedDataPath() const;
    void SetSavedDataPath(std::filesystem::path path) { _savedDataPath = std::move(path); }

    // Changing operations (each writes the file).
    void SetByNumbersModeProgressOnItem(std::int32_t collectionId, const std::string& itemName,
                                        std::int32_t byNumbersProgress, ItemType type);
    void SetFreeModeProgressOnItem(std::int32_t collectionId, const std::string& itemName,
                                   std::int32_t freeModeProgress, ItemType type);
    void RefreshColoredItem(std::int32_t collectionId, const std::string& itemName);
    void SetUnlockedItem(std::int32_t collectionId, const std::string& itemName, ItemType type);
    void SetItemFreeModeUnlocked(std::int32_t collectionId, const std::string& itemName, ItemType type);
    void SetItemWasFinished(std::int32_t collectionId, const std::string& itemName, ItemType type);
    void SetItemInfoWasShowed(std::int32_t collectionId, const std::string& itemName, ItemType type);
    void SetReceivedData(const std::string& text);
    void SaveColoredData();

    // Queries.
    bool HasFreeMode(std::int32_t collectionId, const std::string& itemName, ItemType type) const;
    bool HasUnlockedItem(std::int32_t collectionId, const std::string& itemName, ItemType type) const;
    bool HasFinishedItem(std::int32_t collectionId, const std::string& itemName, ItemType type) const;
    bool HasInfoShowedItem(std::int32_t collectionId, const std::string& itemName, ItemType type) const;
    int GetStartedItemsCount() const;
    int GetFinishedItemsCount() const;
    int GetCompletedItemsCount(std::int32_t collectionId) const;
    bool IsByNumbersModeItemWasStarted(std::int32_t collectionId, const std::string& itemName) const;
    bool IsFreeModeItemWasStarted(std::int32_t collectionId, const std::string& itemName) const;
    std::int32_t GetByNumbersModeItemProgress(std::int32_t collectionId, const std::string& itemName) const;
    std::int32_t GetFreeModeItemProgress(std::int32_t collectionId, const std::string& itemName) const;

protected:
    Items() = default;
    Items(const Items&) = default;
    Items& operator=(const Items&) = default;

private:
    // Get or create the record, let `change` edit it, move it to the end, write the file.
    template <class F>
    void ChangeRecord(std::int32_t collectionId, const std::string& itemName, ItemType type, F&& change);
    const ColoredItem* Find(std::int32_t collectionId, const std::string& itemName) const;
    bool Held(const char* operation) const;

    std::shared_ptr<Struct::SavedData> _savedData;
    std::filesystem::path _savedDataPath;
};

}  // namespace Vellumink::Struct
