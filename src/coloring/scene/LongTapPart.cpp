/*
 * Builds the long-tap objects: a ring quad of its own in the world, and a second object that holds
 * the manager and its stopwatch. The manager is handed the ring and the camera, the stopwatch the
 * manager and a callback that passes its reports on to analytics. The camera is taken from s as it
 * is at this moment, so it has to be set before this runs.
 */
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"
#include "src/coloring/LongTapManager.h"
#include "src/coloring/LongtapStopwatch.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/surround/RenderLayers.h"
#include "src/services/AnalyticsManager.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

namespace {

// The long-tap ring: a quad whose material draws "_SliderValue" as a filling ring.
SceneObject& MakeRing(World& world) {
    auto& ring = world.CreateObject("LongTapRing");
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetColors({4, Color32{255, 255, 255, 255}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    auto& r = ring.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    // With no render device no shader is looked up; the plain material still accepts the colour
    // below.
    r.material = RenderDevice::Current() ? std::make_shared<Material>(Shader::Find("longtap_ring"))
                                         : std::make_shared<Material>();
    r.material->SetColor("_Color", Color32{60, 60, 60, 220}.ToColor());
    ring.GetTransform().SetPosition({0, 0, LongTapManager::RingDepth});
    // The quad spans −1 to 1, so a scale of 1.2 makes it 2.4 units across.
    ring.GetTransform().SetLocalScale({1.2f, 1.2f, 1});
    return ring;
}

}  // namespace

void BuildLongTap(World& world, ColoringSceneObjects& s) {
    auto& ring = MakeRing(world);
    ring.SetLayer(RenderLayers::SceneOnly);
    auto& longTapObject = world.CreateObject("LongTap");
    s.longTap = &longTapObject.AddComponent<LongTapManager>();
    s.longTap->longTapTransform = &ring;
    s.longTap->mainCamera = s.camera;
    auto& stopwatch = longTapObject.AddComponent<LongtapStopwatch>();
    stopwatch.longTapManager = s.longTap;
    stopwatch.reportLongTap = [](const std::string& text, double seconds) {
        // Looked up at each report, so a report made while there is no analytics manager is simply
        // dropped.
        if (auto* analytics = Core::AnalyticsManager::Current())
            analytics->LogLongtapUse(text, seconds);
    };
}

}  // namespace Vellumink::Coloring::ScenePart
