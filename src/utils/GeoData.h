#pragma once
// GeoData: the geo-location service's answer, as far as the consent check reads it.

#include <string>

#include "engine/storage/JsonRecord.h"

namespace Vellumink::Utils {

struct GeoData {
    std::string countryCode;
    static constexpr auto JsonFields() { return std::make_tuple(VK_JSON_FIELD(GeoData, countryCode)); }
};

}  // namespace Vellumink::Utils
