#pragma once
// GameManagerWithData<T>: the data controller's base with its catalogue root and the three
// operations the app's controller supplies.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/core/GameManagerCore.h"
#include "src/struct/SavedData.h"

namespace Vellumink::Core {

template <class T>
class GameManagerWithData : public GameManagerCore {
public:
    std::shared_ptr<T> itemsData;

    virtual void LoadSavedData() = 0;
    virtual std::vector<Struct::ItemToSave> GetNextItems(std::int32_t currentCollectionId,
                                                         const std::string& currentItemName) = 0;
    virtual void LoadLocalItemsData() = 0;
};

}  // namespace Vellumink::Core
