/*
 * Keeps the prepared settings as plain structs whose member defaults serve when a file says
 * nothing. Each struct lists its fields in JsonFields, and GameConfig's LoadAssets fills the
 * structs from their files; a new field missing from that list stays at its default. AppDataConfig
 * then answers with the text for its market, and MenuSizesConfig with the size for the current
 * form. That choice is made anew at each call, so a change of market or form shows in the next
 * call without a reload.
 */
#pragma once
// The configuration assets prepared with the app (JSON files under the assets folder's
// "config/"); a field a file leaves out keeps the default written here.

#include <cstdint>
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Vellumink::Configs {

// The numbers are written out so that reordering the names cannot change them.
enum class BuildMarket : std::int32_t { GooglePlay = 0, AppGallery = 1 };

struct ScenesConfig {
    // When false, GameConfig::SetInitValues marks the tutorial as done, which also ends the first
    // session.
    bool hasTutorial = true;
    std::string startScene = "StartScene";
    std::string menuScene = "MenuScene";
    std::string coloringScene = "ColoringScene";
    std::string tutorialScene = "TutorialScene";

    static constexpr auto JsonFields() {
        return std::make_tuple(
            VK_JSON_FIELD(ScenesConfig, hasTutorial), VK_JSON_FIELD(ScenesConfig, startScene),
            VK_JSON_FIELD(ScenesConfig, menuScene), VK_JSON_FIELD(ScenesConfig, coloringScene),
            VK_JSON_FIELD(ScenesConfig, tutorialScene));
    }
};

struct AppDataConfig {
    // The web address prefix of an app's page in the Google Play store.
    static constexpr const char* MarketScheme = "https://play.google.com/store/apps/details?id=";

    std::string appGalleryAppID;
    std::string appStoreAppID;
    std::string commonSharingLink;
    std::string appGallerySharingLink;
    std::string emailSubject;
    std::string commonPrivacyPolicy;
    std::string appGalleryPrivacyPolicy;
    std::string commonTermsOfUse;
    std::string appGalleryTermsOfUse;
    std::string commonDocsCheckUrl;
    std::string appGalleryDocsCheckUrl;
    std::string testDocsCheckUrl;
    std::uint64_t buildInDocsTimestamp = 0;
    // A second copy of GameConfig::buildMarket. The text getters below read this one, so change
    // the market with GameConfig::SetBuildMarket, which writes both.
    BuildMarket buildMarket = BuildMarket::GooglePlay;
    // Where the rate-us dialog's e-mail goes.
    std::string supportEmail;

    // The getters hand out references to the strings stored here: a kept reference follows later
    // loads and must not outlive this object.
    const std::string& SharingLink() const { return Pick(appGallerySharingLink, commonSharingLink); }
    const std::string& UrlPrivacyPolicy() const { return Pick(appGalleryPrivacyPolicy, commonPrivacyPolicy); }
    const std::string& UrlTermsOfUse() const { return Pick(appGalleryTermsOfUse, commonTermsOfUse); }
    const std::string& UrlDocsCheck() const { return Pick(appGalleryDocsCheckUrl, commonDocsCheckUrl); }
    // One address for both markets, so Pick is not involved.
    const std::string& UrlTestDocsCheck() const { return testDocsCheckUrl; }
    // Stores the text read as a decimal unsigned 64-bit number; false (unchanged) when it is not one.
    bool SetBuildInDocsTimestamp(const std::string& text);
    std::string GetAppMarketUrl() const;

    static constexpr auto JsonFields() {
        using T = AppDataConfig;
        return std::make_tuple(VK_JSON_FIELD(T, appGalleryAppID), VK_JSON_FIELD(T, appStoreAppID),
                               VK_JSON_FIELD(T, commonSharingLink), VK_JSON_FIELD(T, appGallerySharingLink),
                               VK_JSON_FIELD(T, emailSubject), VK_JSON_FIELD(T, commonPrivacyPolicy),
                               VK_JSON_FIELD(T, appGalleryPrivacyPolicy), VK_JSON_FIELD(T, commonTermsOfUse),
                               VK_JSON_FIELD(T, appGalleryTermsOfUse), VK_JSON_FIELD(T, commonDocsCheckUrl),
                               VK_JSON_FIELD(T, appGalleryDocsCheckUrl), VK_JSON_FIELD(T, testDocsCheckUrl),
                               VK_JSON_FIELD(T, buildInDocsTimestamp), VK_JSON_FIELD(T, buildMarket),
                               VK_JSON_FIELD(T, supportEmail));
    }

private:
    // An empty gallery text is returned as it is; the common one is no fallback for it.
    const std::string& Pick(const std::string& gallery, const std::string& common) const {
        return buildMarket == BuildMarket::AppGallery ? gallery : common;
    }
};

struct ColoringByNumbersConfig {
    float bombSqrRadius = 0.25f;
    float addBoosterTime = 60.0f;
    float addBoostersShowingTime = 14.0f;
    std::int32_t addBoosterAmount = 2;

    static constexpr auto JsonFields() {
        using T = ColoringByNumbersConfig;
        return std::make_tuple(VK_JSON_FIELD(T, bombSqrRadius), VK_JSON_FIELD(T, addBoosterTime),
                               VK_JSON_FIELD(T, addBoostersShowingTime), VK_JSON_FIELD(T, addBoosterAmount));
    }
};

// Menu layout sizes in canvas units: phone (…Long) and tablet (…Wide) values.
struct MenuSizesConfig {
    float promoPanelHeightLong = 725, promoPanelHeightWide = 625;
    // One size despite the uneven names: promoCenterPanelSpacing pairs them as phone and tablet
    // value, and JsonFields uses the same spellings.
    float promoCenterPanelLong = 160, promoCenterPanelSpacingWide = 192;
    float promoButtonsWidthLong = 579, promoButtonsWidthWide = 665;
    // Negative by default, so these stay signed.
    std::int32_t promoButtonsPaddingLeftLong = -45, promoButtonsPaddingLeftWide = -85;
    float collectionBackLong = 1420, collectionBackWide = 1580;
    std::int32_t itemsGridSidePaddingLong = 55, itemsGridSidePaddingWide = 236;
    std::int32_t itemsGridCellSizeLong = 510, itemsGridCellSizeWide = 450;
    // The two offsets below have no method that chooses between them by form.
    float nonNotchDevicesYOffset = 80;
    float tabletWideYOffset = 155;

    // The tablet value when the active configuration's IsTablet is set.
    float promoPanelHeight() const { return Tablet() ? promoPanelHeightWide : promoPanelHeightLong; }
    float promoCenterPanelSpacing() const {
        return Tablet() ? promoCenterPanelSpacingWide : promoCenterPanelLong;
    }
    float promoButtonsWidth() const { return Tablet() ? promoButtonsWidthWide : promoButtonsWidthLong; }
    std::int32_t promoButtonsPaddingLeft() const {
        return Tablet() ? promoButtonsPaddingLeftWide : promoButtonsPaddingLeftLong;
    }
    float collectionBackWidth() const { return Tablet() ? collectionBackWide : collectionBackLong; }
    std::int32_t itemsGridSidePadding() const {
        return Tablet() ? itemsGridSidePaddingWide : itemsGridSidePaddingLong;
    }
    std::int32_t itemsGridCellSize() const {
        return Tablet() ? itemsGridCellSizeWide : itemsGridCellSizeLong;
    }
    // How much the tablet panel's height differs from the phone's: 625 - 725 = -100 with the
    // defaults, and 0 on a phone, which is the reference.
    float extraOffset() const { return Tablet() ? promoPanelHeightWide - promoPanelHeightLong : 0.0f; }
    // Subtracts the other way round from extraOffset: 510 - 450 = 60 says how much smaller the
    // tablet cell is, and a phone gives 0.
    std::int32_t GetGridItemsDelta() const {
        return Tablet() ? itemsGridCellSizeLong - itemsGridCellSizeWide : 0;
    }

    static constexpr auto JsonFields() {
        using T = MenuSizesConfig;
        return std::make_tuple(
            VK_JSON_FIELD(T, promoPanelHeightLong), VK_JSON_FIELD(T, promoPanelHeightWide),
            VK_JSON_FIELD(T, promoCenterPanelLong), VK_JSON_FIELD(T, promoCenterPanelSpacingWide),
            VK_JSON_FIELD(T, promoButtonsWidthLong), VK_JSON_FIELD(T, promoButtonsWidthWide),
            VK_JSON_FIELD(T, promoButtonsPaddingLeftLong), VK_JSON_FIELD(T, promoButtonsPaddingLeftWide),
            VK_JSON_FIELD(T, collectionBackLong), VK_JSON_FIELD(T, collectionBackWide),
            VK_JSON_FIELD(T, itemsGridSidePaddingLong), VK_JSON_FIELD(T, itemsGridSidePaddingWide),
            VK_JSON_FIELD(T, itemsGridCellSizeLong), VK_JSON_FIELD(T, itemsGridCellSizeWide),
            VK_JSON_FIELD(T, nonNotchDevicesYOffset), VK_JSON_FIELD(T, tabletWideYOffset));
    }

private:
    // Defined in GameConfig.cpp, where GameConfig is known. Without an active configuration it
    // answers false, so the phone values apply.
    static bool Tablet();
};

// The settings of GameConfig that are prepared with the app.
struct GameConfigAsset {
    // LoadAssets reads the file into a fresh GameConfigAsset and copies all five fields over, so
    // without a file GameConfig ends up with these defaults, whatever it held before.
    bool useOfflineData = false;
    bool isTestingNotifications = false;
    bool isTesting = false;
    bool useTestStruct = false;
    BuildMarket buildMarket = BuildMarket::GooglePlay;

    static constexpr auto JsonFields() {
        using T = GameConfigAsset;
        return std::make_tuple(VK_JSON_FIELD(T, useOfflineData), VK_JSON_FIELD(T, isTestingNotifications),
                               VK_JSON_FIELD(T, isTesting), VK_JSON_FIELD(T, useTestStruct),
                               VK_JSON_FIELD(T, buildMarket));
    }
};

}  // namespace Vellumink::Configs
