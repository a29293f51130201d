// The drop-down lists of the pages and boxes by keys alone: Alt+Down opens
// one, Down highlights the next item, Enter takes it and closes the list (the
// page sees the change, the program stays), Escape closes it with the old
// item kept.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/fm_presets.h"
#include "pages/update/new_update_found.h"
#include "res/resource_ids.h"
#include "tests/system/wizard_fixture.h"

namespace drop_down_keys_test {
namespace {

using platform::testing::ModalDialog;
using wizard_test::StartedWizardTest;

constexpr int kEurope = 4;

struct Key {
  const char* name;
  UINT key;
  bool takes;  // the highlighted item, else the old one stays
};
constexpr Key kKeys[] = {{"Enter", VK_RETURN, true}, {"Escape", VK_ESCAPE, false}};

class DropDownKeysTest : public StartedWizardTest {
 protected:
  bool Open() const { return ::IsWindowVisible(wizard->GetSafeHwnd()) != FALSE; }

  // The page entered for a device of this product, its FM region Europe.
  void OnPage(int page, int productId) {
    Recognize(productId, 1, 0);
    wizard->m_deviceSettings.m_words[kWordFmRegion] = kEurope;
    GoToPageFor(page);
  }
  // A list that a catalogue fills, filled here with three editions, the
  // first chosen, and shown.
  static HWND Filled(CComboBox& list) {
    list.ResetContent();
    for (const wchar_t* name : {L"English", L"Français", L"Deutsch"}) list.AddString(name);
    list.SetCurSel(0);
    list.ShowWindow(SW_SHOW);
    list.EnableWindow(TRUE);
    return list.GetSafeHwnd();
  }

  // Opens the focused list, highlights the item after the chosen one and
  // presses the key; the list's choice after it.
  int PickNextWith(HWND list, UINT key) {
    driver.KeyDown(VK_MENU);
    driver.KeyPress(VK_DOWN);
    driver.KeyUp(VK_MENU);
    EXPECT_TRUE(::SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0)) << "Alt+Down opens the list";
    driver.KeyPress(VK_DOWN);
    driver.KeyPress(key);
    EXPECT_FALSE(::SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0)) << "the key closes the list";
    return static_cast<int>(::SendMessageW(list, CB_GETCURSEL, 0, 0));
  }
};

// Every list a page shows; what the page keeps of the choice where it keeps
// it at once (the others read their list when they start their job).
TEST_F(DropDownKeysTest, EnterTakesTheHighlightedItemOfAPagesListAndEscapeKeepsTheOldOne) {
  struct List {
    const char* name;
    std::function<HWND()> show;
    std::function<int()> kept;  // what the page holds of the choice; null: the list alone
  };
  const List lists[] = {
      {"FM Radio's Region",
       [this] {
         OnPage(PAGE_SETTING_SECOND, 0x4D15);
         return wizard->m_fmPage.GetDlgItem(IDC_FM_REGION_LIST)->GetSafeHwnd();
       },
       [this] { return wizard->m_fmPage.m_settings.m_words[kWordFmRegion]; }},
      {"FIRMWARE UPDATE's Voice Prompt",
       [this] {
         OnPage(PAGE_FIRMWARE_UPDATE, 0x6042);
         return Filled(wizard->m_updatePage.m_comboVoicePrompt);
       },
       nullptr},
      {"FIRMWARE RESTORE's Language",
       [this] {
         OnPage(PAGE_FIRMWARE_RESTORE, 0x6042);
         return Filled(wizard->m_restorePage.m_languageCombo);
       },
       nullptr},
  };
  for (const List& l : lists) {
    for (const Key& k : kKeys) {
      SCOPED_TRACE(testing::Message() << l.name << ", " << k.name);
      const HWND list = l.show();
      ASSERT_TRUE(::IsWindowVisible(list) && ::IsWindowEnabled(list));
      const int page = wizard->m_currentPage;
      ::SetFocus(list);
      const int before = static_cast<int>(::SendMessageW(list, CB_GETCURSEL, 0, 0));
      const int after = PickNextWith(list, k.key);
      EXPECT_EQ(after, k.takes ? before + 1 : before);
      if (l.kept) {
        EXPECT_EQ(l.kept(), after);
      }
      EXPECT_TRUE(Open());
      EXPECT_EQ(wizard->m_currentPage, page);
      EXPECT_EQ(::GetFocus(), list);
    }
  }
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

// The new-firmware prompt's Voice Prompt list: the keys act on the list, not
// on the box's YES or NO.
TEST_F(DropDownKeysTest, EnterTakesTheHighlightedEditionInTheNewFirmwarePrompt) {
  for (const Key& k : kKeys) {
    SCOPED_TRACE(k.name);
    Filled(wizard->m_updatePage.m_comboVoicePrompt);
    int chosen = -1;
    bool stillAsking = false;
    driver.OnNextModal([&](ModalDialog& box) {
      const HWND list = ::GetDlgItem(box.Hwnd(), 1032);
      ::SetFocus(list);
      chosen = PickNextWith(list, k.key);
      stillAsking = ::IsWindowVisible(box.Hwnd()) != FALSE;
      box.End(IDCANCEL);
    });
    CDialogNewUpdateFound prompt(wizard.get());
    prompt.DoModal();
    EXPECT_EQ(chosen, k.takes ? 1 : 0);
    EXPECT_TRUE(stillAsking) << "the key did not answer the box";
  }
}

}  // namespace
}  // namespace drop_down_keys_test
