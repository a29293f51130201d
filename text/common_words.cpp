#include "text/common_words.h"

namespace {

// Thirteen translations side by side: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.

// Button words.
const Translations kOk = {L"OK", L"OK", L"OK", L"OK", L"OK", L"확인", L"OK", L"OK", L"OK", L"OK", L"OK", L"OK", L"OK"};
// Button words are written in capitals where the script has them. Japanese, Korean and Chinese use
// their own words instead.
const Translations kCancel = {L"CANCEL", L"ANNULER", L"ABBRECHEN", L"ANNULLA", L"キャンセル", L"취소", L"CANCELAR",
                              L"ANNULEREN", L"ОТМЕНА", L"取消", L"PERUUTA", L"ZRUŠIT", L"ANULUJ"};
// Yes and No are separate tables, and each getter returns one word, so a caller has to read both
// to fill a two-button question.
const Translations kYes = {L"YES", L"OUI", L"JA", L"SÌ", L"はい", L"예", L"SÍ", L"JA", L"ДА", L"是", L"KYLLÄ", L"ANO", L"TAK"};
const Translations kNo = {L"NO", L"NON", L"NEIN", L"NO", L"いいえ", L"아니요", L"NO", L"NEE", L"НЕТ", L"否", L"EI", L"NE", L"NIE"};
const Translations kSendEmail = {L"SEND Email",       L"ENVOYER un e-mail", L"E-Mail SENDEN",     L"INVIA e-mail",
                                 L"メール送信",       L"이메일 보내기",     L"ENVIAR correo",     L"E-mail VERZENDEN",
                                 L"ОТПРАВИТЬ письмо", L"发送电子邮件",      L"LÄHETÄ sähköposti", L"ODESLAT e-mail",
                                 L"WYŚLIJ e-mail"};
// Also read by the navigation caption, which wraps this word in arrow and padding, so a longer
// translation here makes the whole BACK caption wider.
const Translations kBack = {L"BACK",  L"RETOUR", L"ZURÜCK",   L"INDIETRO", L"戻る", L"이전", L"ATRÁS",
                            L"VORIGE", L"НАЗАД", L"上一步", L"TAKAISIN", L"ZPĚT", L"WSTECZ"};
// Read by the NEXT navigation caption in the same way, with 8 blanks and the arrow after the word.
const Translations kNext = {L"NEXT",     L"SUIVANT", L"WEITER",   L"AVANTI", L"次へ", L"다음", L"SIGUIENTE",
                            L"VOLGENDE", L"ДАЛЕЕ",   L"下一步", L"SEURAAVA", L"DALŠÍ", L"DALEJ"};
// Shortened where the word with its arrow would not fit the NEXT button.
const Translations kNewDevice = {L"NEW DEVICE",     L"NOUVEAU", L"NEUES GERÄT",   L"NUOVO DISPOS.",
                                 L"新しいデバイス", L"새 장치",        L"NUEVO DISPOS.", L"NIEUW DEVICE",
                                 L"НОВОЕ УСТР.",  L"新设备",         L"UUSI LAITE",    L"NOVÉ ZAŘÍZENÍ",
                                 L"NOWE URZĄDZ."};
// The ACTION button caption returns this word unchanged, and the firmware update page title is a
// separate table.
const Translations kUpdate = {L"UPDATE",   L"METTRE À JOUR", L"AKTUALISIEREN", L"AGGIORNA", L"アップデート",
                              L"업데이트", L"ACTUALIZAR",    L"BIJWERKEN",     L"ОБНОВИТЬ", L"更新",
                              L"PÄIVITÄ",  L"AKTUALIZOVAT",  L"AKTUALIZUJ"};
// Read unchanged by the RESTORE button caption, just as the update word is read by the UPDATE
// button caption.
const Translations kRestore = {L"RESTORE",    L"RESTAURER", L"WIEDERHERSTELLEN", L"RIPRISTINA",
                               L"復元",       L"복원",      L"RESTAURAR",        L"HERSTELLEN",
                               L"ВОССТАНОВИТЬ", L"恢复",    L"PALAUTA",          L"OBNOVIT",
                               L"PRZYWRÓĆ"};
// Several languages need two words here ("PAR DÉFAUT", "POR DEFECTO", "ПО УМОЛЧАНИЮ"), so the
// caption is longer than in English.
const Translations kDefault = {L"DEFAULT", L"PAR DÉFAUT",  L"STANDARD",  L"PREDEFINITO",  L"デフォルト",
                               L"기본값",  L"POR DEFECTO", L"STANDAARD", L"ПО УМОЛЧАНИЮ", L"默认",
                               L"OLETUS",  L"VÝCHOZÍ",     L"DOMYŚLNE"};
// Czech and Polish keep the English caption.
const Translations kMoreSettings = {L"MORE SETTINGS",   L"PLUS DE RÉGLAGES", L"WEITERE EINSTELLUNGEN",
                                    L"ALTRE IMPOSTAZIONI", L"その他の設定",  L"추가 설정",
                                    L"MÁS AJUSTES",     L"MEER INSTELLINGEN", L"ДРУГИЕ НАСТРОЙКИ",
                                    L"更多设置",        L"LISÄASETUKSET",    L"MORE SETTINGS",
                                    L"MORE SETTINGS"};
// Every language keeps the word Manager untranslated, as part of the software's name, and
// translates only the words around it.
const Translations kManagerLanguage = {L"Manager Software Language",   L"Langue du logiciel Manager",
                                       L"Sprache der Manager-Software", L"Lingua del software Manager",
                                       L"Managerソフトウェアの言語",   L"Manager 소프트웨어 언어",
                                       L"Idioma del software Manager", L"Taal van de Manager-software",
                                       L"Язык программы Manager",      L"Manager 软件语言",
                                       L"Manager-ohjelmiston kieli",   L"Jazyk softwaru Manager",
                                       L"Język oprogramowania Manager"};

// The device's controls.
const Translations kJogDial = {L"Jog Dial",       L"Molette",        L"Drehregler",      L"Rotella",
                               L"ジョグダイヤル", L"조그 다이얼",    L"Rueda de control", L"Draaiknop",
                               L"Поворотный регулятор", L"旋钮",     L"Säätörulla",      L"Otočný ovladač",
                               L"Pokrętło"};
// Control names are in mixed case, unlike the capitalized button words above. German, Dutch and
// Finnish write each one as a single compound word.
const Translations kPhoneButton = {L"Phone Button",      L"Bouton Téléphone",  L"Telefontaste",     L"Tasto Telefono",
                                   L"電話ボタン",        L"전화 버튼",         L"Botón de teléfono", L"Telefoonknop",
                                   L"Кнопка телефона",   L"电话按钮",          L"Puhelinpainike",   L"Tlačítko telefonu",
                                   L"Przycisk telefonu"};
const Translations kCenterButton = {L"Center Button",     L"Bouton central", L"Mitteltaste",       L"Tasto centrale",
                                    L"センターボタン",    L"중앙 버튼",      L"Botón central",     L"Middelste knop",
                                    L"Центральная кнопка", L"中央按钮",      L"Keskipainike",      L"Prostřední tlačítko",
                                    L"Przycisk środkowy"};
// The bracketed symbol stays the same in every language; German, Dutch and Finnish join it to
// their word with a hyphen, and Japanese and Chinese join it with no blank.
const Translations kPlusButton = {L"[+] Button", L"Bouton [+]", L"[+]-Taste",    L"Tasto [+]",    L"[+]ボタン",
                                  L"[+] 버튼",   L"Botón [+]",  L"[+]-knop",     L"Кнопка [+]",   L"[+]按钮",
                                  L"[+]-painike", L"Tlačítko [+]", L"Przycisk [+]"};
const Translations kMinusButton = {L"[-] Button", L"Bouton [-]", L"[-]-Taste",    L"Tasto [-]",    L"[-]ボタン",
                                   L"[-] 버튼",   L"Botón [-]",  L"[-]-knop",     L"Кнопка [-]",   L"[-]按钮",
                                   L"[-]-painike", L"Tlačítko [-]", L"Przycisk [-]"};
const Translations kLButton = {L"[L] Button", L"Bouton [L]", L"[L]-Taste",    L"Tasto [L]",    L"[L]ボタン",
                               L"[L] 버튼",   L"Botón [L]",  L"[L]-knop",     L"Кнопка [L]",   L"[L]按钮",
                               L"[L]-painike", L"Tlačítko [L]", L"Przycisk [L]"};
const Translations kRButton = {L"[R] Button", L"Bouton [R]", L"[R]-Taste",    L"Tasto [R]",    L"[R]ボタン",
                               L"[R] 버튼",   L"Botón [R]",  L"[R]-knop",     L"Кнопка [R]",   L"[R]按钮",
                               L"[R]-painike", L"Tlačítko [R]", L"Przycisk [R]"};
// The abbreviation PTT is kept in every language, and the entries follow the same patterns as the
// bracketed buttons above.
const Translations kPttButton = {L"PTT Button", L"Bouton PTT", L"PTT-Taste",    L"Tasto PTT",    L"PTTボタン",
                                 L"PTT 버튼",   L"Botón PTT",  L"PTT-knop",     L"Кнопка PTT",   L"PTT按钮",
                                 L"PTT-painike", L"Tlačítko PTT", L"Przycisk PTT"};
// The last of the control names. Unlike the bracketed buttons, it has no symbol to keep, so every
// language translates the whole name.
const Translations kPairingButton = {L"Pairing Button",     L"Bouton d'appairage", L"Kopplungstaste",
                                     L"Tasto di accoppiamento", L"ペアリングボタン", L"페어링 버튼",
                                     L"Botón de emparejamiento", L"Koppelknop",    L"Кнопка сопряжения",
                                     L"配对按钮",           L"Pariliitospainike",  L"Tlačítko párování",
                                     L"Przycisk parowania"};

// Value words. The firmware word qualifies a file ("the previous firmware
// file"), hence the genitive in Russian, Czech and Polish.
const Translations kFirmware = {L"firmware", L"micrologiciel", L"Firmware", L"firmware", L"ファームウェア",
                                L"펌웨어",   L"firmware",      L"firmware", L"прошивки", L"固件",
                                L"laiteohjelmiston", L"firmwaru", L"oprogramowania sprzętowego"};
// Enable and Disable are actions, while Enabled and Disabled below are states. Korean uses the
// same text for Disable and for Disabled.
const Translations kEnable = {L"Enable",        L"Activer",   L"Aktivieren", L"Attiva",   L"有効にする",
                              L"사용",          L"Activar",   L"Inschakelen", L"Включить", L"启用",
                              L"Ota käyttöön",  L"Povolit",   L"Włącz"};
const Translations kDisable = {L"Disable",          L"Désactiver", L"Deaktivieren", L"Disattiva", L"無効にする",
                               L"사용 안 함",       L"Desactivar", L"Uitschakelen",  L"Выключить", L"禁用",
                               L"Poista käytöstä", L"Zakázat",    L"Wyłącz"};
// State words, written in mixed case like the control names and unlike the capitalized button
// words.
const Translations kEnabled = {L"Enabled",  L"Activé",    L"Aktiviert",   L"Attivato",  L"有効",
                               L"사용함",   L"Activado",  L"Ingeschakeld", L"Включено", L"已启用",
                               L"Käytössä", L"Povoleno",  L"Włączone"};
const Translations kDisabled = {L"Disabled",       L"Désactivé",  L"Deaktiviert",   L"Disattivato", L"無効",
                                L"사용 안 함",     L"Desactivado", L"Uitgeschakeld", L"Выключено",   L"已禁用",
                                L"Pois käytöstä", L"Zakázáno",   L"Wyłączone"};
// A unit that follows a number, so it is lowercase except in German, whose nouns are capitalized.
// Japanese and Chinese use a single character.
const Translations kSeconds = {L"seconds",  L"secondes", L"Sekunden", L"secondi", L"秒",     L"초",    L"segundos",
                               L"seconden", L"секунд",   L"秒",       L"sekuntia", L"sekund", L"sekund"};
// French and German keep the English spelling, so three slots in a row hold the same text.
const Translations kVersion = {L"Version", L"Version", L"Version", L"Versione", L"バージョン", L"버전",  L"Versión",
                               L"Versie",  L"Версия",  L"版本",    L"Versio",   L"Verze",      L"Wersja"};

// Page titles; the three settings pages share the DEVICE SETTING title. Each
// fits its page button on one line, so long titles name the page briefly.
const Translations kTitleWelcome = {L"WELCOME",   L"BIENVENUE", L"WILLKOMMEN", L"BENVENUTO",         L"ようこそ",
                                    L"환영합니다", L"BIENVENIDO", L"WELKOM",    L"ДОБРО ПОЖАЛОВАТЬ", L"欢迎",
                                    L"TERVETULOA", L"VÍTEJTE",   L"WITAMY"};
// Several languages name the page briefly, dropping the word for device: French, Italian, Spanish,
// Russian and Polish give only "recognition".
const Translations kTitleRecognition = {L"DEVICE RECOGNITION", L"RECONNAISSANCE",     L"GERÄTEERKENNUNG",
                                        L"RICONOSCIMENTO",     L"デバイス認識",       L"장치 인식",
                                        L"RECONOCIMIENTO",     L"APPARAATHERKENNING", L"РАСПОЗНАВАНИЕ",
                                        L"设备识别",           L"LAITTEEN TUNNISTUS", L"ROZPOZNÁNÍ ZAŘÍZENÍ",
                                        L"ROZPOZNAWANIE"};
// Czech and Polish drop the firmware word and keep only "update". German and Dutch share the same
// compound word.
const Translations kTitleFirmwareUpdate = {L"FIRMWARE UPDATE",     L"MISE À JOUR FIRMWARE", L"FIRMWARE-UPDATE",
                                          L"AGGIORNA FIRMWARE",   L"ファームウェア更新",   L"펌웨어 업데이트",
                                          L"ACTUALIZAR FIRMWARE", L"FIRMWARE-UPDATE",      L"ОБНОВИТЬ ПРОШИВКУ",
                                          L"固件更新",            L"LAITEOHJELMAPÄIVITYS", L"AKTUALIZACE",
                                          L"AKTUALIZACJA"};
// German, Russian, Finnish and Polish drop the firmware word and keep only "restore".
const Translations kTitleFirmwareRestore = {L"FIRMWARE RESTORE",    L"RESTAURATION FIRMWARE", L"WIEDERHERSTELLUNG",
                                           L"RIPRISTINO FIRMWARE", L"ファームウェア復元",    L"펌웨어 복원",
                                           L"RESTAURAR FIRMWARE",  L"FIRMWARE HERSTELLEN",   L"ВОССТАНОВЛЕНИЕ",
                                           L"固件恢复",            L"PALAUTUS",              L"OBNOVENÍ FIRMWARU",
                                           L"PRZYWRACANIE"};
// Italian, Spanish, Dutch and Polish drop the word for device, and Russian shortens it with a
// hyphen. This one table serves pages 5, 6 and 7.
const Translations kTitleDeviceSetting = {L"DEVICE SETTING", L"RÉGLAGES APPAREIL",  L"GERÄTEEINSTELLUNGEN",
                                          L"IMPOSTAZIONI",   L"デバイス設定",       L"장치 설정",
                                          L"CONFIGURACIÓN",  L"INSTELLINGEN",       L"НАСТРОЙКИ УСТР-ВА",
                                          L"设备设置",       L"LAITTEEN ASETUKSET", L"NASTAVENÍ ZAŘÍZENÍ",
                                          L"USTAWIENIA"};
// Pages 1 to 7.
const Translations* const kPageTitles[] = {&kTitleWelcome,       &kTitleRecognition,   &kTitleFirmwareUpdate,
                                           &kTitleFirmwareRestore, &kTitleDeviceSetting, &kTitleDeviceSetting,
                                           &kTitleDeviceSetting};
// Derived from the array, so a title added to kPageTitles widens TextPageTitle's valid range with
// no other edit. With the seven entries above it is 7.
constexpr int kPageTitleCount = static_cast<int>(sizeof kPageTitles / sizeof kPageTitles[0]);
// Any other page, in English whatever the language.
constexpr const wchar_t* kTitleModeNotAvailable = L"MODE NOT AVAILABLE";

// Time-stamp formats for wcsftime; they differ in field order and separator.
const Translations kDateTimeFormats = {
    L"%m/%d/%Y %H:%M:%S",  // English
    L"%d/%m/%Y %H:%M:%S",  // French
    L"%d.%m.%Y %H:%M:%S",  // German
    L"%d/%m/%Y %H:%M:%S",  // Italian
    L"%Y/%m/%d %H:%M:%S",  // Japanese
    L"%Y.%m.%d %H:%M:%S",  // Korean
    L"%d/%m/%Y %H:%M:%S",  // Spanish
    L"%m/%d/%Y %H:%M:%S",  // Dutch
    L"%m/%d/%Y %H:%M:%S",  // Russian
    L"%m/%d/%Y %H:%M:%S",  // Chinese
    L"%m/%d/%Y %H:%M:%S",  // Finnish
    L"%d/%m/%Y %H:%M:%S",  // Czech
    L"%d/%m/%Y %H:%M:%S",  // Polish
};

// The same in every language.
constexpr const wchar_t* kProductName = L"VARLO Helmets Device Manager";
// Like the product name, a single wide string returned as it is for every language.
constexpr const wchar_t* kCopyright = L"Copyright © 2024 VARLO Helmets. All rights reserved.";

}  // namespace

