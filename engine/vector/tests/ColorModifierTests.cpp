/*
 * Checks that a modifier notifies its listeners when an update is requested and again when it is
 * destroyed, using a small modifier that repaints every filled shape in one colour.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/vector/ColorModifier.h"

namespace Engine::Vector {
namespace {

class PaintAll : public IColorModifier {
public:
    Color32 color{9, 9, 9, 255};
    void PrepareForRendering(std::vector<Layer>& layers, const VectorPicture&, bool) override {
        for (auto& l : layers)
            for (auto& s : l.shapes)
                if (s.fill)
                    s.fill = color;
    }
    void Change(Color32 c) {
        color = c;
        RequestUpdate();
    }
};

TEST(ColorModifier, TellsItsListenersAboutUpdatesAndItsEnd) {
    auto m = std::make_unique<PaintAll>();
    int updates = 0;
    IColorModifier* gone = nullptr;
    m->onUpdateRequested.Add([&] { ++updates; });
    m->onModifierDestroyed.Add([&](IColorModifier* which) { gone = which; });
    m->Change({1, 2, 3, 255});
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(m->IsModifierActive());
    // Kept only to compare addresses: after the reset it points at a destroyed object and must not
    // be dereferenced.
    IColorModifier* raw = m.get();
    m.reset();
    EXPECT_EQ(gone, raw);
}

}  // namespace
}  // namespace Engine::Vector
