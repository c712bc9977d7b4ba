#pragma once
// RenderPipeline: one frame's drawing. Every enabled camera of the world, by depth (lower
// first; equal depths in creation order), each into its target texture or its viewport of
// the screen; then the main DrawList2D over the whole screen. Blending is "source over"
// with straight (not premultiplied) alpha.

namespace Engine {

class Camera;
class DrawList2D;
class World;

class RenderPipeline {
public:
    static void RenderFrame(World& world);
    static void RenderCamera(Camera& camera, World& world);
    // Draws a 2-D list over the screen (pixels, origin bottom-left).
    static void DrawScreenList(DrawList2D& list, int screenWidth, int screenHeight);
};

}  // namespace Engine
