#pragma once
// The picture renderer's colour modifier: before it rebuilds its colour data, the renderer
// calls PrepareForRendering on every active modifier attached to it, in the order they were
// attached; a modifier whose colours changed asks for a new render through RequestUpdate.

#include <vector>

#include "engine/core/Event.h"
#include "engine/vector/VectorPicture.h"

namespace Engine::Vector {

class IColorModifier {
public:
    IColorModifier() = default;
    IColorModifier(const IColorModifier&) = delete;
    IColorModifier& operator=(const IColorModifier&) = delete;
    virtual ~IColorModifier() { onModifierDestroyed.Invoke(this); }

    // Sets the fills of `layers` (the renderer's working copy of the picture's layers) before a
    // render. `picture` is the loaded picture; `force` is true when the renderer rebuilds
    // everything (first render, new picture), false for an update request.
    virtual void PrepareForRendering(std::vector<Layer>& layers, const VectorPicture& picture,
                                     bool force) = 0;

    // False skips the modifier (a disabled component).
    virtual bool IsModifierActive() const { return true; }

    // The renderer listens here (with itself as owner) to render again, touching colours only.
    Event<> onUpdateRequested;
    // Raised from the destructor so a renderer drops its pointer to this modifier.
    Event<IColorModifier*> onModifierDestroyed;

protected:
    void RequestUpdate() { onUpdateRequested.Invoke(); }
};

// The fresh by-numbers look for previews: every filled shape of the colourable layers white.
class WhiteRegions : public IColorModifier {
public:
    void PrepareForRendering(std::vector<Layer>& layers, const VectorPicture& picture, bool) override {
        const int n = picture.ColorableLayerCount();
        for (int i = 0; i < n && i < static_cast<int>(layers.size()); ++i) {
            for (auto& shape : layers[static_cast<std::size_t>(i)].shapes) {
                if (shape.fill)
                    shape.fill = Color32{255, 255, 255, 255};
            }
        }
    }
};

}  // namespace Engine::Vector
