#pragma once
// PlaceholderMenu: the menu scene's controller until the real menu arrives. It waits for the
// tags and data documents and the preview updater's first pass, lists every category as a
// card with its count of enabled pictures, then lets the shell show the first scene. A card
// opens the category's first enabled picture through LoadColoring. Returning to it reloads
// the catalogue from the cache, as the menu does.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace Engine

namespace Vellumink::Struct {
struct Category;
}

namespace Vellumink::App {

class PlaceholderMenu : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> header;
    Engine::Ref<Engine::RectTransform> listContent;
    Engine::Ref<Engine::VerticalLayoutGroup> listLayout;
    Engine::Ref<Engine::Text> statusText;

    // One card per category, in catalogue order (what tests read).
    struct CardInfo {
        std::int32_t categoryId = 0;
        std::string title;
        int enabledCount = 0;
        Engine::Ref<Engine::Text> countText;
    };
    const std::vector<CardInfo>& Cards() const { return _cards; }
    bool IsBuilt() const { return _built; }

    void Start() override;
    void OnDestroy() override;

    // The first enabled picture of a category opens.
    void OpenCategory(std::int32_t categoryId);
    void RefreshCounts();

private:
    Engine::Task<> Build();
    void BuildCards();
    void ApplyForm(bool isTablet);

    std::vector<CardInfo> _cards;
    bool _built = false;
    bool _firstPassSeen = false;
    std::uint64_t _resolutionListener = 0;
};

}  // namespace Vellumink::App
