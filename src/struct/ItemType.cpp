/*
 * Converts picture types to and from text so that values without a name survive the round trip as
 * numbers.
 */
#include "src/struct/ItemType.h"

#include <charconv>

namespace Vellumink::Struct {

ItemType ParseItemType(std::string_view text) {
    if (text == "Free")
        return ItemType::Free;
    if (text == "Ads")
        return ItemType::Ads;
    if (text == "BySubscription")
        return ItemType::BySubscription;
    if (text == "Coins")
        return ItemType::Coins;
    std::int32_t v = 0;
    // The whole text must be a number that fits: "2" gives BySubscription and "7" is kept as 7,
    // while "2x" and an overflowing number give Free.
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (!text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size())
        return static_cast<ItemType>(v);
    return ItemType::Free;
}

std::string ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Free:
            return "Free";
        case ItemType::Ads:
            return "Ads";
        case ItemType::BySubscription:
            return "BySubscription";
        case ItemType::Coins:
            return "Coins";
    }
    // Reached only by values that have no name.
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Vellumink::Struct
