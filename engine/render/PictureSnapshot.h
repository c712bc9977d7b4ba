#pragma once
// PictureSnapshot: a picture drawn once, offscreen, into an image of a given size, its
// canvas fitted and centred as an SVG viewer fits the viewBox ("xMidYMid meet"). For the
// asset pipeline's render verb, previews in tools, and comparisons in tests. Uses the
// current device, or opens an offscreen one for the call.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Readback.h"
#include "engine/vector/VectorPicture.h"

namespace Engine {

struct PictureSnapshotOptions {
    Color background = Color::Clear();
    // The by-numbers look: every colourable layer white.
    bool whiteRegions = false;
    // The importer's generated outlines (pictures without line art of their own).
    bool generatedOutlines = false;
    int samples = 4;
};

// Straight-alpha RGBA rows top-down; empty when no device could be had.
PixelImage RenderPictureSnapshot(std::shared_ptr<const Vector::VectorPicture> picture, int width, int height,
                                 const PictureSnapshotOptions& options = {});

}  // namespace Engine
