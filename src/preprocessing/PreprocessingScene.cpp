/*
 * Turns a picture argument into a setup and builds the preprocessing tool's scene from it.
 * PreparePreprocessing checks the source, loads the picture and settles the output names;
 * SetPreprocessingSetup stores the result, and BuildPreprocessingScene reads it, so the setup has
 * to be stored before the scene is built. The builder takes the camera, canvas, palette and
 * surround from the coloring scene's parts, adds the tool panel, and then connects the controls to
 * the managers. Without a setup the scene is still built, but shows an error status instead of a
 * picture.
 */
#include "src/preprocessing/PreprocessingScene.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>

#include "engine/content/ContentStore.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/services/Localization.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSkin.h"
#include "engine/vector/PictureAsset.h"
#include "engine/vector/SvgImporter.h"
#include "src/base/HtmlColor.h"
#include "src/base/SafeName.h"
#include "src/boosters/SearchBoosterButton.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/NumbersManager.h"
#include "src/coloring/SVGLayersColorsModifier.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/scene/FrameWidgets.h"
#include "src/coloring/surround/RenderLayers.h"
#include "src/coloring/surround/SurroundScene.h"
#include "src/coloring/ui/ByNumbersUiManager.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/core/CatalogueFiles.h"
#include "src/preprocessing/ChangePaletteColorManager.h"
#include "src/preprocessing/NumbersSwapManager.h"
#include "src/preprocessing/PreprocessingItemsData.h"
#include "src/preprocessing/PreprocessingManager.h"
#include "src/preprocessing/PreprocessingPreviewManager.h"
#include "src/preprocessing/PreprocessingSurroundManager.h"
#include "src/struct/CatalogueDocuments.h"

