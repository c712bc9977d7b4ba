#pragma once
// RenderDevice: the GL ES 3.0 context and the surface it draws to, a window or an offscreen
// surface. One device is current at a time; GPU objects (meshes, textures, shaders) are made
// on the current device and freed with it. Tests may create and destroy devices freely.

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

enum class SurfaceKind { Window, Offscreen };

struct DeviceOptions {
    int width = 540;
    int height = 960;
    SurfaceKind surface = SurfaceKind::Offscreen;
    std::string title = "Vellumink";
    bool resizable = true;
    bool vsync = true;
    // Multisampled edges of the screen (falls back to 0 when the platform refuses).
    int samples = 4;
};

class RenderDevice {
public:
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Opens a device (SDL2 + GL ES 3.0). Returns null, with the reason in `error`, when the
    // platform cannot give a context.
    static std::unique_ptr<RenderDevice> Create(const DeviceOptions& options, std::string* error = nullptr);

    static RenderDevice* Current();
    // Identifies the current device; 0 when there is none. GPU objects remember the
    // generation they were made in and free their names only in that same device.
    static std::uint64_t CurrentGeneration();

    int Width() const { return _width; }
    int Height() const { return _height; }
    SurfaceKind Surface() const { return _surface; }

    // Shows the drawn frame (swap buffers).
    virtual void Present() = 0;
    // Returns once every GL command given so far is done (benchmarks time whole frames).
    void WaitForGpu();
    // Follows a change of the window's size (in pixels).
    virtual void OnResized(int width, int height);
    // The native window, for the platform's event loop; null when there is none.
    virtual void* NativeWindow() const = 0;
    // Counters of the frame, reset by the render pipeline at the start of each frame.
    struct Stats {
        int drawCalls = 0;
        int bufferUploads = 0;
        std::size_t bytesUploaded = 0;
    };
    Stats& FrameStats() { return _stats; }

protected:
    RenderDevice(int width, int height, SurfaceKind surface);

    int _width;
    int _height;
    SurfaceKind _surface;
    std::uint64_t _generation;
    Stats _stats;

private:
    RenderDevice* _previous = nullptr;
};

}  // namespace Engine
