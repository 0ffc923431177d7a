// ADsScr: the wrapper of the rewarded-advert service, the only user of the service in a gameplay scene.
// The hub holds it in _AdsScr; _MainScr refers back to the hub, whose ADS_P_LogStatus receives the
// advert status the wrapper writes.
//
// The service outlives the scene; the wrapper is its listener and dies with the scene, so a result that
// arrives after the scene ended reaches nobody. The callbacks only write the status and the flags;
// the advert panel's polling task reads them.
#pragma once

#include <string>

#include "platform/ads.h"

namespace tabula {
class App;
}
struct GamePlayScr;

class ADsScr : public tabula::AdListener {
public:
    GamePlayScr* _MainScr = nullptr;
    tabula::AdService* service = nullptr;  // null: no advert service on this platform
    tabula::App* app = nullptr;            // tells the platform (the iPhone has a game id of its own)

    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = true;
    std::string _gameId;
    std::string _androidAdUnitId = "Rewarded_Android";
    std::string _adUnitId;
    bool Ad_Is_Initalized = false;
    bool Ad_Is_Loaded = false;

    // When the scene starts: the placement in use, and no test mode.
    void Start();
    // Status "Initialization_Connection", both flags false, and the service asked to initialise.
    void InitializeAds();
    // Status "Loading_Connection", no advert loaded, and the service asked to load the placement.
    void LoadAd();
    // Status "Show_Connection", and the service asked to show the placement.
    void ShowAd();
    // Ad_Is_Initalized becomes true when the service reports itself initialised; once true it stays.
    void Do_Check_If_Is_IsInitialized();

    void on_initialization_complete() override;
    void on_initialization_failed(int error, const std::string& message) override;
    void on_ad_loaded(const std::string& placement) override;
    void on_ad_load_failed(const std::string& placement, int error, const std::string& message) override;
    // "Show_Completed" or "Show_Skipped" for the placement in use; a result for another placement, or
    // of an unknown completion, counts as failed.
    void on_show_complete(const std::string& placement, tabula::AdShowCompletion completion) override;
    void on_show_failed(const std::string& placement, int error, const std::string& message) override;

private:
    void status(const char* text);
};
