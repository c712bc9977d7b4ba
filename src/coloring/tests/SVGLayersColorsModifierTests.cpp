/*
 * Tests the component that holds one color per picture layer and writes those colors into the
 * shapes before drawing. InitColors sizes the table from the layers, the setters change entries
 * and raise onUpdateRequested, and PrepareForRendering copies the table into the layers it is
 * given. The fixture counts the requests in renders, so each test can check both the table and how
 * often a redraw was asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "src/coloring/SVGLayersColorsModifier.h"

namespace Vellumink::Coloring {
namespace {

using Engine::Color32;
using Engine::Vector::Layer;

constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

class ModifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        modifier = &app.GetWorld().CreateObject("picture").AddComponent<SVGLayersColorsModifier>();
        // Subscribed before InitColors runs, so a request raised by InitColors would show up in
        // the count.
        modifier->onUpdateRequested.Add([this] { ++renders; });
        layers.resize(3);
        for (auto& l : layers) {
            l.shapes.resize(2);
            l.shapes[0].fill = Color32{1, 1, 1, 255};
            l.shapes[1].fill = Color32{2, 2, 2, 255};
        }
        // One shape is left without a fill, to show later that painting does not give it one.
        layers[2].shapes[1].fill.reset();
        modifier->InitColors(layers);
    }
    std::vector<Color32> Table() const { return modifier->Colors(); }

    Engine::Application app;
    SVGLayersColorsModifier* modifier = nullptr;
    std::vector<Layer> layers;
    int renders = 0;
};

TEST_F(ModifierTest, InitColorsMakesOneWhiteEntryPerLayerWithoutARender) {
    EXPECT_EQ(Table(), (std::vector<Color32>{White, White, White}));
    EXPECT_EQ(renders, 0);
}

TEST_F(ModifierTest, SetCustomColorsCopiesWhatItGetsAndKeepsTheRest) {
    // One color for three layers replaces entry 0 only.
    modifier->SetCustomColors({Red});
    EXPECT_EQ(Table(), (std::vector<Color32>{Red, White, White}));
    EXPECT_EQ(renders, 1);
    modifier->SetCustomColors({Blue, Blue, Blue, Blue, Blue});  // longer: the table keeps its size
    EXPECT_EQ(Table(), (std::vector<Color32>{Blue, Blue, Blue}));
    EXPECT_EQ(renders, 2);
}

TEST_F(ModifierTest, SetColors32AndUpdateNeedsTheExactLengthButAlwaysRenders) {
    // Two colors for three layers are refused as a whole, unlike in SetCustomColors, yet the
    // request is still raised.
    modifier->SetColors32AndUpdate({Red, Red});
    EXPECT_EQ(Table(), (std::vector<Color32>{White, White, White}));
    EXPECT_EQ(renders, 1);
    modifier->SetColors32AndUpdate({Red, Blue, Red});
    EXPECT_EQ(Table(), (std::vector<Color32>{Red, Blue, Red}));
    EXPECT_EQ(renders, 2);
}

TEST_F(ModifierTest, SetColorByIdAndByListRequestARender) {
    modifier->SetColor32AndUpdate(1, Red);
    EXPECT_EQ(modifier->GetColor(1), Red);
    // Ids and colors pair up by position: layer 0 gets Blue and layer 2 gets Red. The whole list
    // costs one request, which makes two with the call above.
    modifier->SetColor32AndUpdate(std::vector<int>{0, 2}, std::vector<Color32>{Blue, Red});
    EXPECT_EQ(Table(), (std::vector<Color32>{Blue, Red, Red}));
    EXPECT_EQ(renders, 2);
    // A layer id outside the table changes nothing and does not crash.
    Engine::LogCapture log;
    modifier->SetColor32AndUpdate(7, Red);
    EXPECT_EQ(Table(), (std::vector<Color32>{Blue, Red, Red}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "layer 7"));
    // Reading outside the table gives white, the same color a fresh entry has.
    EXPECT_EQ(modifier->GetColor(-1), White);
}

TEST_F(ModifierTest, PrepareForRenderingPaintsEveryFilledShapeOfALayer) {
    modifier->SetColors32AndUpdate({Red, Blue, Red});
    Engine::Vector::VectorPicture picture;
    modifier->PrepareForRendering(layers, picture, false);
    // The fills of 1,1,1 and 2,2,2 from SetUp are overwritten in the layers passed in, with the
    // table entry at the layer's own index.
    EXPECT_EQ(layers[0].shapes[0].fill, Red);
    EXPECT_EQ(layers[0].shapes[1].fill, Red);
    EXPECT_EQ(layers[1].shapes[1].fill, Blue);
    EXPECT_EQ(layers[2].shapes[0].fill, Red);
    EXPECT_FALSE(layers[2].shapes[1].fill.has_value());  // no fill stays without one
}

TEST_F(ModifierTest, IsActiveOnlyWhileEnabled) {
    EXPECT_TRUE(modifier->IsModifierActive());
    modifier->SetEnabled(false);
    EXPECT_FALSE(modifier->IsModifierActive());
}

}  // namespace
}  // namespace Vellumink::Coloring