namespace Vellumink::Preprocessing {

using namespace Engine;
namespace Parts = Coloring::ScenePart;
namespace Colors = Coloring::ScenePart::FrameColors;
namespace fs = std::filesystem;

namespace {

// The one setup of the process, empty until SetPreprocessingSetup fills it. Being local to the
// function, it is constructed on first use and does not depend on the order of static
// initialisation.
std::optional<PreprocessingSetup>& TheSetup() {
    static std::optional<PreprocessingSetup> setup;
    return setup;
}

struct PreprocessingContent {
    explicit PreprocessingContent(Application&) : store(ContentStoreSettings::Default("")) {}
    ContentStore store;
};

// True for one to nine decimal digits. The length limit lets callers pass the text to std::stoi
// without a range check: the largest value, 999999999, fits a 32-bit int. A sign, a space or an
// empty text gives false.
bool AllDigits(const std::string& text) {
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text) {
        // std::isdigit is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// The collection's name in the shipped tags document ("Birds"); "Pictures" when it has none.
std::string CollectionWords(int collectionId) {
    // A file that cannot be read, a document that does not parse, and a matching tag with an empty
    // English name all fall through to the default, so the lookup never stops the tool from
    // opening.
    if (auto text = Files::ReadText(Core::CatalogueFiles::Shipped("my_tags"))) {
        if (auto tags = Struct::ReadTagsDocument(text.value, "my_tags")) {
            for (const auto& tag : tags.value.tag) {
                if (tag.categoryId == collectionId && !tag.en.empty())
                    return tag.en;
            }
        }
    }
    return "Pictures";
}

std::string Tr(const char* key) {
    return Localization::Current().Get(key);
}

// ---- The panel's pieces ----

constexpr float RowHeight = 92;
// Panel sizes are in canvas units. The rows are 1080 - 2 * 28 = 1024 wide.
constexpr float PanelPadding = 28;
// The rows' width on a phone's canvas (1080 wide); a wider canvas centres them.
constexpr float RowWidth = Parts::ReferenceWidth - 2 * PanelPadding;
constexpr float TitleHeight = 72;
// Has to match the number of Row calls in BuildPanel, since the panel's height is computed from
// it.
constexpr int Rows = 5;
constexpr float RowSpacing = 14;
// 2 * 28 + 72 + 5 * (92 + 14) = 658. Inside the padding that leaves 602, which the title, the five
// rows and the five gaps between them fill exactly: 72 + 460 + 70.
constexpr float PanelHeight = 2 * PanelPadding + TitleHeight + Rows * (RowHeight + RowSpacing);

// Children are laid out from the left with gaps of 14, so their widths plus the gaps have to stay
// within RowWidth. The fullest row, Preview, takes 300 + 6 * 76 + 150 + 7 * 14 = 1004 of the 1024.
RectTransform& Row(RectTransform& panel, const char* name) {
    auto& row = Ui::Node(panel, name);
    row.sizeDelta = {RowWidth, RowHeight};
    Ui::Stack(row, Ui::Direction::Horizontal, 14, {}, TextAlign::MiddleLeft);
    return row;
}

void RowLabel(RectTransform& row, const std::string& text, float width) {
    auto& rt = Ui::Node(row, "Label");
    rt.sizeDelta = {width, RowHeight};
    Ui::AddText(rt, text, 34, Colors::InkSoft, TextAlign::MiddleLeft).raycastTarget = false;
}

// Builds the background, the input component and its two labels, then hands the labels to the
// input as its text and its placeholder. The hint is only the placeholder, so the field itself
// starts empty.
InputField& Field(RectTransform& row, const char* name, float width, const std::string& hint) {
    auto& rt = Ui::Node(row, name);
    rt.sizeDelta = {width, 76};
    Ui::AddImage(rt, Colors::Track, UiSkin::Default().rounded, 2.5f);
    auto& input = rt.GetSceneObject().AddComponent<InputField>();
    auto& text = Ui::Label(rt, "Text", "", 38, Colors::Ink);
    auto& placeholder = Ui::Label(rt, "Placeholder", hint, 34, Color{0.451f, 0.416f, 0.510f, 0.55f});
    input.textComponent.Reset(&text);
    input.placeholder.Reset(&placeholder);
    // Nine characters keep a typed decimal number within a 32-bit int. The backdrop field replaces
    // this limit with its own.
    input.characterLimit = 9;
    return input;
}

// The face of the panel's plain buttons: a light tint of the accent on the white panel.
constexpr Color SoftFace{0.925f, 0.914f, 0.988f, 1};

// The label child has to keep the name "Text": ShowState looks it up by that name to recolour it.
// The label ignores raycasts so that a press on the words lands on the button's face.
Button& TextButton(RectTransform& row, const char* name, const std::string& text, float width,
                   Color face = SoftFace, Color ink = Colors::Accent) {
    auto& rt = Ui::Node(row, name);
    rt.sizeDelta = {width, 76};
    Ui::AddImage(rt, face, UiSkin::Default().rounded, 2.5f);
    Ui::Label(rt, "Text", text, 34, ink).raycastTarget = false;
    auto& button = Ui::AddButton(rt);
    return button;
}

// A button that acts while held (the preview's framing).
PreprocessingPreviewButton& HoldButton(RectTransform& row, const char* name, const char* glyph) {
    auto& rt = Ui::Node(row, name);
    rt.sizeDelta = {76, 76};
    Ui::AddImage(rt, SoftFace, UiSkin::Default().circle);
    Ui::Label(rt, "Glyph", glyph, 40, Colors::Accent).raycastTarget = false;
    Ui::AddButton(rt);  // the pressed tint
    return rt.GetSceneObject().AddComponent<PreprocessingPreviewButton>();
}

// A pill that shows whether its setting is on.
void ShowState(Button& button, bool on) {
    if (auto* image = button.GetComponent<Image>())
        image->color = on ? Colors::Accent : SoftFace;
    auto* object = button.GetSceneObject().FindChild("Text");
    if (auto* text = object ? object->GetComponent<Text>() : nullptr)
        text->color = on ? Color::White() : Colors::Accent;
}

// The preview's square on the tool's view: four thin edges of a unit square, scaled by the
// preview manager to the camera's size; for the scene camera only.
SceneObject& BuildCropFrame(World& world) {
    auto& frame = world.CreateObject("PreviewCrop");
    frame.SetLayer(Coloring::RenderLayers::SceneOnly);
    // With no render device the material is made without naming a shader, so the scene can also be
    // built where nothing is drawn.
    auto material =
        RenderDevice::Current() ? std::make_shared<Material>("unlit") : std::make_shared<Material>();
    material->SetColor("_Color", Color{0.937f, 0.424f, 0.396f, 0.95f});
    auto mesh = Coloring::UnitQuad();
    // The edge thickness as a fraction of the square's side. It scales with the frame: at a
    // preview size of 5 the side is 10 and the edges are 0.06 thick.
    constexpr float T = 0.006f;
    const struct {
        const char* name;
        Vec3 position;
        Vec3 scale;
    } edges[] = {{"Top", {0, 0.5f, 0}, {1 + T, T, 1}},
                 {"Bottom", {0, -0.5f, 0}, {1 + T, T, 1}},
                 {"Left", {-0.5f, 0, 0}, {T, 1 + T, 1}},
                 {"Right", {0.5f, 0, 0}, {T, 1 + T, 1}}};
    for (const auto& e : edges) {
        auto& edge = frame.CreateChild(e.name);
        // The edges are the objects that carry the renderers, so the layer is set on each of them
        // and not just on the parent.
        edge.SetLayer(Coloring::RenderLayers::SceneOnly);
        edge.GetTransform().SetLocalPosition(e.position);
        edge.GetTransform().SetLocalScale(e.scale);
        auto& renderer = edge.AddComponent<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.material = material;
    }
    return frame;
}

void BuildPicture(World& world, Coloring::ColoringSceneObjects& s, PreprocessingSceneObjects& p) {
    auto& pictureObject = world.CreateObject("Picture");
    s.picture = &pictureObject.AddComponent<PictureRenderer>();
    // The line art is drawn by a separate renderer, which BuildPreprocessingScene fills from the
    // picture's remaining layers.
    s.picture->drawGeneratedOutlines = false;
    pictureObject.AddComponent<Coloring::SVGLayersColorsModifier>();
    p.manager = &pictureObject.AddComponent<PreprocessingManager>();
}

// Fills in the control pointers of p that Connect later uses without null checks, so it has to run
// first. A null setup only shortens the title. The panel is pinned to the canvas's top edge and
// spans its full width, with a fixed height.
void BuildPanel(PreprocessingSceneObjects& p, const PreprocessingSetup* setup) {
    auto& s = p.coloring;
    auto& panel = Ui::Rect(*s.canvas, "Tools", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, PanelHeight});
    Ui::AddImage(panel, Color::White());  // takes touches: nothing under the panel reaches the picture
    auto& edge = Ui::Rect(panel, "Edge", {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 3});
    Ui::AddImage(edge, Color32{226, 223, 236, 255}.ToColor()).raycastTarget = false;
    // The rows live in a child inset by the padding, so the panel's own image and its bottom edge
    // line still reach the full width.
    auto& rows = Ui::Stretch(panel, "Rows", {PanelPadding, PanelPadding}, {PanelPadding, PanelPadding});
    Ui::Stack(rows, Ui::Direction::Vertical, RowSpacing, {}, TextAlign::UpperCenter);
    s.ui->topPanel.Reset(&panel);

    auto& title = Ui::Node(rows, "Title");
    title.sizeDelta = {RowWidth, TitleHeight};
    // The title line is split at 62 percent: the name takes the left part and the status text the
    // rest.
    auto& titleText = Ui::Rect(title, "Name", {0, 0}, {0.62f, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    std::string name =
        setup ? fmt::format("{} · {}/{}", Tr("Preprocessing/Title"), setup->collectionId, setup->assetName)
              : Tr("Preprocessing/Title");
    Ui::AddText(titleText, name, 44, Colors::Ink, TextAlign::MiddleLeft).raycastTarget = false;
    auto& statusRect = Ui::Rect(title, "Status", {0.62f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0});
    p.status = &Ui::AddText(statusRect, "", 30, Colors::InkSoft, TextAlign::MiddleRight);
    p.status->raycastTarget = false;

    auto& swapRow = Row(rows, "Swap");
    RowLabel(swapRow, Tr("Preprocessing/MoveColour"), 300);
    p.from = &Field(swapRow, "From", 130, "3");
    RowLabel(swapRow, Tr("Preprocessing/To"), 60);
    p.to = &Field(swapRow, "To", 130, "1");
    p.swapButton = &TextButton(swapRow, "Move", Tr("Preprocessing/Move"), 200);

    auto& darkRow = Row(rows, "Dark");
    RowLabel(darkRow, Tr("Preprocessing/DarkNumber"), 300);
    p.darkNumber = &Field(darkRow, "Number", 130, "1");
    p.darkButton = &TextButton(darkRow, "Switch", Tr("Preprocessing/Switch"), 200);

    auto& viewRow = Row(rows, "View");
    RowLabel(viewRow, Tr("Preprocessing/Highlight"), 300);
    p.randomButton = &TextButton(viewRow, "Random", Tr("Preprocessing/Random"), 250);
    p.frontButton = &TextButton(viewRow, "Overlays", Tr("Preprocessing/Overlays"), 250);

    auto& previewRow = Row(rows, "Preview");
    RowLabel(previewRow, Tr("Preprocessing/Preview"), 300);
    p.left = &HoldButton(previewRow, "Left", "\u2190");
    p.right = &HoldButton(previewRow, "Right", "\u2192");
    p.up = &HoldButton(previewRow, "Up", "\u2191");
    p.down = &HoldButton(previewRow, "Down", "\u2193");
    p.zoomIn = &HoldButton(previewRow, "ZoomIn", "+");
    p.zoomOut = &HoldButton(previewRow, "ZoomOut", "\u2212");
    p.resetButton = &TextButton(previewRow, "Reset", Tr("Preprocessing/Reset"), 150);

    auto& entryRow = Row(rows, "Entry");
    RowLabel(entryRow, Tr("Preprocessing/Backdrop"), 300);
    p.backColor = &Field(entryRow, "Colour", 250, "#FFFFFF");
    // Room for '#' and six hexadecimal digits, in place of the limit of nine that Field sets.
    p.backColor->characterLimit = 7;
    p.saveButton =
        &TextButton(entryRow, "Save", Tr("Preprocessing/Save"), 250, Colors::Accent, Color::White());
}

// Joins the parts in two steps. First the managers get references to each other and to the scene's
// objects; then the panel's controls get callbacks. The callbacks capture Refs by value and test
// them before use, and none captures p, which is a local object of the scene builder and may be
// gone when a callback runs.
void Connect(PreprocessingSceneObjects& p) {
    auto& s = p.coloring;
    auto* m = p.manager;
    m->uiManager = s.byNumbersUi;
    m->generalUiManager = s.ui;
    m->frontMeshesManager = s.overlays;
    m->numbersManager = s.numbers;
    m->surroundManager = p.surround;
    m->touchCamera = s.touchCamera;
    m->previewManager = p.preview;
    m->swapManager = p.swap;
    m->changeManager = p.change;
    p.items->manager = m;
    p.surround->manager = m;
    p.preview->manager = m;
    p.preview->leftMoveCamButton = p.left;
    p.preview->rightMoveCamButton = p.right;
    p.preview->upMoveCamButton = p.up;
    p.preview->downMoveCamButton = p.down;
    p.preview->zoomCamButton = p.zoomIn;
    p.preview->zoomOutCamButton = p.zoomOut;

    Ref<NumbersSwapManager> swap = p.swap;
    Ref<ChangePaletteColorManager> change = p.change;
    Ref<PreprocessingManager> manager = m;
    Ref<PreprocessingSurroundManager> surround = p.surround;
    Ref<PreprocessingPreviewManager> preview = p.preview;
    Ref<Text> status = p.status;
    // Writes the panel's status text; an empty text clears it. The callbacks below take their own
    // copy.
    auto say = [status](const std::string& text) {
        if (status)
            status->text = text;
    };
    // Typed text is passed on as it is, at every change. The click handlers take no arguments, so
    // the swap and dark-number managers work from the strings stored here.
    p.from->onValueChanged.Add([swap](const std::string& t) {
        if (swap)
            swap->from = t;
    });
    p.to->onValueChanged.Add([swap](const std::string& t) {
        if (swap)
            swap->to = t;
    });
    p.darkNumber->onValueChanged.Add([change](const std::string& t) {
        if (change)
            change->idTmp = t;
    });
    p.swapButton->onClick.Add([swap] {
        if (swap)
            swap->OnSwapButtonClick();
    });
    p.darkButton->onClick.Add([change] {
        if (change)
            change->OnChangeColorButtonClick();
    });
    Ref<Button> random = p.randomButton, front = p.frontButton;
    // The pills start from the manager's flags and are refreshed from them after each toggle, so
    // the manager stays the one holder of the state.
    ShowState(*p.randomButton, m->randomizeHighlight);
    ShowState(*p.frontButton, m->showFront);
    p.randomButton->onClick.Add([manager, random] {
        if (!manager || !random)
            return;
        manager->ToggleRandomize();
        ShowState(*random, manager->randomizeHighlight);
    });
    p.frontButton->onClick.Add([manager, front] {
        if (!manager || !front)
            return;
        manager->ToggleFront();
        ShowState(*front, manager->showFront);
    });
    p.resetButton->onClick.Add([preview] {
        if (preview)
            preview->ResetPreview();
    });
    Ref<InputField> backField = p.backColor;
    // Set without notifying, so that showing a loaded entry's colour does not come back as an
    // edit.
    p.surround->onEntryLoaded.Add([backField](const std::string& color) {
        if (backField)
            backField->SetTextWithoutNotify(color);
    });
    p.backColor->onEndEdit.Add([surround, say](const std::string& t) {
        // Parsed at the end of the edit, since a colour is incomplete while it is being typed.
        // Text that does not parse leaves the backdrop as it was and is quoted in the status; a
        // valid colour is applied and clears an earlier message.
        auto color = Utils::TryParseHtmlColor(t);
        if (!color) {
            // The pattern comes from the localization table at run time, so fmt cannot check it
            // while compiling. A translation with a malformed or extra placeholder makes fmt throw
            // here.
            say(fmt::format(fmt::runtime(Tr("Preprocessing/NotAColour")), t));
            return;
        }
        if (surround)
            surround->SetBackColor(Utils::ToColor32(*color));
        say({});
    });
    p.saveButton->onClick.Add([manager, say] {
        if (!manager)
            return;
        // The detailed error goes to the log; the panel only tells whether the save succeeded.
        auto saved = manager->SaveAll();
        if (!saved)
            Log::Error("Preprocessing - {}", saved.error);
        say(saved ? Tr("Preprocessing/Saved") : Tr("Preprocessing/NotSaved"));
    });
}

}  // namespace

// Gives, for example, "12 Birds". The id has to come first, because PreprocessingManager reads it
// back from the start of the collection name.
std::string PreprocessingSetup::FullCollectionName() const {
    return fmt::format("{} {}", collectionId, collectionWords);
}

// For collection 12 and asset fox this is 12/fox.txt under the output folder. The colour
// information lies beside it as fox.info.json, and the preview goes to a separate Previews tree,
// so the three names cannot collide.
fs::path PreprocessingSetup::NumbersPath() const {
    return outputFolder / std::to_string(collectionId) / (assetName + ".txt");
}

fs::path PreprocessingSetup::InfoPath() const {
    return outputFolder / std::to_string(collectionId) / (assetName + ".info.json");
}

fs::path PreprocessingSetup::PreviewPath() const {
    return outputFolder / "Previews" / std::to_string(collectionId) / (assetName + ".png");
}

// Takes either a picture id such as "12/fox" or the path of a .svg or .asset file. Each problem is
// returned as a failure with a message for the user, and a setup is returned only with a loaded
// picture that has at least one colourable layer. It neither stores the setup nor writes a file.
Result<PreprocessingSetup> PreparePreprocessing(const std::string& source, const fs::path& outputFolder,
                                                const fs::path& catalogueFile) {
    using R = Result<PreprocessingSetup>;
    PreprocessingSetup setup;
    setup.outputFolder = outputFolder;
    fs::path file;
    const auto slash = source.find('/');
    // An id has exactly one slash, digits before it and no picture extension after it. So "12/fox"
    // is an id, while "12/fox.svg" and "art/12/fox" are taken as file paths.
    const bool pictureId = slash != std::string::npos && source.find('/', slash + 1) == std::string::npos &&
                           AllDigits(source.substr(0, slash)) && !source.ends_with(".svg") &&
                           !source.ends_with(".asset");
    if (pictureId) {
        setup.collectionId = std::stoi(source.substr(0, slash));
        setup.assetName = source.substr(slash + 1);
        // The name becomes part of the output paths, so it is checked before the first path is
        // built from it.
        if (!Utils::IsSafePathName(setup.assetName))
            return R::Fail(
                fmt::format("'{}' cannot be a file name: a picture's name may not be empty, "
                            "\".\" or \"..\", or hold '/', '\\', ':' or control characters",
                            setup.assetName));
        file = AssetsFolder() / "content" / std::to_string(setup.collectionId) / (setup.assetName + ".asset");
    } else {
        file = source;
        setup.assetName = file.stem().string();
        const std::string folder = file.parent_path().filename().string();
        // The id is taken from the folder that directly holds the file: "art/12/fox.svg" belongs
        // to collection 12, while "art/fox.svg" gets 0.
        setup.collectionId = AllDigits(folder) ? std::stoi(folder) : 0;
        if (!Utils::IsSafePathName(setup.assetName) || setup.assetName.find(' ') != std::string::npos)
            return R::Fail(fmt::format(
                "'{}' cannot be a picture's file name: use letters, digits, '_' and '-'", setup.assetName));
    }
    setup.sourceFile = file;
    // The comparison is case-sensitive, so only lower-case extensions are accepted. A path without
    // an extension ends in the last branch.
    const std::string ext = file.extension().string();
    if (ext == ".svg") {
        auto imported = Vector::ImportSvgFile(file);
        if (!imported.Ok())
            return R::Fail(imported.error);
        setup.picture = std::make_shared<const Vector::VectorPicture>(std::move(*imported.picture));
    } else if (ext == ".asset") {
        auto loaded = Vector::LoadPictureAsset(file);
        if (!loaded.Ok())
            return R::Fail(loaded.error);
        setup.picture = std::make_shared<const Vector::VectorPicture>(std::move(*loaded.picture));
    } else {
        return R::Fail(
            fmt::format("{}: not an SVG picture (.svg), a picture asset (.asset) or ID/NAME", file.string()));
    }
    if (setup.picture->ColorableLayerCount() == 0)
        return R::Fail(fmt::format("{}: the picture has no colourable region", file.string()));
    // Without a given catalogue file, my_data.xml in the output folder is used. The extension is
    // checked here because the scene builder tests only for .json and treats anything else as the
    // categories document.
    setup.catalogueFile = catalogueFile.empty() ? outputFolder / "my_data.xml" : catalogueFile;
    const std::string kind = setup.catalogueFile.extension().string();
    if (kind != ".xml" && kind != ".json")
        return R::Fail(
            fmt::format("{}: a catalogue file is a data document (.xml) or a collections file (.json)",
                        setup.catalogueFile.string()));
    setup.collectionWords = CollectionWords(setup.collectionId);
    return R::Ok(std::move(setup));
}

void SetPreprocessingSetup(PreprocessingSetup setup) {
    TheSetup() = std::move(setup);
}

const PreprocessingSetup* CurrentPreprocessingSetup() {
    // Null until a setup is stored. The pointer refers to the stored object itself, so a later
    // SetPreprocessingSetup changes what it shows.
    return TheSetup() ? &*TheSetup() : nullptr;
}

// The order matters: the picture and the coloring scene's parts come first, the surround and the
// tools next, then the panel, and Connect once all the pointers it reads are set. The picture and
// its paths are handed over last. The returned struct holds plain pointers to objects made in the
// world.
PreprocessingSceneObjects BuildPreprocessingScene(World& world) {
    // Services are added only where none is present, so an application that already has an input
    // system or a content store keeps its own.
    if (Application::HasCurrent()) {
        auto& app = Application::Current();
        if (!InputSystem::HasCurrent())
            app.Use<InputSystem>();
        if (!ContentStore::Current())
            app.Use<PreprocessingContent>();
    }
    const PreprocessingSetup* setup = CurrentPreprocessingSetup();
    PreprocessingSceneObjects p;
    auto& s = p.coloring;

    auto& itemsObject = world.CreateObject("ItemsData");
    p.items = &itemsObject.AddComponent<PreprocessingItemsData>();
    if (setup) {
        p.items->itemsDataType = setup->catalogueFile.extension() == ".json" ? ItemsDataType::Collections
                                                                             : ItemsDataType::Categories;
        fs::path stem = setup->catalogueFile;
        // Drops the extension, since the type chosen above already tells the format:
        // out/my_data.xml is passed on as out/my_data.
        stem.replace_extension();
        p.items->pathToItemsFile = stem.string();
        p.items->pathToPreview = setup->outputFolder.string();
    }

    Parts::BuildCamera(world, s);
    BuildPicture(world, s, p);
    Parts::BuildPictureLayers(s);
    Parts::BuildCanvas(world, s);
    Parts::BuildBottomArea(s);
    Parts::BuildByNumbersPanel(s);
    if (s.searchButton)
        s.searchButton->GetSceneObject().SetActive(false);  // the tool searches nothing
    // The two factories put the tool's own subclasses in the places where the shared builder
    // expects the coloring scene's surround and preview managers.
    Coloring::BuildSurround(
        world, s,
        [](SceneObject& o) -> Coloring::ColoringSurroundManager& {
            return o.AddComponent<PreprocessingSurroundManager>();
        },
        [](SceneObject& o) -> Coloring::PreviewManager& {
            return o.AddComponent<PreprocessingPreviewManager>();
        });
    // The downcasts are unchecked and hold because the factories above create exactly these types.
    // Change a factory and its cast together.
    p.surround = static_cast<PreprocessingSurroundManager*>(s.surround);
    p.preview = static_cast<PreprocessingPreviewManager*>(s.preview);
    p.preview->cropFrame = &BuildCropFrame(world);

    auto& tools = world.CreateObject("PaletteTools");
    p.swap = &tools.AddComponent<NumbersSwapManager>();
    p.change = &tools.AddComponent<ChangePaletteColorManager>();
    BuildPanel(p, setup);
    Connect(p);

    if (setup) {
        p.manager->SetPicture(setup->picture);
        p.manager->assetName = setup->assetName;
        p.manager->collectionName = setup->FullCollectionName();
        p.manager->pathToAsset = setup->sourceFile.string();
        p.manager->pathToNumbers = setup->NumbersPath().string();
        p.manager->PathToInfo = setup->InfoPath().string();
        p.preview->previewPath = setup->PreviewPath();
        // The line art over the overlays, as the coloring scene draws it.
        auto lines = std::make_shared<Vector::VectorPicture>();
        lines->canvas = setup->picture->canvas;
        // The colourable layers come first in the picture, so the line art is what follows them:
        // with 40 layers of which 37 are colourable, layers 37 to 39 are copied. The copy keeps
        // the same canvas so that the lines stay aligned with the regions.
        for (std::size_t i = static_cast<std::size_t>(setup->picture->ColorableLayerCount());
             i < setup->picture->layers.size(); ++i) {
            lines->layers.push_back(setup->picture->layers[i]);
        }
        s.lineArt->SetPicture(lines);
    } else {
        Log::Error("Preprocessing - no picture was prepared (vellumink --preprocess FILE.svg or ID/NAME)");
        if (p.status)
            p.status->text = Tr("Preprocessing/NoPicture");
    }
    return p;
}

void RegisterPreprocessingScene(World& world) {
    // The callback captures nothing and asks for the current world when the scene is loaded, so it
    // holds no reference to the world passed in here.
    world.RegisterScene(PreprocessingSceneName, [](Scene&) { BuildPreprocessingScene(World::Current()); });
}

}  // namespace Vellumink::Preprocessing
