// Turkish labels of the menu scene: the main buttons, the new-game tabs, the version and news buttons
// and the settings panel. Every other text is null (the Turkish fill leaves it as it is); the menu lays
// these labels over the English texts (texts/menu_language.h).
#include "texts/menu_texts.h"

const MenuTextData kMenuTextsTR{
    .T_MB_BTs = {"Kaydedilmiş Oyun Başlat", "Yeni Oyun Başlat", "Öğrenme Modu", "Ayarlar", "Reklamlar Notu", "Çık"},
    .T_NG_BTs = {"Haritalar", "Yöreler", "Ülkeler", "Denge", "Oyuncu"},

    .T_SP_Title_Settings_T = "Oyun Ayarları",
    .T_SP_Title_Language_T = "Oyun Dili:",
    .T_SP_Title_Confirms_T = "Emin miyim diye sor:",
    .T_SP_Confirms_BTs = {"Dönüşünü Bitirdiğimde", "Ordu Alınca", "Ordu Terhis Edince", "Asker Terhis Edince", "Bina Kaldırdığımda", "Yöre Terfi Edince"},
    .T_SP_Title_SFX_T = "SFX:",
    .T_SP_SFX_BTs = {"Sesler", "Müzik"},
    .T_SP_Title_Other_T = "Diğer:",
    .T_SP_Other_BTs = {"Otomatik Kaydet", "Yakın Zoom Butonu"},
    .T_SP_Accept_BT = "Bitti",

    .T_UpgradeChecking_BT = "Güncelleme var mı diye bakınıyor..",
    .T_UpgradeTryAgain_BT = "Bağlanamadık.\ngeri deneyin",
    .T_UpgradeAvailable_BT = "Günecelleme Bulundu!",
    .T_UpgradeLastInstalled_BT = "Şu andaki versiyon:",
    .T_Development_News_BT = "Yeniler",
    .T_Development_Answers_BT = "Hep Sorulan Soruların Cevapları",
};
