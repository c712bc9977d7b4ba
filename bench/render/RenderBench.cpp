// The picture renderer on a generated 10,000-region mandala (100 rings × 100 sectors):
// a full frame (one draw call), and a colour change of one layer followed by a frame.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Core.h"
#include "engine/render/Render.h"

namespace {

using namespace Engine;

std::shared_ptr<Vector::VectorPicture> Mandala(int rings, int sectors) {
    auto p = std::make_shared<Vector::VectorPicture>();
    p->canvas = {-100, -100, 200, 200};
    const int steps = 4;  // arc segments per region edge
    for (int r = 0; r < rings; ++r) {
        // Radii run from 5 to 100, so with 100 rings each is 0.95 wide and the first goes from 5
        // to 5.95. The outermost ring reaches the edge of the canvas.
        float r0 = 5.0f + 95.0f * static_cast<float>(r) / static_cast<float>(rings);
        float r1 = 5.0f + 95.0f * static_cast<float>(r + 1) / static_cast<float>(rings);
        for (int s = 0; s < sectors; ++s) {
            Vector::Shape shape;
            // Five angles for four segments, each adding an inner and an outer vertex, so even
            // indices are inner and odd ones outer.
            for (int k = 0; k <= steps; ++k) {
                float a = 2 * std::numbers::pi_v<float> *
                          (static_cast<float>(s) + static_cast<float>(k) / steps) /
                          static_cast<float>(sectors);
                shape.vertices.push_back({r0 * std::cos(a), r0 * std::sin(a)});
                shape.vertices.push_back({r1 * std::cos(a), r1 * std::sin(a)});
            }
            for (std::uint32_t k = 0; k < steps; ++k) {
                std::uint32_t i = 2 * k;
                // Two triangles for each segment: the first gives 0, 1, 3 and 0, 3, 2. A region
                // has eight in all.
                shape.indices.insert(shape.indices.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
            }
            // The depth equals the layer's index, so it rises in the order the layers are added.
            shape.depth = static_cast<float>(p->layers.size());
            auto c = static_cast<std::uint8_t>((r * 7 + s * 13) % 256);
            shape.fill = Color32{c, static_cast<std::uint8_t>(255 - c), 128, 255};
            // The square around the whole disc out to r1, which is larger than the sector itself.
            shape.bounds = {-r1, -r1, 2 * r1, 2 * r1};
            p->layers.push_back({"region", {std::move(shape)}, false});
        }
    }
    return p;
}

// Gives one layer a new colour on each update request.
class OneLayer : public Vector::IColorModifier {
public:
    int layer = 0;
    Color32 color{0, 0, 0, 255};
    // Writes only the first shape of the chosen layer. The index is not checked, so Change must be
    // given a layer the picture has.
    void PrepareForRendering(std::vector<Vector::Layer>& layers, const Vector::VectorPicture&,
                             bool) override {
        layers[static_cast<std::size_t>(layer)].shapes[0].fill = color;
    }
    // The values are stored before the update is requested, so the modifier call that follows sees
    // the new ones.
    void Change(int l, Color32 c) {
        layer = l;
        color = c;
        RequestUpdate();
    }
};

// An application with a 512 by 512 device, a camera and the 10,000-layer picture, ready for
// measuring when the constructor returns.
struct Scene {
    Application app;
    std::unique_ptr<RenderDevice> device;
    PictureRenderer* renderer = nullptr;
    OneLayer modifier;

    Scene() {
        DeviceOptions o;
        o.width = 512;
        o.height = 512;
        // The device is created before the renderer gets its picture and before the first frame is
        // drawn.
        device = RenderDevice::Create(o);
        auto& cam = app.GetWorld().CreateObject("Camera");
        cam.GetTransform().SetPosition({0, 0, -30});
        cam.AddComponent<Camera>().orthographicSize = 100;
        renderer = &app.GetWorld().CreateObject("Picture").AddComponent<PictureRenderer>();
        renderer->AddModifier(modifier);
        renderer->SetPicture(Mandala(100, 100));
        // Draws once here, so that first-time work on the full picture stays out of the timed
        // loops.
        Frame();
    }
    // One whole frame: step the application, draw the world, present. The draw counters read after
    // the loops belong to the last such frame.
    void Frame() {
        app.Step(1.0 / 60);
        RenderPipeline::RenderFrame(app.GetWorld());
        device->Present();
    }
};

// CPU time of the calling thread only: Mesa's software rasteriser runs in its own threads,
// and that work is a GPU's on a phone.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_PictureFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        double start = ThreadSeconds();
        scene.Frame();
        // Paired with UseManualTime below, this makes the library use the thread's CPU time
        // instead of its own clock.
        state.SetIterationTime(ThreadSeconds() - start);
    }
    state.counters["draw_calls"] = scene.device->FrameStats().drawCalls;
    state.counters["layers"] = static_cast<double>(scene.renderer->Picture()->layers.size());
}
BENCHMARK(BM_PictureFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ColourChangeOfOneLayerThenFrame(benchmark::State& state) {
    Scene scene;
    int i = 0;
    for (auto _ : state) {
        double start = ThreadSeconds();
        // Walks through all 10,000 layers. The red value wraps at 256, and 10000 % 256 is 16, so
        // layer 0 gets red 0 on pass 0 and 16 on pass 10000: a revisited layer still changes
        // colour.
        scene.modifier.Change(i % 10000, Color32{static_cast<std::uint8_t>(i), 10, 20, 255});
        scene.Frame();
        state.SetIterationTime(ThreadSeconds() - start);
        ++i;
    }
    state.counters["bytes_uploaded"] = static_cast<double>(scene.device->FrameStats().bytesUploaded);
    state.counters["draw_calls"] = scene.device->FrameStats().drawCalls;
}
BENCHMARK(BM_ColourChangeOfOneLayerThenFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The engine's part alone: the modifier call, the colour diff and the upload of one layer.
void BM_ColourChangeOfOneLayerUpload(benchmark::State& state) {
    Scene scene;
    int i = 0;
    for (auto _ : state) {
        scene.modifier.Change(i % 10000, Color32{static_cast<std::uint8_t>(i), 10, 20, 255});
        // Prepare comes before Bind, as in the order listed above. There is no step and no draw in
        // this loop, and the library's own clock is used.
        scene.renderer->Prepare();
        scene.renderer->GetMesh().Bind();
        ++i;
    }
}
BENCHMARK(BM_ColourChangeOfOneLayerUpload)->Unit(benchmark::kMicrosecond);

// The coloring scene's load: 3,000 overlays in one MeshBatch over the picture, 3,000 number
// labels, one overlay value changed per frame.
void BM_OverlaysAndLabelsFrame(benchmark::State& state) {
    Scene scene;
    auto& world = scene.app.GetWorld();
    auto& batch = world.CreateObject("Overlays").AddComponent<MeshBatch>();
    batch.material = std::make_shared<Material>("batch");
    // The property is defined before items are added, and SetItemColor below refers to it by the
    // same name.
    batch.DefineProperty("_Color", 1, 0, 4, Vec4{1});
    for (int i = 0; i < 3000; ++i) {
        // A grid of 60 columns and 50 rows with a spacing of 3. Item 61 is at (-87, -87), and
        // squares 2 wide leave a gap of 1.
        float x = -90.0f + static_cast<float>(i % 60) * 3.0f, y = -90.0f + static_cast<float>(i / 60) * 3.0f;
        Vec3 p[4] = {{x, y, 0}, {x + 2, y, 0}, {x + 2, y + 2, 0}, {x, y + 2, 0}};
        std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
        batch.AddItem(p, {}, idx);
        auto& o = world.CreateObject("Label");
        // The centre of the square, moved to z = -1, which is on the camera's side of the overlays
        // at z = 0.
        o.GetTransform().SetPosition({x + 1, y + 1, -1});
        auto& label = o.AddComponent<TextLabel>();
        label.SetText(std::to_string(i % 40 + 1));
        label.SetBoxSize(1.5f);
    }
    // An untimed frame, so that building the batch and the labels is not measured.
    scene.Frame();
    int i = 0;
    for (auto _ : state) {
        double start = ThreadSeconds();
        // One item changes per pass. As 3000 % 7 is 4, an item gets a different red value when its
        // turn comes again.
        batch.SetItemColor(i % 3000, "_Color", Color{static_cast<float>(i % 7) / 7.0f, 0.5f, 0.5f, 1});
        scene.Frame();
        state.SetIterationTime(ThreadSeconds() - start);
        ++i;
    }
    state.counters["draw_calls"] = scene.device->FrameStats().drawCalls;
}
BENCHMARK(BM_OverlaysAndLabelsFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
