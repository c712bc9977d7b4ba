#pragma once
// CommonUtils: opening a picture (the one way into the coloring scene), booster stock,
// colour helpers and small geometry.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Vellumink::Utils {

class CommonUtils {
public:
    // The shell's pieces that LoadColoring uses when they exist:
    // hide the shared dialogs, cover the screen and call back once covered, hide the cover.
    struct Transition {
        std::function<void()> hideSharedDialogs;
        std::function<void(std::function<void()> onCovered)> cover;
        std::function<void()> hideCover;
    };
    static Transition& SceneTransition();
    // Raised with (collection name, picture name, type name, place) when a picture is opened.
    static Engine::Event<const std::string&, const std::string&, const std::string&, const std::string&>&
    PictureStarted();

    // Hide the dialogs; once the screen is covered (at once without a cover): look the
    // picture up, write the session's collection id, collection name and picture, report the
    // start, load the coloring scene of the current scene set as the only scene, hide the cover.
    static void LoadColoring(std::int32_t collectionId, const std::string& itemName,
                             const std::string& place);

    // Preference boosterKey := its value (5 when absent) + amount.
    static void AddBoosters(const std::string& boosterKey, int amount);
    static bool EqualsWoAlpha(Engine::Color32 c1, Engine::Color32 c2) {
        return c1.r == c2.r && c1.g == c2.g && c1.b == c2.b;
    }
    // Set one component of a UI rectangle's size, keeping the other (any type with a
    // public Vec2 sizeDelta, such as the UI module's RectTransform).
    template <class RectTransform>
    static void ChangeSizeDeltaX(RectTransform& rect, float x) {
        rect.sizeDelta.x = x;
    }
    template <class RectTransform>
    static void ChangeSizeDeltaY(RectTransform& rect, float y) {
        rect.sizeDelta.y = y;
    }
    static bool IsFreeModeUnlocked();
    // HTML colour, opaque white when the text does not parse.
    static Engine::Color32 ParseHtmlToColor32(const std::string& htmlStr);
    static float CalculateTriangleArea(Engine::Vec2 p1, Engine::Vec2 p2, Engine::Vec2 p3);

    // The element with the largest projected value; the earlier one on ties; the first
    // when no value is above 0. Throws std::invalid_argument("Empty list") on an empty list.
    template <class T, class Projection>
    static const T& FindMaxValue(const std::vector<T>& list, Projection projection) {
        if (list.empty())
            throw std::invalid_argument("Empty list");
        const T* best = &list.front();
        float bestValue = 0.0f;
        for (const T& e : list) {
            float v = static_cast<float>(projection(e));
            if (v > bestValue) {
                bestValue = v;
                best = &e;
            }
        }
        return *best;
    }
};

}  // namespace Vellumink::Utils
