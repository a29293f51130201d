// The interface language chooser: thirteen rows of radio button, flag and
// name. A click on any part of a row shows the chooser itself in that
// language; OK hands the language to the caller.
#pragma once

#include <array>

#include "platform/gdi/gdi_classes.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "res/picture_ids.h"
#include "text/text_scheme.h"

class CUpdaterDlg;

// The chooser's group box.
constexpr int IDC_LANGUAGE_GROUP = 1143;

// One row of the chooser, top to bottom.
struct LanguageRow {
  int language;  // UiLanguage
  int radioId;
  int flagId;
  unsigned flagBitmap;
  int nameId;
};

inline constexpr std::array<LanguageRow, kUiLanguageCount> kLanguageRows = {{
    {kLanguageEnglish, 1144, 1151, IDB_FLAG_ENGLISH, 1152},
    {kLanguageFrench, 1145, 1153, IDB_FLAG_FRENCH, 1154},
    {kLanguageSpanish, 1150, 1163, IDB_FLAG_SPANISH, 1164},
    {kLanguageItalian, 1147, 1157, IDB_FLAG_ITALIAN, 1158},
    {kLanguageGerman, 1146, 1155, IDB_FLAG_GERMAN, 1156},
    {kLanguageDutch, 1148, 1159, IDB_FLAG_DUTCH, 1160},
    {kLanguageRussian, 1149, 1161, IDB_FLAG_RUSSIAN, 1162},
    {kLanguageChinese, 1166, 1167, IDB_FLAG_CHINESE, 1168},
    {kLanguageKorean, 1169, 1170, IDB_FLAG_KOREAN, 1171},
    {kLanguageJapanese, 1172, 1173, IDB_FLAG_JAPANESE, 1174},
    {kLanguageFinnish, 1175, 1176, IDB_FLAG_FINNISH, 1177},
    {kLanguageCzech, 1178, 1179, IDB_FLAG_CZECH, 1180},
    {kLanguagePolish, 1181, 1182, IDB_FLAG_POLISH, 1183},
}};

// The row whose radio button, flag or name has this control id; null for
// any other id.
const LanguageRow* FindLanguageRowByControl(int controlId);
// The row of a language; the English row for any value outside 1..12.
const LanguageRow& LanguageRowOf(int language);

class CDialogLanguageManager : public CDialog {
 public:
  explicit CDialogLanguageManager(CWnd* parent = nullptr);

  // The previewed language, and after IDOK the chosen one.
  int m_language = kLanguageEnglish;
  CStatic m_groupBox;
  CStatic m_names[kUiLanguageCount];  // in row order
  CButton m_okButton;
  CButton m_cancelButton;

  // Every caption in m_language, and that language's radio button checked.
  void RelabelControls();
  // A click on the radio button, flag or name of a row.
  void OnLanguageRow(UINT controlId);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  // The wizard that owns the chooser, null when it has another owner.
  CUpdaterDlg* Wizard() const;

  CFont m_boldFont;
  CBitmap m_flags[kUiLanguageCount];  // in row order
};
