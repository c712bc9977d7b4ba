#pragma once
// The coloring scene as the benchmarks open it: content written into a temporary folder
// (pictures made in code, or the shared benchmark mandalas), an application with an
// offscreen display (or none, for the scene's logic alone) and a data folder of its own.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/ContentStore.h"
#include "engine/core/Application.h"
#include "engine/vector/VectorPicture.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring {
class ColoringByNumbersManager;
class GeneralColoringManager;
}  // namespace Vellumink::Coloring

namespace Vellumink::Coloring::Bench {

// n round regions (24-gons) on a grid in a 10 × 10 canvas, 30 colours.
Engine::Vector::VectorPicture GridPicture(int n);

// The folder the content store reads pictures from (one for the whole run).
const std::filesystem::path& ContentFolder();
// "9/grid_<n>", written on first use.
std::string GridContent(int n);
// "8/mandala_<n>": the shared generator's picture of n regions, imported; empty when the
// shared benchmark inputs (or python3) are not there.
std::string MandalaContent(int n);

struct Scene {
    // Progress and snapshots written on closing go to a folder of the run's own.
    Vk::Test::TempDir data;
    std::unique_ptr<Engine::Application> app;
    std::shared_ptr<void> display;
    std::unique_ptr<Engine::ContentStore> store;
    GeneralColoringManager* controller = nullptr;
    ColoringByNumbersManager* byNumbers = nullptr;

    // Without a display the scene runs its logic only (nothing is drawn).
    bool Open(const std::string& picture, bool withDisplay = true, int width = 540, int height = 960);
    // Scene load → picture and numbers read → model, overlays, labels, strip → first frame.
    bool LoadToFirstFrame();
    // Taps a region of the current colour; false once nothing is left to colour.
    bool TapNextRegion();
    ~Scene();
};

// A scene open on the picture, opened again (untimed) once its picture is finished, so every
// timed frame is a frame of colouring.
struct ColouringRun {
    std::string picture;
    bool withDisplay = true;
    std::unique_ptr<Scene> scene;

    bool Reopen();
    // Taps the next region, first opening the picture again when it is finished.
    bool Tap(benchmark::State& state);
};

// The process's resident and peak resident memory, in MB.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace Vellumink::Coloring::Bench
