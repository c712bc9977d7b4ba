#pragma once
// MenuSessionData: the menu state kept across scene loads for the whole process (never
// stored), so that the menu reopens on the page and at the picture the user left it.

#include <cstdint>
#include <memory>

#include "src/remote/RemoteDataUpdater.h"
#include "src/struct/Item.h"

namespace Vellumink::Menu {

struct MenuSessionData {
    static constexpr std::int32_t NoCollection = -10;
    // tabId of the page from which a picture was last opened; negative: none.
    static inline std::int32_t previousCollection = NoCollection;
    // The catalogue entry of the picture last opened from a grid.
    static inline std::shared_ptr<Struct::XmlItem> previousItem;
    // The remote data updater's first pass over the catalogue has finished (the updater
    // owns the flag; this is the menu's name for it).
    static bool& wasFirstDataRecycled() { return Remote::RemoteDataUpdater::wasFirstDataRecycled; }

    static void ResetForTesting() {
        previousCollection = NoCollection;
        previousItem.reset();
        wasFirstDataRecycled() = false;
    }
};

}  // namespace Vellumink::Menu
