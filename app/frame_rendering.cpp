// The frame re-rendered from the state record: captions, enabling, the
// device header, the progress display, tooltips and bold fonts.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "app/updater_dlg.h"
#include "app/version_text.h"
#include "model/product_catalogue.h"
#include "model/settings_entry.h"
#include "pages/bold_font.h"
#include "pages/control_places.h"
#include "pages/pending_control_states.h"
#include "platform/gdi/bitmaps.h"
#include "platform/ui/paint_dc.h"
#include "res/picture_ids.h"
#include "res/resource_ids.h"
#include "text/common_words.h"
#include "text/label_texts.h"
#include "text/radio_page_texts.h"
#include "text/settings_page_names.h"

namespace {

// NEXT's caption and the pushed page button, by page.
enum class NextCaption { Next, NewDevice, NewDeviceWhenLeadingToWelcome };
struct PageLook {
  int page;
  NextCaption caption;
  bool showNext;
  int pushedButton;
};
constexpr PageLook kPageLooks[] = {
    {PAGE_WELCOME, NextCaption::Next, true, IDC_PAGE_WELCOME},
    {PAGE_RECOGNITION, NextCaption::Next, true, IDC_PAGE_RECOGNITION},
    {PAGE_FIRMWARE_UPDATE, NextCaption::NewDeviceWhenLeadingToWelcome, false, IDC_PAGE_UPDATE},
    {PAGE_FIRMWARE_RESTORE, NextCaption::NewDeviceWhenLeadingToWelcome, false, IDC_PAGE_RESTORE},
    {PAGE_SETTING_BASIC, NextCaption::NewDevice, false, IDC_PAGE_SETTING},
    {PAGE_SETTING_SECOND, NextCaption::NewDevice, false, IDC_PAGE_SETTING},
    {PAGE_SETTING_SPEED_DIAL, NextCaption::NewDevice, false, IDC_PAGE_SETTING},
};

// The buttons of an idle page: ACTION's caption (none: disabled and hidden)
// and the two buttons between the update and restore pages.
struct Availability {
  bool enabled;
  bool shown;
};
struct IdleLook {
  int page;
  CString (CUpdaterDlg::*actionCaption)() const;
  Availability toUpdate;
  Availability toRestore;
};
constexpr Availability kOff{false, false};
constexpr IdleLook kIdleLooks[] = {
    {PAGE_WELCOME, nullptr, kOff, kOff},
    {PAGE_RECOGNITION, nullptr, kOff, kOff},
    {PAGE_FIRMWARE_UPDATE, &CUpdaterDlg::TextUpdateButton, kOff, {true, false}},
    {PAGE_FIRMWARE_RESTORE, &CUpdaterDlg::TextRestoreButton, {true, true}, kOff},
    {PAGE_SETTING_BASIC, &CUpdaterDlg::TextSaveButton, kOff, kOff},
    {PAGE_SETTING_SECOND, &CUpdaterDlg::TextSaveButton, kOff, kOff},
    {PAGE_SETTING_SPEED_DIAL, &CUpdaterDlg::TextSaveButton, kOff, kOff},
};

// Between the parts of the progress display where it shares a row with a
// button, in pixels.
constexpr int kProgressGap = 8;

template <class Row, std::size_t N>
const Row* FindPageRow(const Row (&rows)[N], int page) {
  for (const Row& row : rows) {
    if (row.page == page) return &row;
  }
  return nullptr;
}

// The controls that carry the bold font, and the page buttons whose captions
// are long enough in a language to need it one unit smaller.
constexpr int kBoldControls[] = {
    IDC_DEVICE_NAME, IDC_DEVICE_VERSION, IDC_ABOUT_BUTTON, IDOK,          IDC_FULL_STATUS, IDC_PAGE_WELCOME,
    IDC_PAGE_RECOGNITION, IDC_PAGE_UPDATE, IDC_PAGE_RESTORE, IDC_PAGE_SETTING, IDC_TAB_STRIP, IDC_STATUS_BOX,
    IDC_STATUS_LINE, IDC_PERCENT_VALUE, IDC_PERCENT_SIGN, IDC_BACK,        IDC_TO_UPDATE,   IDC_NEXT,
    IDC_TO_RESTORE, IDC_ACTION,         IDC_SUBPAGE_1,    IDC_SUBPAGE_2,   IDC_SUBPAGE_LIST};
struct SmallerBold {
  int language;
  std::initializer_list<int> controls;
};
const SmallerBold kSmallerBold[] = {
    {kLanguageFrench, {IDC_PAGE_RECOGNITION, IDC_PAGE_RESTORE}},
    {kLanguageGerman, {IDC_PAGE_SETTING}},
};

// The header of the two states without a device to name.
struct HeaderWords {
  const TextTable* name;
  const TextTable* version;
};
constexpr HeaderWords kNoDeviceHeader{&g_textTitleNoDevice, &g_textTitleRecognized};
constexpr HeaderWords kUpdateModeHeader{&g_textTitleFirmware, &g_textTitleManagement};

int KindAt(const SubPageSet& list, int index) {
  return index >= 0 && index < std::min(list.count, kMaxSubPages) ? list.kinds[index] : SUBPAGE_NONE;
}

CString SubPageName(int kind, int language) {
  CString name;
  GetSettingsPageName(name, kind, language);
  return name;
}

// A refresh decides the controls' states step by step and applies the
// outcome once: a control it leaves as it was is not repainted.
void Show(PendingControlStates& states, CWnd& control, bool show) { states.Show(control.GetSafeHwnd(), show); }
void Enable(PendingControlStates& states, CWnd& control, bool enable) { states.Enable(control.GetSafeHwnd(), enable); }
void Set(PendingControlStates& states, CWnd& control, Availability availability) {
  Enable(states, control, availability.enabled);
  Show(states, control, availability.shown);
}

// The same caption again is no change (and no repaint).
void SetText(CWnd& control, const CString& text) {
  CString current;
  control.GetWindowText(current);
  if (current != text) control.SetWindowText(text);
}

}  // namespace

