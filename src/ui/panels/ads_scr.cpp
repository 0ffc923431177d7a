/*
 * Turns the steps of a rewarded advert into status texts and two flags. Requests go to the service
 * with this object as listener, and outcomes come back through the callbacks; a successful
 * initialisation leads straight into LoadAd, while showing waits for a separate call. Start has to
 * run before InitializeAds, because it sets the placement that LoadAd and ShowAd pass on and the
 * test mode that initialize receives.
 */
#include "ui/panels/ads_scr.h"

#include "platform/app.h"
#include "records/game_play_scr.h"

void ADsScr::status(const char* text) {
    if (_MainScr) _MainScr->ADS_P_LogStatus = text;
}

void ADsScr::Start() {
    _adUnitId = _androidAdUnitId;
    _testMode = false;
}

void ADsScr::InitializeAds() {
    status("Initialization_Connection");
    // Cleared before the service is called, so a callback arriving during initialize is not
    // overwritten.
    Ad_Is_Initalized = false;
    Ad_Is_Loaded = false;
    // Without an app the Android id is used.
    _gameId = app && app->platform() == tabula::Platform::IPhone ? _iOSGameId : _androidGameId;
    if (service) service->initialize(_gameId, _testMode, this);
}

void ADsScr::LoadAd() {
    status("Loading_Connection");
    Ad_Is_Loaded = false;
    if (service) service->load(_adUnitId, this);
}

void ADsScr::ShowAd() {
    status("Show_Connection");
    if (service) service->show(_adUnitId, this);
}

void ADsScr::Do_Check_If_Is_IsInitialized() {
    if (service && service->is_initialized()) Ad_Is_Initalized = true;
}

void ADsScr::on_initialization_complete() {
    status("Initialization_Succes");
    Ad_Is_Initalized = true;
    LoadAd();
}

void ADsScr::on_initialization_failed(int, const std::string&) {
    status("Initialization_Failed");
    Ad_Is_Initalized = false;
}

void ADsScr::on_ad_loaded(const std::string&) {
    status("Loading_Succes");
    Ad_Is_Loaded = true;
}

void ADsScr::on_ad_load_failed(const std::string&, int, const std::string&) {
    status("Loading_Failed");
    Ad_Is_Loaded = false;
}

void ADsScr::on_show_complete(const std::string& placement, tabula::AdShowCompletion completion) {
    if (placement == _adUnitId && completion == tabula::AdShowCompletion::Completed)
        status("Show_Completed");
    else if (placement == _adUnitId && completion == tabula::AdShowCompletion::Skipped)
        status("Show_Skipped");
    else
        status("Show_Failed");
}

void ADsScr::on_show_failed(const std::string&, int, const std::string&) { status("Show_Failed"); }