// Each getter passes its own table and the language to TextIn and adds no formatting, so the
// caption file adds its arrows and padding around the returned word.
CString TextOk(int language) { return TextIn(kOk, language); }
CString TextCancel(int language) { return TextIn(kCancel, language); }
CString TextYes(int language) { return TextIn(kYes, language); }
CString TextNo(int language) { return TextIn(kNo, language); }
CString TextSendEmail(int language) { return TextIn(kSendEmail, language); }
CString TextBack(int language) { return TextIn(kBack, language); }
CString TextNext(int language) { return TextIn(kNext, language); }
CString TextNewDevice(int language) { return TextIn(kNewDevice, language); }
CString TextUpdate(int language) { return TextIn(kUpdate, language); }
CString TextRestore(int language) { return TextIn(kRestore, language); }
CString TextDefault(int language) { return TextIn(kDefault, language); }
CString TextMoreSettings(int language) { return TextIn(kMoreSettings, language); }
CString TextManagerLanguage(int language) { return TextIn(kManagerLanguage, language); }

CString TextJogDial(int language) { return TextIn(kJogDial, language); }
CString TextPhoneButton(int language) { return TextIn(kPhoneButton, language); }
CString TextCenterButton(int language) { return TextIn(kCenterButton, language); }
CString TextPlusButton(int language) { return TextIn(kPlusButton, language); }
CString TextMinusButton(int language) { return TextIn(kMinusButton, language); }
CString TextLButton(int language) { return TextIn(kLButton, language); }
CString TextRButton(int language) { return TextIn(kRButton, language); }
CString TextPttButton(int language) { return TextIn(kPttButton, language); }
CString TextPairingButton(int language) { return TextIn(kPairingButton, language); }