void CUpdaterDlg::RefreshControls() {
  const int language = m_language >= 0 && m_language < kUiLanguageCount ? m_language : kLanguageEnglish;
  PendingControlStates states;
  if (m_languageIcon.GetBitmap() != static_cast<HBITMAP>(m_flagImages[language])) {
    m_languageIcon.SetBitmap(m_flagImages[language]);
  }

  UpdatePageTitles();
  UpdateDeviceHeader();

  SetText(m_backButton, TextBackButton());
  SetText(m_toUpdateButton, TextToFirmwareUpdateButton());
  SetText(m_toRestoreButton, TextToFirmwareRestoreButton());

  // The sub-page list of this page: the restore panel's on page 4.
  const SubPageSet subPages =
      m_currentPage == PAGE_FIRMWARE_RESTORE ? m_restorePage.SubPages()
                                             : SubPageSet{m_subPageCount, m_subPageKinds, m_subPageIndex};
  const bool subPagePage = m_currentPage >= PAGE_FIRMWARE_RESTORE && m_currentPage <= PAGE_SETTING_SPEED_DIAL;
  if (subPagePage && subPages.count == 2) {
    SetText(m_subPageButton1, SubPageName(KindAt(subPages, 0), m_language));
    SetText(m_subPageButton2, SubPageName(KindAt(subPages, 1), m_language));
  } else if (subPagePage && subPages.count >= 3) {
    SetText(m_subPageButton1, SubPageName(KindAt(subPages, subPages.selected), m_language));
    SetText(m_subPageButton2, g_textMore.At(m_language, 0));
  }
  for (CWnd* control : {static_cast<CWnd*>(&m_subPageButton1), static_cast<CWnd*>(&m_subPageButton2),
                        static_cast<CWnd*>(&m_subPageList)}) {
    Set(states, *control, kOff);
  }

  // NEXT leads to WELCOME from pages 3 and 4 for a device in its update mode
  // and for the products the settings entry rule sends there.
  const bool nextLeadsToWelcome = m_usbStatus >= kUsbStatusUpdateMode || NextLeadsToWelcome();
  const PageLook* pageLook = FindPageRow(kPageLooks, m_currentPage);
  if (pageLook != nullptr) {
    const bool newDevice = pageLook->caption == NextCaption::NewDevice ||
                           (pageLook->caption == NextCaption::NewDeviceWhenLeadingToWelcome && nextLeadsToWelcome);
    SetText(m_nextButton, newDevice ? TextNewDeviceButton() : TextNextButton());
    if (pageLook->showNext) Show(states, m_nextButton, true);
  }
  const int pushedButton = pageLook != nullptr ? pageLook->pushedButton : 0;
  for (CButton& button : m_pageButtons) button.SetState(button.GetDlgCtrlID() == pushedButton);

  // ACTION reads what it does on this page, busy or not (a box shown while
  // the page is busy would show the last page's caption).
  const IdleLook* look = FindPageRow(kIdleLooks, m_currentPage);
  if (look != nullptr && look->actionCaption != nullptr) SetText(m_actionButton, (this->*look->actionCaption)());

  CButton* const pageButtons[] = {&m_pageButtons[0], &m_pageButtons[1], &m_pageButtons[2], &m_pageButtons[3],
                                  &m_pageButtons[4]};
  if (m_busy) {
    CWnd* const locked[] = {&m_aboutButton,  &m_closeButton, &m_fullStatusButton, &m_backButton,
                            &m_toUpdateButton, &m_actionButton, &m_nextButton,    &m_toRestoreButton};
    for (CWnd* control : locked) Enable(states, *control, false);
    for (CButton* button : pageButtons) Enable(states, *button, false);
  } else {
    Enable(states, m_aboutButton, true);
    Enable(states, m_closeButton, true);
    Set(states, m_fullStatusButton, kOff);
    for (CButton* button : pageButtons) Enable(states, *button, true);
    Enable(states, m_backButton, true);
    Enable(states, m_toUpdateButton, true);
    Set(states, m_actionButton, {true, true});
    Enable(states, m_nextButton, true);
    Enable(states, m_toRestoreButton, true);
    for (CWnd* control : {static_cast<CWnd*>(&m_progressBar), static_cast<CWnd*>(&m_percentSign),
                          static_cast<CWnd*>(&m_percentValue)}) {
      Show(states, *control, false);
    }
    m_updatePage.ShowHint();

    if (look != nullptr) {
      if (look->actionCaption == nullptr) Set(states, m_actionButton, kOff);
      Set(states, m_toUpdateButton, look->toUpdate);
      Set(states, m_toRestoreButton, look->toRestore);
    }

    bool showSubPages = false;
    switch (m_currentPage) {
      case PAGE_WELCOME:
        for (int i = 1; i < 5; ++i) Enable(states, m_pageButtons[i], false);
        Enable(states, m_backButton, false);
        break;
      case PAGE_RECOGNITION:
        for (int i = 2; i < 5; ++i) Enable(states, m_pageButtons[i], m_recognized != 0);
        break;
      case PAGE_FIRMWARE_UPDATE:
      case PAGE_FIRMWARE_RESTORE:
        if (!DeviceSettingButtonAvailable(m_productId, nextLeadsToWelcome)) {
          Enable(states, m_pageButtons[IDC_PAGE_SETTING - IDC_PAGE_WELCOME], false);
        }
        if (m_currentPage == PAGE_FIRMWARE_UPDATE) {
          Enable(states, m_actionButton, m_updatePage.HasImageFile());
        } else {
          showSubPages = m_restorePage.IsRestoreReady();
          Enable(states, m_actionButton, showSubPages);
        }
        break;
      case PAGE_SETTING_BASIC:
      case PAGE_SETTING_SECOND:
      case PAGE_SETTING_SPEED_DIAL: {
        CSettingsPageBase* page = SettingsPage(m_currentPage);
        Enable(states, m_actionButton, page != nullptr && page->IsModified());
        showSubPages = true;
        break;
      }
      default: break;
    }

    if (showSubPages && subPages.count == 2) {
      // The button of the other sub-page leads there; the current one stays off.
      Show(states, m_subPageButton1, true);
      Show(states, m_subPageButton2, true);
      Enable(states, m_subPageButton1, subPages.selected == 1);
      Enable(states, m_subPageButton2, subPages.selected == 0);
    } else if (showSubPages && subPages.count >= 3) {
      Show(states, m_subPageButton1, true);
      Set(states, m_subPageButton2, {true, true});
      if (m_subPageListOpen) Set(states, m_subPageList, {true, true});
    }
  }

  if (m_progress >= 0) {
    SetText(m_percentValue, CString::Formatted(L"%d", m_progress));
    PlaceProgressDisplay();
    Show(states, m_progressBar, true);
    m_progressBar.SetPos(m_progress);
    Show(states, m_percentSign, true);
    Show(states, m_percentValue, true);
    m_updatePage.ShowHint();
  }
  states.Apply();
  CheckFocusSoon();
}

