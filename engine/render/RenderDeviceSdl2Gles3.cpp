// The device on SDL2: a window or SDL's offscreen video driver (EGL on Mesa), GL ES 3.0.
#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Gles3.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

namespace {

class Sdl2Gles3Device final : public RenderDevice {
public:
    Sdl2Gles3Device(int w, int h, SurfaceKind s, SDL_Window* window, SDL_GLContext context)
        : RenderDevice(w, h, s), _window(window), _context(context) {}

    ~Sdl2Gles3Device() override {
        if (_inFlight)
            glDeleteSync(_inFlight);
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Nothing else bounds how far the CPU runs ahead of the GL work: an offscreen surface
    // (or a swap interval of 0) returns at once, and the driver's queue, with the memory of
    // every frame in it, grows without limit. Each frame waits for the one before it.
    void Present() override {
        SDL_GL_SwapWindow(_window);
        if (_inFlight) {
            glClientWaitSync(_inFlight, GL_SYNC_FLUSH_COMMANDS_BIT, FrameWaitLimit);
            glDeleteSync(_inFlight);
        }
        _inFlight = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    void* NativeWindow() const override { return _window; }

private:
    static constexpr GLuint64 FrameWaitLimit = 1'000'000'000;  // ns
    SDL_Window* _window;
    SDL_GLContext _context;
    GLsync _inFlight = nullptr;
};

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::Create(const DeviceOptions& options, std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<RenderDevice> {
        std::string message = what + ": " + SDL_GetError();
        Log::Error("Render device - {}", message);
        if (error)
            *error = message;
        return nullptr;
    };
    if (options.surface == SurfaceKind::Offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The screen saver stays the system's until the app asks otherwise (SDL would stop it).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail("SDL video init failed");
    // Video and the GL library stay loaded for the whole run once opened: tests open many
    // devices, and unloading the driver each time would also unmap it, leaving its own
    // allocations unnamed in leak reports (and so not suppressible).
    static bool keptLoaded = false;
    if (!keptLoaded) {
        keptLoaded = true;
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_LoadLibrary(nullptr);
    }
    if (options.surface == SurfaceKind::Window) {
        // Without a display SDL falls back to drivers that show nothing; a window nobody can
        // see or close would run forever.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "offscreen" || driver == "dummy") {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_SetError("no display to open a window on (video driver '%s'); use --headless",
                         driver.c_str());
            return fail("cannot open a window");
        }
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.surface == SurfaceKind::Window) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.resizable)
            flags |= SDL_WINDOW_RESIZABLE;
    } else {
        flags |= SDL_WINDOW_HIDDEN;
    }
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    for (int samples : {options.samples, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
        if (window)
            context = SDL_GL_CreateContext(window);
        if (context)
            break;
        if (window)
            SDL_DestroyWindow(window);
        window = nullptr;
        if (samples <= 1)
            break;
    }
    if (!window || !context) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("cannot open a window with a GL ES 3.0 context");
    }
    SDL_GL_MakeCurrent(window, context);
    if (options.surface == SurfaceKind::Window)
        SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    int w = options.width, h = options.height;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return std::make_unique<Sdl2Gles3Device>(w, h, options.surface, window, context);
}

}  // namespace Engine

// Mesa's software driver keeps a few allocations of its own after a context is gone; they
// are not ours to free, so sanitizer builds are told to ignore them.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libEGL_mesa.so\n";
}
