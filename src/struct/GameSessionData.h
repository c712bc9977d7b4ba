#pragma once
// GameSessionData: process-wide session state — the picture chosen in the menu for the
// coloring scene, and the flags of catalogue loading. Never persisted.

#include <cstdint>
#include <memory>
#include <string>

#include "src/struct/Item.h"
#include "src/struct/ItemType.h"
#include "src/struct/ItemsCounter.h"

namespace Vellumink::Struct {

class GameSessionData {
public:
    static inline std::int32_t CollectionId = 0;
    static inline std::string CollectionName;
    static inline std::shared_ptr<Struct::Item> Item;  // none until a picture is opened
    static inline ColoringMode DefaultColoringMode = ColoringMode::ByNumbers;
    static inline bool MenuWasLoaded = false;
    static inline bool isInternetAvailable = false;
    static inline bool isXmlDataFileDownloading = true;
    static inline bool wasXmlDataFileDownloaded = false;
    static inline bool wasDataDeserialised = false;
    static inline bool isXmlTagsFileDownloading = true;
    static inline bool wasXmlTagsFileDownloaded = false;
    static inline bool wasTagsDeserialised = false;
    static inline bool isJsonConfigsFileDownloading = true;
    static inline bool wasJsonConfigsFileDownloaded = false;
    static inline bool wasConfigsDeserialised = false;
    static inline bool wasContentCatalogUpdated = false;
    static inline const ItemsCounter _itemsCounterClassic{0};
    static inline const ItemsCounter _itemsCounterFlowers{1};
    static inline const ItemsCounter _itemsCounterAnimals{2};
    static inline const ItemsCounter _itemsCounterBirds{3};
    static inline const ItemsCounter _itemsCounterGeometry{4};
    static inline const ItemsCounter _itemsCounterSymbols{5};

    // The type of the current picture (Free without one).
    static ItemType Type() { return Item ? Item->type() : ItemType::Free; }
    // Finished and all pictures of collections 0-5, Coins pictures left out.
    static int doneItems();
    static int allItems();

    // Back to the values at start (tests).
    static void ResetForTesting();
};

// The gallery canvas width, stored on first ask.
class InGameConsts {
public:
    static inline float GalleryCanvasWidth = -1.0f;
    static float GetGalleryCanvasWidth(float defaultWidth) {
        if (GalleryCanvasWidth < 0)
            GalleryCanvasWidth = defaultWidth;
        return GalleryCanvasWidth;
    }
};

}  // namespace Vellumink::Struct
