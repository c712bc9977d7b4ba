#pragma once
// The JSON form of numbers data and of colour information: field names as keys, any key order
// when reading, missing keys keep their defaults, floats written with a decimal point.

#include <optional>
#include <string>
#include <string_view>

#include "src/preprocessing/NumbersData.h"

namespace Vellumink::Preprocessing {

// {"data":[{"position":{"x":…,"y":…},"scale":…},…],"info":{"colors":[{"id":…,"isBlack":…},…]}}
std::string NumbersDataToJson(const NumbersData& data);
// {"colors":[{"id":…,"isBlack":…},…]}
std::string ColorsInfoToJson(const ColorsInfo& info);

template <class T>
struct JsonResult {
    std::optional<T> value;
    std::string error;  // names the source and the place
    bool Ok() const { return value.has_value(); }
};

JsonResult<NumbersData> NumbersDataFromJson(std::string_view text, std::string_view source);
JsonResult<ColorsInfo> ColorsInfoFromJson(std::string_view text, std::string_view source);

}  // namespace Vellumink::Preprocessing
