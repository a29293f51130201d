#include "app/about_dlg.h"

#include "pages/bold_font.h"
#include "app/updater_dlg.h"
#include "platform/gdi/dc.h"
#include "res/picture_ids.h"
#include "res/resource_ids.h"
#include "text/common_words.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
// The product logo on blue.
constexpr unsigned kAboutPicture = IDB_PRODUCT_LOGO;

}  // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUT_BOX, nullptr) {}

void CAboutDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_ABOUT_PICTURE, m_picture);
  DDX_Control(dx, IDC_ABOUT_TITLE, m_title);
  DDX_Control(dx, IDC_ABOUT_TEXT, m_text);
  DDX_Control(dx, IDOK, m_okButton);
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const CUpdaterDlg* wizard = Wizard();
  // Without a wizard owner every text falls back to English.
  const int language = wizard != nullptr ? wizard->m_language : kLanguageEnglish;

  const bool haveFont = CreateBoldFont(m_boldFont, *this);

  // With major 1, minor 0 and an empty suffix, the number part reads "1.0" right after the version
  // word.
  m_title.SetWindowText(CString::Formatted(L"%s %s %d.%d%s", TextProductName(language), TextVersion(language),
                                           kManagerVersionMajor, kManagerVersionMinor, kManagerVersionSuffix));
  m_text.SetWindowText(TextCopyright(language));
  m_okButton.SetWindowText(TextOk(language));
  // The bitmap is a member, so the handle the static shows stays valid as long as the dialog.
  m_logo.LoadBitmap(kAboutPicture);
  m_picture.SetBitmap(m_logo);

  if (haveFont) {
    m_title.SetFont(&m_boldFont);
    m_text.SetFont(&m_boldFont);
    m_okButton.SetFont(&m_boldFont);
  }
  return TRUE;
}

// Black text on a transparent background over the wizard's white, as in the
// information message box.
HBRUSH CAboutDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
  // With any other owner, the base class brush and text colours are kept unchanged.
  if (CUpdaterDlg* wizard = Wizard()) {
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(kBlack);
    brush = wizard->m_whiteBrush;
  }
  return brush;
}

CUpdaterDlg* CAboutDlg::Wizard() const { return dynamic_cast<CUpdaterDlg*>(GetOwner()); }
