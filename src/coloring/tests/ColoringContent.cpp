/*
 * Produces the picture files that a coloring scene loads, each an asset with a text file of number
 * data beside it. WriteShippedPicture imports an SVG, scales it if needed and passes it to
 * WriteContent, which saves the asset and then the result of PlaceNumbers. Scaling has to come
 * before the numbers are placed, since their positions and scales are taken from the scaled
 * geometry.
 */
#include "src/coloring/tests/ColoringContent.h"

#include <algorithm>
#include <fstream>

#include "engine/vector/PictureAsset.h"
#include "engine/vector/SvgImporter.h"
#include "src/coloring/SvgUtils.h"
#include "src/preprocessing/NewPositionsFinder.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring::Test {

// Bounds are scaled along with the vertices because hit tests check the bounds first; stale ones
// would reject points that lie inside the triangles.
void ScalePicture(Engine::Vector::VectorPicture& picture, float f) {
    auto scaleRect = [f](Engine::Rect& r) { r = {r.x * f, r.y * f, r.width * f, r.height * f}; };
    scaleRect(picture.canvas);
    for (auto& layer : picture.layers) {
        for (auto& shape : layer.shapes) {
            for (auto& v : shape.vertices)
                v *= f;
            scaleRect(shape.bounds);
        }
    }
}

NumbersData PlaceNumbers(const Engine::Vector::VectorPicture& picture) {
    NumbersData numbers;
    int n = SvgUtils::GetActiveLayersCount(picture.layers);
    std::vector<Engine::Color32> distinct;
    const auto colors = SvgUtils::GetColors32(picture.layers);
    // Takes the first n layers by index, so colourable layers must precede the line art. Entry i
    // of the data then belongs to layer i.
    for (int i = 0; i < n; ++i) {
        const auto& layer = picture.layers[static_cast<std::size_t>(i)];
        auto d = Preprocessing::NewPositionsFinder::FindLayerCenterStraight(layer, i);
        numbers.data.push_back({d.position, d.scale});
        auto c = colors[static_cast<std::size_t>(i)];
        if (std::find(distinct.begin(), distinct.end(), c) == distinct.end())
            distinct.push_back(c);
    }
    // Creates one entry per distinct colour in order of first appearance, the same order as
    // `distinct`, so both can share an index below.
    numbers.info = ColorsInfo::ForCount(static_cast<int>(distinct.size()));
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        // The weighted sum is a brightness from 0 to 255: yellow (255, 255, 0) gives about 226 and
        // gets a black number, while red gives about 76 and doesn't.
        auto c = distinct[i];
        // Light colours get dark numbers.
        numbers.info.colors[i].isBlack = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 186;
    }
    return numbers;
}

// Returns false if the asset can't be saved, and then writes no number file. `error` may be null;
// it is set only on failure.
bool WriteContent(const std::filesystem::path& folder, int collectionId, const std::string& name,
                  const Engine::Vector::VectorPicture& picture, std::string* error) {
    auto dir = folder / std::to_string(collectionId);
    std::filesystem::create_directories(dir);
    std::string e = Engine::Vector::SavePictureAsset(picture, dir / (name + ".asset"));
    if (!e.empty()) {
        if (error)
            *error = e;
        return false;
    }
    Vk::Test::WriteText(dir / (name + ".txt"), NumbersDataToJson(PlaceNumbers(picture)));
    return true;
}

// Scales only canvases wider than 100; smaller ones are taken to be in world units already.
bool WriteShippedPicture(const std::filesystem::path& folder, int collectionId, const std::string& name,
                         std::string* error) {
    auto svg = Vk::Test::SourcePath("assets/pictures/" + std::to_string(collectionId) + "/" + name + ".svg");
    auto imported = Engine::Vector::ImportSvgFile(svg);
    if (!imported.Ok()) {
        if (error)
            *error = imported.error;
        return false;
    }
    // Pictures in SVG user units (about a thousand across) are brought to world units.
    if (imported.picture->canvas.width > 100)
        ScalePicture(*imported.picture, 1.0f / SvgUnitsPerWorldUnit);
    return WriteContent(folder, collectionId, name, *imported.picture, error);
}

}  // namespace Vellumink::Coloring::Test