CString TextFirmware(int language) { return TextIn(kFirmware, language); }
CString TextEnable(int language) { return TextIn(kEnable, language); }
CString TextDisable(int language) { return TextIn(kDisable, language); }
CString TextEnabled(int language) { return TextIn(kEnabled, language); }
CString TextDisabled(int language) { return TextIn(kDisabled, language); }
CString TextSeconds(int language) { return TextIn(kSeconds, language); }
CString TextVersion(int language) { return TextIn(kVersion, language); }

// Page numbers start at 1, so page n reads kPageTitles[n - 1]. For example, page 6 reads slot 5
// and gives the DEVICE SETTING title in the language.
CString TextPageTitle(int page, int language) {
  // Page 0, negative pages and pages above 7 all get the fixed English text, whatever the
  // language, and TextIn is never called for them.
  if (page < 1 || page > kPageTitleCount) return CString(kTitleModeNotAvailable);
  return TextIn(*kPageTitles[page - 1], language);
}

// A wcsftime pattern for the language. Every entry has the same six fields and differs only in
// field order and separators; for example, German gives day.month.year and Japanese gives
// year/month/day.
CString TextDateTimeFormat(int language) { return TextIn(kDateTimeFormats, language); }
// Ignores the interface language and always returns the English pattern, month first, so the
// stamps it formats do not change when the language setting changes.
CString TextFileDateTimeFormat() { return TextDateTimeFormat(kLanguageEnglish); }

