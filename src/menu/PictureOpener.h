#pragma once
// PictureOpener: what a click on a picture does — remember where the user was, then open
// the picture (recorded as unlocked, downloaded first when its content is not on the
// device) or, for a coin-priced picture not yet unlocked, offer it in the coin dialog.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/menu/CategoryModel.h"

namespace Vellumink::Menu {

class PurchasePictureForCoinsDialog;

class PictureOpener : public Engine::Component {
public:
    Engine::Ref<PurchasePictureForCoinsDialog> coinDialog;

    // The grid cell's click.
    void OnPreviewClick(const ImageCellModel& model);

    // Opens the picture, after its download when its content is not on the device.
    static void Open(std::int32_t collectionId, const std::string& picName, const std::string& place);
    // Records the unlock and opens the picture.
    static void OpenPath(std::int32_t collectionId, const std::string& picName, Struct::ItemType type,
                         const std::string& place);
    // Shows the coin dialog; a purchase subtracts the price, records the unlock and opens.
    static void CoinPath(PurchasePictureForCoinsDialog* dialog, std::int32_t collectionId,
                         const std::string& picName, Struct::ItemType type, std::int32_t price,
                         const std::string& previewKey, const std::string& place);
    // A new connectivity check (the coin purchase asks the last one).
    static void CheckInternet();
};

}  // namespace Vellumink::Menu
