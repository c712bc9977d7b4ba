#pragma once
// The JSON form of the colour information file: {"colors":[{"id":…,"isBlack":…},…]}. Read
// strictly: the pipeline refuses a file it cannot take whole, naming the file and the place.
// (The numbers data file itself is read and written by src/coloring/NumbersData.h.)

#include <optional>
#include <string>
#include <string_view>

#include "src/preprocessing/NumbersData.h"

namespace Vellumink::Preprocessing {

std::string ColorsInfoToJson(const ColorsInfo& info);

struct ColorsInfoResult {
    std::optional<ColorsInfo> value;
    std::string error;  // names the source and the place
    bool Ok() const { return value.has_value(); }
};

ColorsInfoResult ColorsInfoFromJson(std::string_view text, std::string_view source);

}  // namespace Vellumink::Preprocessing
