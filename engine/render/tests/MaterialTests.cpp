/*
 * Checks how a material stores its named properties: typed values written by name come back
 * unchanged, and names that were not set give a default. Materials made from a template are then
 * changed to show that they share no values with it or with each other. A version number has to
 * rise when a property is set.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace Vk::Test {
namespace {

using namespace Engine;

TEST(Material, PropertiesRoundTripByNameAndDefaultWhenUnset) {
    Material m;
    auto tex = std::make_shared<Texture2D>(2, 2);
    m.SetFloat("_DissolveAmount", 0.6f);
    m.SetVector("_TapPosition", {0.25f, 0.75f, 0, 0});
    m.SetColor("_Color", Color{0.1f, 0.2f, 0.3f, 0.4f});
    m.SetTexture("_MainTex", tex);
    EXPECT_FLOAT_EQ(m.GetFloat("_DissolveAmount"), 0.6f);
    EXPECT_EQ(m.GetVector("_TapPosition"), (Vec4{0.25f, 0.75f, 0, 0}));
    EXPECT_EQ(m.GetColor(), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(m.GetTexture("_MainTex"), tex);
    // Unset: zero, white for colours, no texture.
    EXPECT_FLOAT_EQ(m.GetFloat("_Highlight"), 0.0f);
    EXPECT_EQ(m.GetVector("_Nothing"), Vec4{0});
    EXPECT_EQ(m.GetColor("_Tint"), Color::White());
    EXPECT_EQ(m.GetTexture("_Pattern"), nullptr);
    // The read of this name above returned zero but must not have created the property.
    EXPECT_FALSE(m.HasProperty("_Highlight"));
    // Setting again replaces, it does not add.
    m.SetFloat("_DissolveAmount", 1);
    // Four distinct names were set: one float, one vector, one colour and one texture. The second
    // write to the float keeps the count at 4.
    EXPECT_EQ(m.Properties().size(), 4u);
}

TEST(Material, CopyOfATemplateChangesIndependently) {
    Material tpl;
    tpl.SetFloat("_PatternAlpha", 0.5f);
    auto a = Material::Instantiate(tpl);
    auto b = Material::Instantiate(tpl);
    a->SetFloat("_PatternAlpha", 0);
    EXPECT_FLOAT_EQ(a->GetFloat("_PatternAlpha"), 0.0f);
    EXPECT_FLOAT_EQ(b->GetFloat("_PatternAlpha"), 0.5f);
    EXPECT_FLOAT_EQ(tpl.GetFloat("_PatternAlpha"), 0.5f);
}

TEST(Material, VersionGrowsOnEveryChange) {
    Material m;
    auto v = m.Version();
    m.SetFloat("_Highlight", 1);
    // Only growth is checked, not the size of the step.
    EXPECT_GT(m.Version(), v);
}

}  // namespace
}  // namespace Vk::Test
