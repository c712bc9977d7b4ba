#pragma once
// ImportPanel: the user's own picture joining the gallery. Over the menu it shows how an
// import is getting on (the work runs off the frame, so the menu keeps drawing), why a file
// was refused, or — on a desktop, which has no file dialog here — that a file is imported by
// dropping it on the window.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vellumink::UserPictures {
class PictureImporter;
}

namespace Vellumink::Menu {

class ImportPanel : public Engine::Component {
public:
    Engine::Ref<UserPictures::PictureImporter> importer;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::Image> progressFill;
    Engine::Ref<Engine::SceneObject> progressBar;
    Engine::Ref<Engine::SceneObject> okButton;
    Engine::Ref<Engine::SceneObject> panel;  // the whole overlay

    // Whether the gallery is there to take waiting files (none until it is).
    std::function<bool()> ready;
    // A new page was made: the menu lists it and shows it.
    std::function<void(std::int32_t collectionId, const std::string& name)> onImported;

    // The gallery's "Import a picture" entry.
    void OnImportEntryClick();
    void Close();

    void Start() override;
    void Update() override;

private:
    void Show(const std::string& titleText, const std::string& messageText, bool progress);
};

// Builds the panel (hidden) with its importer over the menu.
ImportPanel* BuildImportPanel(Engine::RectTransform& parent);

}  // namespace Vellumink::Menu
