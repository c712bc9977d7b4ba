#pragma once
// Screen: the size in pixels of the window or offscreen surface the app draws to. The
// display sets it when it opens and when the window is resized; tests may set it directly.

namespace Engine {

class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }

private:
    static inline int _width = 540;
    static inline int _height = 960;
};

}  // namespace Engine
