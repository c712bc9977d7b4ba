/*
 * Sets up the congratulations: a manager on the tutorial canvas, and two functions that furnish an
 * object with either the text or a burst of stars. The manager receives the functions and the
 * parents for their results, one on the canvas for texts and one in the picture's space for stars.
 * The tutorial canvas has to exist before BuildCongratz runs, and the camera should already be
 * set, as its pointer is copied.
 */
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/surround/RenderLayers.h"
#include "src/tutorial/CongratzManager.h"
#include "src/tutorial/TutorialArt.h"
#include "src/tutorial/TutorialCamera.h"
#include "src/tutorial/scene/TutorialSceneParts.h"

namespace Vellumink::Tutorial::ScenePart {

using namespace Engine;

namespace {

constexpr float TextSeconds = 2.5f;
constexpr float StarsSeconds = 1.2f;
constexpr int StarCount = 7;
constexpr float StarsDepth = -8;

void MakeText(SceneObject& object) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {960, 300};
    // The text must not take touches meant for the picture beneath it.
    object.AddComponent<CanvasGroup>().blocksRaycasts = false;
    auto& label = Ui::Stretch(rect, "Label", {0, 0}, {0, -70});
    auto& text = Ui::AddText(label, "", 92, Color32{236, 122, 62, 255}.ToColor(), TextAlign::MiddleCenter);
    text.raycastTarget = false;
    auto& congratz = object.AddComponent<Congratz>();
    congratz.destroyTime = TextSeconds;
    congratz.text = &text;
}

void MakeStars(SceneObject& object) {
    auto& stars = object.AddComponent<Stars>();
    stars.destroyTime = StarsSeconds;
    for (int i = 0; i < StarCount; ++i) {
        auto& star = object.CreateChild("Star");
        star.SetLayer(Coloring::RenderLayers::SceneOnly);
        auto& sprite = star.AddComponent<SpriteRenderer>();
        auto art = TutorialSprite(TutorialArtKind::Star);
        // Missing art leaves the star without a texture instead of failing.
        sprite.sprite = art ? art->texture : nullptr;
        // Sizes cycle through 0.32, 0.42 and 0.52; star 4 has 4 % 3 = 1 and so gets 0.42.
        float size = 0.32f + 0.1f * static_cast<float>(i % 3);
        sprite.size = {size, size};
        // Spreads the stars evenly round a circle, about 51 degrees apart. The 0.3 turns the whole
        // ring, so star 0 points about 15 degrees above the x axis.
        float angle = 6.2831853f * (static_cast<float>(i) + 0.3f) / StarCount;
        // Directions and stars are filled in step: the same index in both lists means the same
        // star.
        stars.directions.push_back({std::cos(angle), std::sin(angle)});
        stars.stars.push_back(&sprite);
    }
}

}  // namespace

void BuildCongratz(TutorialSceneObjects& s) {
    auto& texts = Ui::Stretch(*s.tutorialCanvas, "Congratulations");
    auto& manager = texts.GetSceneObject().AddComponent<CongratzManager>();
    manager.tutorialCanvas = s.tutorialCanvas->GetComponent<RectTransform>();
    manager.parent = &texts.GetSceneObject();
    manager.congratzTemplate = MakeText;
    manager.starsTemplate = MakeStars;
    // Without a picture there is no parent for the stars, and the manager's starsParent is left
    // unset.
    if (s.coloring.picture) {
        auto& starsParent = s.coloring.picture->GetSceneObject().CreateChild("Stars");
        starsParent.SetLayer(Coloring::RenderLayers::SceneOnly);
        starsParent.GetTransform().SetLocalPosition({0, 0, StarsDepth});
        manager.starsParent = &starsParent;
    }
    manager.tutorialCamera = s.camera;
    s.congratz = &manager;
}

}  // namespace Vellumink::Tutorial::ScenePart