// The bar with its number under it, the number right-aligned and "%" one
// blank after it, as a progress text reads ("42 %"). FIRMWARE RESTORE's
// panel reaches down to the bar's usual place: there the display takes the
// row of "< FIRMWARE UPDATE", right of that button, the number and "%" at
// the row's right end.
void CUpdaterDlg::PlaceProgressDisplay() {
  CWnd* const parts[] = {&m_progressBar, &m_percentValue, &m_percentSign};
  if (!m_progressHomesKnown) {
    for (std::size_t i = 0; i < std::size(parts); ++i) m_progressHomes[i] = RectIn(*this, *parts[i]);
    m_progressHomesKnown = true;
  }
  CRect bar = m_progressHomes[0];
  CRect number = m_progressHomes[1];
  CRect sign = m_progressHomes[2];
  CClientDC dc(&m_percentValue);
  CFont* old = dc.SelectObject(m_percentValue.GetFont());
  const int blank = dc.GetTextExtent(L" ").cx;
  dc.SelectObject(old);
  if (m_currentPage == PAGE_FIRMWARE_RESTORE) {
    const CRect row = RectIn(*this, m_toUpdateButton);
    const CRect end = RectIn(*this, m_nextButton);
    const int middle = row.CenterPoint().y;
    sign.MoveToXY(end.right - sign.Width(), middle - sign.Height() / 2);
    number.MoveToXY(sign.left - blank - number.Width(), middle - number.Height() / 2);
    bar.SetRect(row.right + kProgressGap, middle - bar.Height() / 2, number.left - kProgressGap,
                middle - bar.Height() / 2 + bar.Height());
  }
  sign.MoveToXY(number.right + blank, sign.top);
  const CRect places[] = {bar, number, sign};
  for (std::size_t i = 0; i < std::size(parts); ++i) MoveUnlessThere(*this, *parts[i], places[i]);
}

