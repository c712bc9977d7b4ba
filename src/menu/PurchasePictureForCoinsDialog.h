#pragma once
// PurchasePictureForCoinsDialog: offers a coin-priced picture — its preview, its price and a
// buy button, dimmed while the balance is short. A press with too few coins, or a purchase
// without internet, shows a short notice in the information circle instead.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "src/dialogs/DialogManager.h"

namespace Engine {
class Button;
class CanvasGroup;
class RawImage;
class SceneObject;
class Text;
class Texture2D;
}  // namespace Engine

namespace Vellumink::Menu {

class PurchasePictureForCoinsDialog : public Dialogs::DialogManager {
public:
    static constexpr float NoticeFadeInTime = 0.35f;
    static constexpr float NoticeStayTime = 1.0f;
    static constexpr float NoticeFadeOutTime = 0.5f;
    static constexpr float ShortOfCoinsAlpha = 0.4f;

    Engine::Ref<Engine::RawImage> previewImage;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::CanvasGroup> buyButtonGroup;
    Engine::Ref<Engine::CanvasGroup> infoCircle;
    Engine::Ref<Engine::Text> infoText;
    Engine::Ref<Engine::SceneObject> noCoinsIcon;
    Engine::Ref<Engine::SceneObject> noInternetIcon;
    std::shared_ptr<Engine::Texture2D> errorTexture;

    std::function<void()> buyAction;

    void Show(const std::string& pathToPreview, std::int32_t price);
    void OnBuyButtonClick();
    void ShowNoCoins();
    void ShowNoInternet();
    bool IsNoticeShowing() const { return _noticeShowing; }
    std::int32_t Price() const { return _price; }

    // Closing, at once or after the frame, releases the preview.
    void CloseDialog() override;
    void CloseDialogInstantly() override;
    void Awake() override;

private:
    void ShowNotice(const std::string& textKey, bool noCoins);
    void ReleasePreview();
    Engine::Task<> NoticeSequence();

    std::int32_t _price = 0;
    bool _noticeShowing = false;
    std::uint64_t _previewSerial = 0;
    bool _buyBound = false;  // Awake runs again on every show
};

}  // namespace Vellumink::Menu