// The language argument is unnamed and unused, so the same product name comes back for any value.
CString TextProductName(int) { return CString(kProductName); }
CString TextCopyright(int) { return CString(kCopyright); }

std::vector<NamedTranslations> CommonWordTexts() {
  return {
      {"TextOk", &kOk},
      {"TextCancel", &kCancel},
      {"TextYes", &kYes},
      {"TextNo", &kNo},
      {"TextSendEmail", &kSendEmail},
      {"TextBack", &kBack},
      {"TextNext", &kNext},
      {"TextNewDevice", &kNewDevice},
      {"TextUpdate", &kUpdate},
      {"TextRestore", &kRestore},
      {"TextDefault", &kDefault},
      {"TextMoreSettings", &kMoreSettings},
      {"TextManagerLanguage", &kManagerLanguage},
      {"TextJogDial", &kJogDial},
      {"TextPhoneButton", &kPhoneButton},
      {"TextCenterButton", &kCenterButton},
      {"TextPlusButton", &kPlusButton},
      {"TextMinusButton", &kMinusButton},
      {"TextLButton", &kLButton},
      {"TextRButton", &kRButton},
      {"TextPttButton", &kPttButton},
      {"TextPairingButton", &kPairingButton},
      {"TextFirmware", &kFirmware},
      {"TextEnable", &kEnable},
      {"TextDisable", &kDisable},
      {"TextEnabled", &kEnabled},
      {"TextDisabled", &kDisabled},
      {"TextSeconds", &kSeconds},
      {"TextVersion", &kVersion},
      {"TextPageTitle(1)", &kTitleWelcome},
      {"TextPageTitle(2)", &kTitleRecognition},
      {"TextPageTitle(3)", &kTitleFirmwareUpdate},
      {"TextPageTitle(4)", &kTitleFirmwareRestore},
      {"TextPageTitle(5)", &kTitleDeviceSetting},
  };
}
