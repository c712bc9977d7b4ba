/*
 * Adds up the six per-collection counters for the session totals and puts the session state back
 * to its starting values.
 */
#include "src/struct/GameSessionData.h"

namespace Vellumink::Struct {

namespace {
// Both totals walk this one table, so they cover the same collections; a new counter must be added
// here to be counted.
const ItemsCounter* const Counters[] = {
    &GameSessionData::_itemsCounterClassic,  &GameSessionData::_itemsCounterFlowers,
    &GameSessionData::_itemsCounterAnimals,  &GameSessionData::_itemsCounterBirds,
    &GameSessionData::_itemsCounterGeometry, &GameSessionData::_itemsCounterSymbols,
};
}  // namespace

int GameSessionData::doneItems() {
    int sum = 0;
    for (const ItemsCounter* c : Counters)
        sum += c->allFinished();
    return sum;
}

int GameSessionData::allItems() {
    int sum = 0;
    for (const ItemsCounter* c : Counters)
        sum += c->all();
    return sum;
}

// These values repeat the initialisers in the header, so change both together. The counters are
// const and are not touched.
void GameSessionData::ResetForTesting() {
    CollectionId = 0;
    CollectionName.clear();
    // Drops only this reference; the picture lives on while the catalogue holds it.
    Item.reset();
    DefaultColoringMode = ColoringMode::ByNumbers;
    MenuWasLoaded = false;
    isInternetAvailable = false;
    isXmlDataFileDownloading = true;
    wasXmlDataFileDownloaded = false;
    wasDataDeserialised = false;
    isXmlTagsFileDownloading = true;
    wasXmlTagsFileDownloaded = false;
    wasTagsDeserialised = false;
    isJsonConfigsFileDownloading = true;
    wasJsonConfigsFileDownloaded = false;
    wasConfigsDeserialised = false;
    wasContentCatalogUpdated = false;
}

}  // namespace Vellumink::Struct
