// UI costs on one core: laying out and drawing a screen of 500 widgets (a grid of cells with
// an image and a text each), and scrolling a virtualised list of 10,000 items.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/DrawList2DPainter.h"
#include "engine/ui/Ui.h"

using namespace Engine;

namespace {

// Counts what would be drawn; the draw list's own cost is the renderer's benchmark.
struct CountingPainter : UiPainter {
    int quads = 0, texts = 0;
    void Quad(const Rect&, const Texture2D*, const Rect&, Color) override { ++quads; }
    void Quad(const Vec2[4], const Texture2D*, const Rect&, Color) override { ++quads; }
    void NineSlice(const Rect&, const Texture2D*, const Rect&, SliceBorder, float, Color, bool) override {
        // Counted as a 3 by 3 grid whatever the flags say, so the total depends only on how many
        // slices are asked for.
        quads += 9;
    }
    void Text(const Rect&, std::string_view, const TextStyle&) override { ++texts; }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
};

// Builds the 500-widget screen that both drawing benchmarks share. The app is declared before the
// input system because input takes it in its constructor, and members are destroyed in reverse
// order. The build scope closes when the constructor ends, so the tree is complete before a caller
// runs the first Step.
struct Screen500 {
    Application app;
    InputSystem input{app, {1080, 1920}};
    SceneObject* canvas = nullptr;

    Screen500() {
        Screen::SetSize(1080, 1920);
        World::BuildScope scope(app.GetWorld());
        canvas = &app.GetWorld().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
        auto& gridObject = canvas->CreateChild("Grid");
        auto& grid = gridObject.AddComponent<RectTransform>();
        grid.Stretch();
        auto& layout = gridObject.AddComponent<GridLayoutGroup>();
        // Five columns fill the width exactly: 5 * 200 for cells, 4 * 10 for gaps and 2 * 20 for
        // padding make 1080. The 250 cells need 50 rows, or 5000 + 490 + 40 = 5530 units, so most
        // rows lie below the 1920 high canvas.
        layout.cellSize = {200, 100};
        layout.spacing = {10, 10};
        layout.padding = {20, 20, 20, 20};
        layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        layout.constraintCount = 5;
        auto sprite = std::make_shared<Sprite>();
        sprite->border = {16, 16, 16, 16};
        for (int i = 0; i < 250; ++i) {
            auto& cell = gridObject.CreateChild("Cell");
            cell.AddComponent<RectTransform>();
            auto& img = cell.AddComponent<Image>();
            img.sprite = sprite;
            img.type = Image::Type::Sliced;
            auto& label = cell.CreateChild("Label");
            label.AddComponent<RectTransform>().Stretch();
            auto& text = label.AddComponent<Text>();
            text.text = "Cell " + std::to_string(i);
            text.fontSize = 30;
        }
    }
};

void BM_LayoutAndDraw500Widgets(benchmark::State& state) {
    Screen500 screen;
    // One frame runs before the timed loop, so the work of a first frame stays out of the result.
    screen.app.Step(1.0 / 60.0);
    CountingPainter painter;
    for (auto _ : state) {
        // Starting from zero makes the counters after the loop describe a single draw, not the sum
        // over all passes.
        painter = {};
        Canvas::DrawAll(painter);
        benchmark::DoNotOptimize(painter.quads);
    }
    state.counters["quads"] = painter.quads;
    state.counters["texts"] = painter.texts;
}
BENCHMARK(BM_LayoutAndDraw500Widgets)->Unit(benchmark::kMicrosecond);

// The same screen into the renderer's real 2-D draw list (glyph quads from the font, nine
// slices), with text measured by the font: everything the CPU does for the UI in a frame.
void BM_LayoutAndDraw500WidgetsIntoTheDrawList(benchmark::State& state) {
    Screen500 screen;
    // Installed before the first Step, so that frame already runs with the drawing hook in place.
    // The handle is kept to remove it after the loop.
    auto hook = InstallUiDrawing();
    screen.app.Step(1.0 / 60.0);
    DrawList2D list;
    for (auto _ : state) {
        // Without this the list would grow with each pass, and both the time and the vertex
        // counter would depend on the number of iterations.
        list.Clear();
        DrawList2DPainter painter(list);
        Canvas::DrawAll(painter);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
    RemoveUiDrawing(hook);
}
BENCHMARK(BM_LayoutAndDraw500WidgetsIntoTheDrawList)->Unit(benchmark::kMicrosecond);

void BM_ScrollVirtualisedList10000(benchmark::State& state) {
    Application app;
    InputSystem input(app, {540, 960});
    Screen::SetSize(540, 960);
    ListView* list = nullptr;
    {
        World::BuildScope scope(app.GetWorld());
        auto& canvas = app.GetWorld().CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& view = canvas.CreateChild("List");
        view.AddComponent<RectTransform>().Stretch();
        view.AddComponent<Image>();
        list = &view.AddComponent<ListView>();
        // Heights cycle through 120, 160, 200 and 240, so an item's place can't be found by
        // multiplying its index by one size. The average is 180, which makes 10,000 items
        // 1,800,000 units high, with five or six in a 960 high view.
        list->itemSize = [](int i) { return 120.0f + 40.0f * (i % 4); };
        list->itemTemplate = [](SceneObject& o) {
            o.AddComponent<RectTransform>();
            o.AddComponent<Image>();
            auto& t = o.CreateChild("Label");
            t.AddComponent<RectTransform>().Stretch();
            t.AddComponent<Text>();
        };
        // Relies on the template above making the label its first child. The text is set from
        // itemIndex on each bind, because a holder can be handed another item.
        list->onBind = [](ListViewHolder& h) {
            h.root->Child(0).GetComponent<Text>()->text = "Item " + std::to_string(h.itemIndex);
        };
    }
    app.Step(1.0 / 60.0);
    list->ResetItems(10000);
    double p = 1;
    // The minimum starts far above any possible holder count, so the first pass replaces it.
    int most = 0, least = 1 << 30;
    for (auto _ : state) {
        // A step is 1/2000 of the scroll range, about 900 units here and so nearly a full view,
        // which means most visible items change on each pass. When p falls below 0 it jumps back
        // to 1, which also times a leap across the whole list.
        p -= 0.0005;
        if (p < 0)
            p = 1;
        list->SetNormalizedPosition(p);
        most = std::max(most, list->LiveHolderCount());
        least = std::min(least, list->LiveHolderCount());
    }
    state.counters["live_holders_max"] = most;
    state.counters["live_holders_min"] = least;
    state.counters["holders_created"] = list->HoldersCreated();
}
BENCHMARK(BM_ScrollVirtualisedList10000)->Unit(benchmark::kMicrosecond);

}  // namespace
