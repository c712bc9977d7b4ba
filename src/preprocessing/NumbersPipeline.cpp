/*
 * Turns a vector picture into finished label data in a fixed sequence: a raw position per
 * colourable layer, the colour information, the repair of tiny labels, and the shrink to fit. The
 * repair needs a colour order, which is built from the colour information, so that is settled
 * first. A caller's own colour list is used as it comes; CheckColorsInfo is a separate test.
 */
#include "src/preprocessing/NumbersPipeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "src/preprocessing/ColorOrder.h"
#include "src/preprocessing/LabelFit.h"
#include "src/preprocessing/NewPositionsFinder.h"
#include "src/preprocessing/NumbersSorting.h"

namespace Vellumink::Preprocessing {

double RelativeLuminance(Engine::Color32 color) {
    // Undoes the sRGB curve: channels 0 to 10 take the straight part (10/255 is about 0.039), 11
    // and above the power part.
    auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

ColorsInfo MakeColorsInfo(const Engine::Vector::VectorPicture& picture) {
    const auto distinct = DistinctColors(picture);
    ColorsInfo info = ColorsInfo::ForCount(static_cast<int>(distinct.size()));
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        // Pure yellow scores 0.2126 + 0.7152 = 0.9278 and gets a dark number; pure red, at 0.2126,
        // does not.
        info.colors[i].isBlack = RelativeLuminance(distinct[i]) > DarkNumberLuminance;
    }
    return info;
}

std::string CheckColorsInfo(const Engine::Vector::VectorPicture& picture, const ColorsInfo& info) {
    const std::size_t k = DistinctColors(picture).size();
    if (info.colors.size() != k) {
        return fmt::format("{} colours listed, the picture has {}", info.colors.size(), k);
    }
    // With exactly k entries, ids in range and no repeats prove that each id from 0 to k−1 occurs
    // once.
    std::vector<bool> seen(k, false);
    for (std::size_t i = 0; i < k; ++i) {
        const int id = info.colors[i].id;
        if (id < 0 || id >= static_cast<int>(k))
            return fmt::format("colors[{}].id {} is not a colour of the picture", i, id);
        if (seen[static_cast<std::size_t>(id)])
            return fmt::format("colors[{}].id {} is listed twice", i, id);
        seen[static_cast<std::size_t>(id)] = true;
    }
    return {};
}

NumbersData MakeNumbersData(const Engine::Vector::VectorPicture& picture,
                            const std::optional<ColorsInfo>& info) {
    NumbersData data;
    const int n = std::min(picture.ColorableLayerCount(), static_cast<int>(picture.layers.size()));
    data.data.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        data.data.push_back(
            NewPositionsFinder::FindLayerCenterStraight(picture.layers[static_cast<std::size_t>(i)], i));
    }
    data.info = info ? *info : MakeColorsInfo(picture);
    const ColorOrder order(picture, data.info);
    FindSmallAreas(picture, data, [&](int layer) { return order.IndexByLayerId(layer); });
    // Runs last so that labels placed again by the repair are fitted too.
    FitLabels(picture, data);
    return data;
}

}  // namespace Vellumink::Preprocessing
