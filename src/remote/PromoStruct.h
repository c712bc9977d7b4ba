#pragma once
// The promotion list "data.json" of the promotion folder: other apps to recommend.

#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace Vellumink::Remote {

struct PromoItem {
    std::string icon;  // file name of the app's icon, in the same promotion folder
    std::string app;   // the app's package name on the store
    std::string name;  // display name

    static constexpr auto JsonFields() {
        return std::make_tuple(VK_JSON_FIELD(PromoItem, icon), VK_JSON_FIELD(PromoItem, app),
                               VK_JSON_FIELD(PromoItem, name));
    }
};

struct PromoStruct {
    std::vector<PromoItem> items;

    static constexpr auto JsonFields() { return std::make_tuple(VK_JSON_FIELD(PromoStruct, items)); }
};

}  // namespace Vellumink::Remote
