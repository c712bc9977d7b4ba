#pragma once
// The share sheet. On a desktop the shared image and text are written to <data>/shared/.

#include <filesystem>
#include <string>

namespace Engine {

class Application;

class Share {
public:
    explicit Share(Application&) {}
    static Share& Current();

    // Image bytes (PNG unless another file extension is given) and a text; returns the path of
    // the written image (empty on failure).
    std::filesystem::path ShareImage(const std::string& pngBytes, const std::string& text,
                                     const std::string& extension = "png");
    void ShareText(const std::string& text);
    int Count() const { return _count; }

private:
    int _count = 0;
};

}  // namespace Engine
