/*
 * Composes SVG markup for each kind of picture and hands it to the sprite helpers. SourceOf holds
 * both the design size and the shapes: the aspect query reads the size from it and rendering reads
 * both, so layouts and sprites agree. Shapes are painted in string order, later ones over earlier
 * ones.
 */
#include "src/tutorial/TutorialArt.h"

#include <string>

#include "src/ui/Icons.h"

namespace Vellumink::Tutorial {

namespace {

constexpr const char* Skin = "#fde1c4";
constexpr const char* Ink = "#3b3a45";
constexpr const char* Sleeve = "#7a93ec";

// A rounded rectangle with an ink rim: the rim first, the fill inset by 4 over it.
std::string Part(float x, float y, float w, float h, float r, const char* fill,
                 const std::string& transform = "") {
    auto num = [](float v) { return std::to_string(v); };
    std::string t = transform.empty() ? "" : " transform=\"" + transform + "\"";
    // The rim grows the box by 4 on each side, so the size gains 8 and the corner radius 4: a part
    // at (43, 6) of 18 × 84 with radius 9 gets a rim at (39, 2) of 26 × 92 with radius 13. Both
    // rectangles take the same transform, so they turn together.
    return "<rect x=\"" + num(x - 4) + "\" y=\"" + num(y - 4) + "\" width=\"" + num(w + 8) + "\" height=\"" +
           num(h + 8) + "\" rx=\"" + num(r + 4) + "\" fill=\"" + Ink + "\"" + t + "/>" + "<rect x=\"" +
           num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\" rx=\"" +
           num(r) + "\" fill=\"" + fill + "\"" + t + "/>";
}

struct Source {
    int width, height;
    std::string body;
};

Source SourceOf(TutorialArtKind kind) {
    switch (kind) {
        // PointingFingertip follows from this drawing: 52 / 120 ≈ 0.43 across and 1 - 6 / 160 ≈
        // 0.96 up. Moving the index finger means changing that constant too.
        case TutorialArtKind::PointingHand:
            // 120 × 160: the sleeve, the palm, the thumb, three folded fingers, the index finger
            // on top; its tip at (52, 6).
            return {120, 160,
                    Part(36, 130, 56, 26, 6, Sleeve) + Part(30, 66, 66, 70, 22, Skin) +
                        Part(10, 80, 24, 44, 12, Skin, "rotate(-28 22 102)") + Part(60, 56, 18, 34, 9, Skin) +
                        Part(76, 62, 16, 30, 8, Skin) + Part(90, 70, 12, 26, 6, Skin) +
                        Part(43, 6, 18, 84, 9, Skin)};
        // Each spread finger turns about a point near its lower end, so its base stays on the
        // palm: the index finger pivots at (89, 94), the middle of its bottom edge.
        case TutorialArtKind::PinchHand:
            // 160 × 160: thumb and index finger spread in a V above the palm.
            return {160, 160,
                    Part(56, 132, 56, 24, 6, Sleeve) + Part(48, 70, 70, 66, 22, Skin) +
                        Part(30, 28, 20, 70, 10, Skin, "rotate(-38 40 96)") + Part(98, 64, 16, 30, 8, Skin) +
                        Part(110, 74, 12, 26, 6, Skin) + Part(80, 10, 18, 84, 9, Skin, "rotate(24 89 94)")};
        // The even-odd rule leaves the path's inner circle unfilled, which makes a ring 30 - 24 =
        // 6 units wide.
        case TutorialArtKind::Touch:
            // A ring round a faint disc: where a finger touches.
            return {64, 64,
                    "<circle cx=\"32\" cy=\"32\" r=\"23\" fill=\"#ffffff\" fill-opacity=\"0.25\"/>"
                    "<path fill-rule=\"evenodd\" fill=\"#ffffff\" d=\"M2 32 A30 30 0 1 0 62 32 A30 30 0 1 0 "
                    "2 32 Z "
                    "M8 32 A24 24 0 1 0 56 32 A24 24 0 1 0 8 32 Z\"/>"};
        case TutorialArtKind::Disc:
            return {64, 64, "<circle cx=\"32\" cy=\"32\" r=\"31\" fill=\"#ffffff\"/>"};
        case TutorialArtKind::Star:
            return {
                64, 64,
                "<path d=\"M32 2 L40 23 L62 24 L45 38 L51 60 L32 47 L13 60 L19 38 L2 24 L24 23 Z\" "
                "fill=\"#ffc93c\"/><path d=\"M32 14 L36 26 L48 27 L39 34 L42 46 L32 39 L22 46 L25 34 L16 27 "
                "L28 26 Z\" fill=\"#ffe48a\"/>"};
        case TutorialArtKind::Back:
            return {96, 96, "<path d=\"M58 14 L70 26 L48 48 L70 70 L58 82 L24 48 Z\" fill=\"#ffffff\"/>"};
    }
    // Reached only by a value outside the enumeration: no shapes, and an aspect of 1.
    return {64, 64, ""};
}

std::shared_ptr<Engine::Sprite> Render(TutorialArtKind kind) {
    Source source = SourceOf(kind);
    // The viewBox keeps the shapes in design units whatever the sprite's size.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      std::to_string(source.width) + " " + std::to_string(source.height) + "\">" +
                      source.body + "</svg>";
    // Three pixels per design unit: sharp at tablet sizes.
    return Common::SvgSprite(svg, source.width * 3, source.height * 3, "Tutorial art");
}

}  // namespace

float TutorialArtAspect(TutorialArtKind kind) {
    Source s = SourceOf(kind);
    return static_cast<float>(s.width) / static_cast<float>(s.height);
}

std::shared_ptr<Engine::Sprite> TutorialSprite(TutorialArtKind kind) {
    // The enumerator's number keeps the keys of the kinds apart, for example "tutorial/4" for the
    // star.
    return Common::DeviceSprite("tutorial/" + std::to_string(static_cast<int>(kind)),
                                [kind] { return Render(kind); });
}

}  // namespace Vellumink::Tutorial
