/*
 * Draws a frame in layers: the enabled cameras by depth, then the main 2-D list on top. DrawCamera
 * does the work for one camera: it binds and clears the target, picks and sorts the visible
 * renderers, sends them through one RenderContext and resolves the target. RenderFrame gathers the
 * renderers once and shares them between its cameras, while RenderCamera gathers its own.
 */
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Gles3.h"
#include "engine/render/LayerCache.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace Engine {

// Draws a list's commands; in DrawList2DGles3.cpp.
void DrawListCommands(const DrawList2D& list, const Mat4& projection);

namespace {

// Alpha has its own source factor so that the target collects coverage. A pixel of alpha 0.5 over
// an empty target leaves 0.5; with GL_SRC_ALPHA for both it would leave 0.25.
void SetDefaultState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void DrawCamera(Camera& camera, const std::vector<Renderer*>& renderers) {
    SetDefaultState();
    if (camera.targetTexture) {
        camera.targetTexture->BindFramebuffer();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    Rect r = camera.PixelRect();
    // Adding 0.5 before the cast rounds to the nearest pixel for positive values: 10.6 becomes 11
    // and 10.4 becomes 10.
    auto x = static_cast<GLint>(r.x + 0.5f), y = static_cast<GLint>(r.y + 0.5f);
    auto w = static_cast<GLsizei>(r.width + 0.5f), h = static_cast<GLsizei>(r.height + 0.5f);
    glViewport(x, y, w, h);
    if (camera.clearFlags == CameraClear::SolidColor) {
        // glClear ignores the viewport but obeys the scissor. Without it, a camera covering part
        // of the screen would wipe what earlier cameras drew elsewhere.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    float camZ = camera.GetTransform().Position().z;
    struct Item {
        Renderer* renderer;
        float z;
        std::size_t order;
    };
    std::vector<Item> items;
    items.reserve(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Renderer* rd = renderers[i];
        if (!rd->IsActiveAndEnabled() || !camera.SeesLayer(rd->GetSceneObject().Layer()))
            continue;
        float z = rd->SortDepth();
        // Depth is measured along world z only: a renderer at z 5 seen from z -10 is at 15. Both
        // clip planes are inclusive.
        float d = z - camZ;
        if (d < camera.nearClipPlane || d > camera.farClipPlane)
            continue;
        items.push_back({rd, z, i});
    }
    // The depth test is off, so this order alone decides what covers what. The sort must be
    // stable, as full ties rely on the order of the incoming list.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z)
            return a.z > b.z;
        return a.renderer->sortingOrder < b.renderer->sortingOrder;
    });
    RenderContext context(&camera, camera.ViewProjection());
    // The longest run of cacheable renderers goes through the camera's texture.
    std::size_t runBegin = 0, runEnd = 0;
    // Parallel to items; 0 marks a renderer that has to be drawn directly, either because its
    // layer is not cached or because it gives no version.
    std::vector<std::uint64_t> versions(items.size(), 0);
    if (camera.cachedLayers != 0) {
        std::size_t begin = 0;
        // Goes one step past the end, where nothing is cacheable, to close a run that reaches the
        // last item. Versions 0, 7, 9, 0, 5 give the runs [1, 3) and [4, 5), and the first is kept
        // as the longer. Only neighbours can share a texture, since an uncached item between them
        // would lose its place in the order.
        for (std::size_t i = 0; i <= items.size(); ++i) {
            bool cacheable = false;
            if (i < items.size()) {
                int layer = items[i].renderer->GetSceneObject().Layer();
                if (layer >= 0 && layer < 32 && (camera.cachedLayers >> layer) & 1u)
                    versions[i] = items[i].renderer->DrawnVersion();
                cacheable = versions[i] != 0;
            }
            if (!cacheable) {
                if (i - begin > runEnd - runBegin) {
                    runBegin = begin;
                    runEnd = i;
                }
                begin = i + 1;
            }
        }
    }
    std::vector<Renderer*> run;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < runBegin || i >= runEnd) {
            items[i].renderer->Render(context);
            continue;
        }
        run.push_back(items[i].renderer);
        // The whole run is drawn at the place of its last member, after the items before it and
        // ahead of those behind it.
        if (i + 1 == runEnd) {
            camera.Cache().Draw(camera, run, std::span(versions).subspan(runBegin, runEnd - runBegin),
                                context);
        }
    }
    // Batched geometry must reach the framebuffer before it is resolved and unbound.
    context.Flush();
    if (camera.targetTexture)
        camera.targetTexture->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<Renderer*> CollectRenderers(World& world) {
    return world.FindObjectsOfType<Renderer>();
}

}  // namespace

// Unlike RenderFrame, this resets no counters and clears only what the camera itself asks for.
void RenderPipeline::RenderCamera(Camera& camera, World& world) {
    if (!RenderDevice::Current())
        return;
    DrawCamera(camera, CollectRenderers(world));
}

void RenderPipeline::RenderFrame(World& world) {
    auto* device = RenderDevice::Current();
    if (!device)
        return;
    device->FrameStats() = {};
    auto cameras = world.FindObjectsOfType<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    bool screenCleared = false;
    std::vector<Renderer*> renderers;
    bool collected = false;
    for (Camera* camera : cameras) {
        if (!camera->IsActiveAndEnabled())
            continue;
        // Done once, ahead of the first screen camera, so later ones draw over earlier ones.
        // Cameras with a target texture do not trigger it.
        if (!camera->targetTexture && !screenCleared) {
            // Whatever no camera covers is black, not last frame's pixels.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, device->Width(), device->Height());
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            screenCleared = true;
        }
        if (!collected) {
            renderers = CollectRenderers(world);
            collected = true;
        }
        DrawCamera(*camera, renderers);
    }
    // No enabled camera drew to the screen, yet the 2-D list still needs a cleared background.
    if (!screenCleared) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, device->Width(), device->Height());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    auto& list = DrawList2D::Main();
    // Listeners add their commands just before drawing; the Clear below keeps them from piling up
    // over frames.
    list.onBuild.Invoke(list);
    DrawScreenList(list, device->Width(), device->Height());
    list.Clear();
}

void RenderPipeline::DrawScreenList(DrawList2D& list, int screenWidth, int screenHeight) {
    if (list.Empty())
        return;
    SetDefaultState();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    // One unit is one pixel: on a 540 by 960 screen, (270, 480) lands in the centre.
    Mat4 projection =
        glm::ortho(0.0f, static_cast<float>(screenWidth), 0.0f, static_cast<float>(screenHeight));
    DrawListCommands(list, projection);
}

}  // namespace Engine
