/*
 * Builds the promo strip's scene objects and wires them to the components that run them.
 * BuildPromoBlock makes the background, the flower and the scrolling strip, then hands the three
 * page functions to PromoBlockManager as templates, so a page's objects come into being when the
 * manager instantiates it, not here. Each page function builds on Card, which gives the page its
 * RectTransform and returns the face that the rest is placed on. Small components defined here
 * keep the layout and the status text current afterwards.
 */
#include "src/menu/PromoBlockBuilder.h"

#include "engine/services/Localization.h"
#include "engine/ui/Ui.h"
#include "src/base/DeviceUtils.h"
#include "src/common/ResolutionDetection.h"
#include "src/core/GameManager.h"
#include "src/menu/LoadingCircle.h"
#include "src/menu/MenuArt.h"
#include "src/menu/PromoBlockManager.h"
#include "src/menu/PromoPages.h"
#include "src/menu/PurchasePictureForCoinsDialog.h"
#include "src/menu/TabsManager.h"
#include "src/menu/TimerManager.h"
#include "src/remote/PromoLoader.h"
#include "src/struct/GameSessionData.h"
#include "src/ui/HorizontalScrollSnapPalette.h"

namespace Vellumink::Menu {

using namespace Engine;
namespace Ui = Engine::Ui;

namespace {

constexpr float PhoneInset = 80;
constexpr float TabletInset = 210;

std::string Tr(const char* key) {
    return Localization::Current().Get(key);
}

// Says whether the catalogue was read from the server this run, or what the device holds.
class CatalogueStatusLabel : public Component {
public:
    Ref<Text> label;
    // Rewritten on each update, so the label follows the flags as loading goes on: loading until
    // the data is deserialised, then up to date if both the tags and the data file were
    // downloaded, offline if either was not.
    void Update() override {
        using Struct::GameSessionData;
        if (!label)
            return;
        const char* key = "Common/Loading";
        if (GameSessionData::wasDataDeserialised) {
            // Only documents really read from the server make the catalogue current.
            bool fromServer =
                GameSessionData::wasXmlTagsFileDownloaded && GameSessionData::wasXmlDataFileDownloaded;
            key = fromServer ? "Menu/UpToDate" : "Menu/Offline";
        }
        label->text = Tr(key);
    }
};

// The strip keeps clear of the screen's sides: wider margins on a wide tablet.
class PromoResizeManager : public Component {
public:
    Ref<RectTransform> bannersScrollRect;
    // Applies the present form by hand, then leaves later changes to the event; OnDestroy removes
    // the handler by its owner.
    void Start() override {
        Apply(Utils::DeviceUtils::IsTablet());
        Ref<PromoResizeManager> self(this);
        Common::ResolutionDetection::OnResolutionScreenChanged.Add(
            [self](bool isTablet) {
                if (self)
                    self->Apply(isTablet);
            },
            this);
    }
    void OnDestroy() override { Common::ResolutionDetection::OnResolutionScreenChanged.RemoveOwner(this); }
    void Apply(bool isTablet) {
        if (!bannersScrollRect)
            return;
        float inset = isTablet ? TabletInset : PhoneInset;
        // Just the horizontal offsets change: a phone gives 80 and -80, a tablet 210 and -210, and
        // the bottom and top set by BuildPromoBlock stay.
        bannersScrollRect->SetOffsetMin({inset, bannersScrollRect->OffsetMin().y});
        bannersScrollRect->SetOffsetMax({-inset, bannersScrollRect->OffsetMax().y});
    }
};

// The shadow is inset by 14 at the sides, 4 below and 18 above, the face by 20 all round, so the
// shadow shows 6 units at the sides, 16 below and 2 above. It ignores raycasts, leaving input to
// the face.
RectTransform& Card(SceneObject& page) {
    auto& skin = UiSkin::Default();
    auto& rt = page.AddComponent<RectTransform>();
    auto& shadow = Ui::Stretch(rt, "Shadow", {14, 4}, {-14, -18});
    Ui::AddImage(shadow, MenuArt::Shadow, skin.shadow).raycastTarget = false;
    auto& face = Ui::Stretch(rt, "Face", {20, 20}, {-20, -20});
    Ui::AddImage(face, Color::White(), skin.rounded);
    return face;
}

void BuildTwoInOne(SceneObject& page) {
    auto& skin = UiSkin::Default();
    auto& face = Card(page);
    page.AddComponent<PromoPageTwoInOne>();
    // Three paint blots, warm to cool.
    constexpr Color Blots[] = {
        {0.937f, 0.424f, 0.396f, 0.9f}, {0.976f, 0.702f, 0.290f, 0.9f}, {0.306f, 0.690f, 0.741f, 0.9f}};
    for (int i = 0; i < 3; ++i) {
        // The blots overlap in a zigzag: x is 110, 154, 198 and y is 30, -10, 30, while each is
        // 110 across.
        auto& blot = Ui::Place(face, "Blot", {0, 0.5f}, {0.5f, 0.5f}, {110.0f + 44 * i, 30.0f - 40 * (i % 2)},
                               {110, 110});
        Ui::AddImage(blot, Blots[i], skin.circle).raycastTarget = false;
    }
    // Anchored across the face, so the width is the face's less 320: starting at 290, that leaves
    // 30 free at the right. A face 1000 wide gives a title from 290 to 970.
    auto& title = Ui::Rect(face, "Title", {0, 0.5f}, {1, 0.5f}, {0, 0}, {290, 30}, {-320, 80});
    Ui::AddText(title, Tr("Menu/InfoTitle"), 50, MenuArt::Ink, TextAlign::LowerLeft).raycastTarget = false;
    auto& text = Ui::Rect(face, "Text", {0, 0.5f}, {1, 0.5f}, {0, 1}, {290, 20}, {-320, 90});
    auto& body =
        Ui::AddText(text, Tr("Menu/InfoText"), 32, MenuArt::InkSoft, TextAlign::UpperLeft, TextWrap::Words);
    body.raycastTarget = false;
    auto& status = Ui::Rect(face, "Status", {0, 0}, {1, 0}, {0, 0}, {290, 26}, {-320, 44});
    auto& statusText = Ui::AddText(status, "", 28, MenuArt::Accent, TextAlign::MiddleLeft);
    statusText.raycastTarget = false;
    // The text is built empty; CatalogueStatusLabel writes it on its first update.
    status.GetSceneObject().AddComponent<CatalogueStatusLabel>().label.Reset(&statusText);
}

void BuildWeekly(SceneObject& page) {
    auto& skin = UiSkin::Default();
    auto& face = Card(page);
    auto& weekly = page.AddComponent<PromoPageWeeklyPic>();
    // The whole face is the button, which is why the texts and images laid over it turn
    // raycastTarget off: otherwise they would take the press.
    auto& button = Ui::AddButton(face);
    button.transition = Selectable::Transition::Scale;
    button.pressedScale = 0.98f;
    Ref<PromoPageWeeklyPic> ref(&weekly);
    button.onClick.Add([ref] {
        if (ref)
            ref->OnWeeklyPickClick();
    });

    // The width starts at 0 and WeeklyLayout sets it; the height is the face's less 44.
    auto& frame = Ui::Rect(face, "Preview", {0, 0}, {0, 1}, {0, 0.5f}, {22, 0}, {0, -44});
    frame.GetSceneObject().AddComponent<LayoutElement>();
    auto& previewRaw = frame.GetSceneObject().AddComponent<RawImage>();
    previewRaw.texture = MenuArt::LoadingTexture();
    previewRaw.raycastTarget = false;
    auto& overlay = Ui::Stretch(frame, "Overlay");
    auto& overlayImage = Ui::AddImage(overlay, Color{0.937f, 0.918f, 0.965f, 1}, skin.rounded);
    overlayImage.raycastTarget = false;
    auto& loading = Ui::Place(frame, "LoadingCircle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {90, 90});
    Ui::AddImage(loading, MenuArt::Accent, skin.ring).raycastTarget = false;
    loading.GetSceneObject().AddComponent<LoadingCircle>();
    weekly.preview.Reset(&previewRaw);
    weekly.overlayImage.Reset(&overlayImage);
    weekly.loadingCircle.Reset(&loading.GetSceneObject());

    auto& label = Ui::Rect(face, "Label", {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 44}, {0, 56});
    Ui::AddText(label, Tr("Menu/PictureOfTheWeek"), 46, MenuArt::Ink, TextAlign::LowerLeft).raycastTarget =
        false;
    auto& ends = Ui::Rect(face, "EndsIn", {0, 0.5f}, {1, 0.5f}, {0, 1}, {0, 26}, {0, 40});
    Ui::AddText(ends, Tr("Menu/EndsIn"), 30, MenuArt::InkSoft, TextAlign::UpperLeft).raycastTarget = false;
    auto& timer = Ui::Rect(face, "Timer", {0, 0.5f}, {1, 0.5f}, {0, 1}, {0, -20}, {0, 60});
    auto& timerText = Ui::AddText(timer, "", 48, MenuArt::Accent, TextAlign::UpperLeft);
    timerText.raycastTarget = false;
    timer.GetSceneObject().AddComponent<TimerManager>().timerText.Reset(&timerText);
    // The texts start right of the square preview, whatever the page's height.
    class WeeklyLayout : public Component {
    public:
        Ref<RectTransform> preview;
        std::vector<Ref<RectTransform>> texts;
        void LateUpdate() override {
            if (!preview)
                return;
            // The preview's height follows the face, so the square is measured again each frame.
            float side = preview->GetRect().height;
            preview->sizeDelta.x = side;
            for (auto& t : texts) {
                if (t) {
                    // The left edge is a margin of 22, the square, then a gap of 36; the width
                    // also gives up 30 at the right. With a side of 300 the texts start at 358 and
                    // are 388 narrower than the face.
                    t->anchoredPosition.x = 22 + side + 36;
                    t->sizeDelta.x = -(22 + side + 36 + 30);
                }
            }
        }
    };
    auto& layout = face.GetSceneObject().AddComponent<WeeklyLayout>();
    layout.preview.Reset(&frame);
    layout.texts = {Ref<RectTransform>(&label), Ref<RectTransform>(&ends), Ref<RectTransform>(&timer)};
}

void BuildRecommend(SceneObject& page) {
    auto& face = Card(page);
    auto& recommend = page.AddComponent<PromoPageRecommend>();
    // Card has put an Image on the face, so the lookup is dereferenced unchecked; a Card without
    // one would crash here.
    auto& backImage = *face.GetSceneObject().GetComponent<Image>();
    recommend.back.Reset(&backImage);
    // The 180 square is provisional: PromoBlockManager resizes it to the loaded icon's pixel size.
    auto& iconRect = Ui::Place(face, "Icon", {0, 0.5f}, {0, 0.5f}, {40, 0}, {180, 180});
    auto& icon = iconRect.GetSceneObject().AddComponent<RawImage>();
    icon.raycastTarget = false;
    recommend.promoIcon.Reset(&icon);
    auto& name = Ui::Rect(face, "Name", {0, 0.5f}, {1, 0.5f}, {0, 0}, {260, 20}, {-290, 60});
    auto& nameText = Ui::AddText(name, "", 44, MenuArt::Ink, TextAlign::LowerLeft);
    nameText.raycastTarget = false;
    recommend.promoName.Reset(&nameText);
    auto& store = Ui::Rect(face, "Store", {0, 0.5f}, {1, 0.5f}, {0, 1}, {260, 0}, {-290, 50});
    auto& storeText = Ui::AddText(store, "", 32, MenuArt::Accent, TextAlign::UpperLeft);
    storeText.raycastTarget = false;
    recommend.recommendedText.Reset(&storeText);
    auto& button = Ui::AddButton(face);
    Ref<PromoPageRecommend> ref(&recommend);
    button.onClick.Add([ref] {
        if (ref)
            ref->OpenPromoApp();
    });
}

}  // namespace

void BuildPromoBlock(RectTransform& area, CategoriesGridAdapter&, TabsManager& tabs,
                     PurchasePictureForCoinsDialog* coinDialog) {
    auto& skin = UiSkin::Default();
    auto& backRect = Ui::Stretch(area, "Back");
    auto& back = backRect.GetSceneObject().AddComponent<RawImage>();
    // Clear until PromoBlockManager has an event background to show, which also hides the flower.
    back.color = Color::Clear();
    back.raycastTarget = false;
    // The block's decoration: a flower of soft petals in the corner.
    auto& flower = Ui::Place(area, "Flower", {0, 0}, {0.5f, 0.5f}, {60, 40}, {200, 200});
    for (int i = 0; i < 5; ++i) {
        // Petals sit 72 degrees apart on a circle of radius 46: i = 0 lies at (46, 0), i = 1 at
        // about (14, 44). At 86 across they overlap.
        float a = 6.2832f * static_cast<float>(i) / 5;
        auto& petal = Ui::Place(flower, "Petal", {0.5f, 0.5f}, {0.5f, 0.5f},
                                {std::cos(a) * 46, std::sin(a) * 46}, {86, 86});
        Ui::AddImage(petal, Color{0.976f, 0.78f, 0.84f, 0.55f}, skin.circle).raycastTarget = false;
    }

    auto& stripRect = Ui::Rect(area, "PromoPages", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    stripRect.SetOffsetMin({PhoneInset, 30});
    stripRect.SetOffsetMax({-PhoneInset, -6});
    // Invisible, but it takes raycasts, so a drag that starts between pages still reaches the
    // strip.
    auto& hit = Ui::AddImage(stripRect, Color::Clear());
    hit.raycastTarget = true;
    auto& scroll = stripRect.GetSceneObject().AddComponent<ScrollRect>();
    scroll.vertical = false;
    auto& container = Ui::Node(stripRect, "Container");
    scroll.content.Reset(&container);
    auto& scroller = stripRect.GetSceneObject().AddComponent<Common::HorizontalScrollSnapPalette>();
    scroller.UseFastSwipe = true;

    // The templates and references must be in place before the manager's Start, which builds the
    // pages; without a template or the scroller MakePage gives no page.
    auto& promo = area.GetSceneObject().AddComponent<PromoBlockManager>();
    promo.twoInOneTemplate = BuildTwoInOne;
    promo.weeklyTemplate = BuildWeekly;
    promo.recommendTemplate = BuildRecommend;
    promo.back.Reset(&back);
    promo.flower.Reset(&flower.GetSceneObject());
    promo.categoriesGrid.Reset(&tabs);
    promo.coinDialog.Reset(coinDialog);
    promo.promoPagesContainer.Reset(&container.GetSceneObject());
    promo.promoPagesScroller.Reset(&scroller);
    // With no GameManager the loader stays empty and the strip has just the two fixed pages.
    if (auto* gm = Core::GameManager::Instance())
        promo.promoLoader.Reset(gm->GetComponent<Remote::PromoLoader>());
    area.GetSceneObject().AddComponent<PromoResizeManager>().bannersScrollRect.Reset(&stripRect);
}

}  // namespace Vellumink::Menu
