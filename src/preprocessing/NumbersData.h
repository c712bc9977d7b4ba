#pragma once
// The numbers data records placement produces. They are the coloring scene's own records
// (src/coloring/NumbersData.h, which also reads and writes their JSON form); the names are
// brought in here so the preprocessing code reads as its own.

#include "src/coloring/NumbersData.h"

namespace Vellumink::Preprocessing {

using Coloring::ColorInfo;
using Coloring::ColorsInfo;
using Coloring::NData;
using Coloring::NumbersData;

}  // namespace Vellumink::Preprocessing