void CUpdaterDlg::UpdatePageTitles() {
  for (int i = 0; i < 5; ++i) SetText(m_pageButtons[i], TextPageTitle(i + 1, m_language));
  // FIRMWARE RESTORE is offered by no button: DEVICE SETTING takes its place,
  // and FIRMWARE RESTORE the one below, where it shows (marked) only while
  // its page is the one shown. Tab takes them in that order too.
  CButton& restore = m_pageButtons[IDC_PAGE_RESTORE - IDC_PAGE_WELCOME];
  CButton& setting = m_pageButtons[IDC_PAGE_SETTING - IDC_PAGE_WELCOME];
  CRect restorePlace;
  CRect settingPlace;
  restore.GetWindowRect(&restorePlace);
  setting.GetWindowRect(&settingPlace);
  if (settingPlace.top > restorePlace.top) {
    ScreenToClient(&restorePlace);
    ScreenToClient(&settingPlace);
    setting.MoveWindow(&restorePlace);
    restore.MoveWindow(&settingPlace);
    restore.SetWindowPos(&setting, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  restore.ShowWindow(m_currentPage == PAGE_FIRMWARE_RESTORE ? SW_SHOW : SW_HIDE);
  setting.ShowWindow(SW_SHOW);
}

void CUpdaterDlg::UpdateDeviceHeader() {
  UINT picture = IDB_NO_DEVICE;
  CString name;
  CString version;
  if (!m_recognized || m_usbStatus >= kUsbStatusUpdateMode) {
    const HeaderWords& words = m_recognized ? kUpdateModeHeader : kNoDeviceHeader;
    name = words.name->At(m_language, 0);
    version = words.version->At(m_language, 0);
  } else {
    picture = GetDevicePictureId();
    name = DeviceHeaderName(m_deviceSettings);
    version = DeviceHeaderVersion(m_deviceSettings);
  }

  // Another picture is loaded and the one it replaces let go; the same one
  // stays, so a refresh that changes nothing repaints nothing.
  if (picture != m_headerPictureId || m_headerPicture.GetSafeHandle() == nullptr) {
    CBitmap loaded;
    loaded.Attach(ToGdiObj(LoadBitmapW(nullptr, MAKEINTRESOURCEW(picture))));
    m_devicePicture.SetBitmap(loaded);
    m_headerPicture.DeleteObject();
    m_headerPicture.Attach(loaded.Detach());
    m_headerPictureId = picture;
  }

  SetText(m_deviceNameLine, name);
  SetText(m_versionLine, version);
}

void CUpdaterDlg::UpdateToolTips() {
  if (m_toolTip.GetSafeHwnd() == nullptr) return;
  const std::pair<CWnd*, CString> tips[] = {
      {&m_languageIcon, TextManagerLanguage(m_language)},
      {&m_closeButton, TextClose()},
      {&m_aboutButton, TextAbout()},
  };
  for (const auto& [tool, text] : tips) {
    if (m_toolTipsRegistered) {
      m_toolTip.UpdateTipText(text, tool);
    } else {
      m_toolTip.AddTool(tool, text);
    }
  }
  m_toolTipsRegistered = true;
}

void CUpdaterDlg::ApplyBoldFonts() {
  std::size_t earlier = m_boldFonts.size();
  ApplyNewBoldFonts();
  // The controls now use the fonts just made, so the earlier ones can go.
  if (m_boldFonts.size() == earlier) return;
  for (; earlier > 0; --earlier) m_boldFonts.pop_front();
}

void CUpdaterDlg::ApplyNewBoldFonts() {
  CFont& bold = m_boldFonts.emplace_back();
  if (!CreateBoldFont(bold, *this)) return;
  for (const int id : kBoldControls) {
    if (CWnd* control = GetDlgItem(id)) control->SetFont(&bold, TRUE);
  }

  for (const SmallerBold& row : kSmallerBold) {
    if (row.language != m_language) continue;
    CFont& font = m_boldFonts.emplace_back();
    if (!CreateBoldFont(font, *this, 1)) return;
    for (const int id : row.controls) {
      if (CWnd* control = GetDlgItem(id)) control->SetFont(&font, TRUE);
    }
  }
}

unsigned CUpdaterDlg::GetDevicePictureId() {
  return DevicePictureIdFor(m_deviceSettings.m_recognizedId,
                            [&] { return m_recognitionPage.QueryHidHardwareVariant(); });
}
