// The new-firmware prompt: both versions as the product writes them, the copy
// of the page's editions and what YES, NO and Esc do with the choice.
#include <functional>
#include <vector>

#include "pages/update/new_update_found.h"
#include "tests/system/wizard_fixture.h"
#include "text/audio_setting_texts.h"
#include "text/common_words.h"
#include "text/firmware_update_texts.h"

namespace wizard_test {
namespace {

using platform::testing::ModalDialog;

// The fixture starts from a running wizard whose update page holds the edition list and the
// firmware job that the prompt reads when it opens.
class NewUpdateFoundTest : public StartedWizardTest {
 protected:
  // The page's edition list with these names, entry `selected` chosen.
  void PageEditions(const std::vector<const wchar_t*>& names, int selected) {
    // The prompt copies its edition list from this combo box on the page, so the tests fill the
    // page's list rather than the dialog's own.
    CComboBox& list = wizard->m_updatePage.m_comboVoicePrompt;
    // The list is emptied first so that entries from an earlier loop pass cannot linger and shift
    // the indexes.
    list.ResetContent();
    for (const wchar_t* name : names) list.AddString(name);
    // A selection of -1 leaves nothing chosen, which is what the empty case passes in.
    list.SetCurSel(selected);
  }

  // Shows the prompt; answer sees it and closes it.
  INT_PTR Ask(const std::function<void(CDialogNewUpdateFound&, ModalDialog&)>& answer) {
    // The answer is queued before DoModal, and DoModal does not return until a handler closes the
    // dialog, so capturing `answer` by reference stays valid. The reference dynamic_cast throws if
    // some other dialog opens first.
    driver.OnNextModal([&](ModalDialog& modal) { answer(dynamic_cast<CDialogNewUpdateFound&>(modal.Dialog()), modal); });
    // The prompt is created with the wizard as its parent, and it reads the page and device state
    // when it is shown.
    CDialogNewUpdateFound prompt(wizard.get());
    return prompt.DoModal();
  }
};

// The current version is built from the device's firmware and the product id, and the offered one
// from the job's four offered fields. The product id changes the layout: for 0x3020, {1,2,3,4}
// shows as 3.4.1.2.
TEST_F(NewUpdateFoundTest, BothVersionsAsTheProductWritesThem) {
  struct Case {
    const char* name;
    int productId;
    FirmwareVersion device;
    int offerMajor, offerMinor, offerType, offerNumber;
    const wchar_t* current;
    const wchar_t* offered;
  };
  const Case cases[] = {
      {"plain", 0x4D10, {3, 3, 0, 5, 0}, 2, 1, 0, 0, L"3.3", L"2.1"},
      {"release candidate", 0x4D10, {3, 3, 1, 2, 0}, 4, 1, 0, 1, L"3.3rc2", L"4.1.1"},
      {"release candidate without number", 0x4D10, {3, 3, 1, 0, 0}, 4, 1, 7, 0, L"3.3rc", L"4.1"},
      {"numbered build", 0x4D10, {3, 3, 2, 4, 0}, 4, 1, 0, 0, L"3.3.4", L"4.1"},
      {"loader product shows 0", 0x5345, {3, 3, 2, 0, 0}, 2, 1, 0, 0, L"3.3.0", L"2.1.0"},
      {"four parts", 0x3020, {1, 2, 3, 4, 0}, 1, 2, 3, 5, L"3.4.1.2", L"3.5.1.2"},
  };
  // Each case rewrites all the inputs it uses on the same wizard before showing a new prompt.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wizard->m_productId = c.productId;
    wizard->m_deviceSettings.m_firmware = c.device;
    CFirmwareJobContext& offer = wizard->m_updatePage.m_job;
    offer.m_offeredMajor = c.offerMajor;
    offer.m_offeredMinor = c.offerMinor;
    offer.m_offeredType = c.offerType;
    offer.m_offeredNumber = c.offerNumber;
    CString current, offered;
    // The texts are read while the dialog is open, and Cancel then closes it so that Ask returns.
    Ask([&](CDialogNewUpdateFound&, ModalDialog& modal) {
      current = modal.Text(1029);
      offered = modal.Text(1030);
      modal.Click(IDCANCEL);
    });
    EXPECT_STREQ(current, c.current);
    EXPECT_STREQ(offered, c.offered);
  }
}

// The labels and buttons must match the text functions for the language set on the wizard, and
// none may come from a fixed resource text.
TEST_F(NewUpdateFoundTest, TextsFollowTheInterfaceLanguage) {
  wizard->m_language = kLanguageFinnish;
  std::vector<CString> texts;
  Ask([&](CDialogNewUpdateFound&, ModalDialog& modal) {
    // The three labels are read first, then the YES and NO captions, in the same order as
    // `expected` below.
    for (int id : {1026, 1027, 1028, IDOK, IDCANCEL}) texts.push_back(modal.Text(id));
    modal.Click(IDCANCEL);
  });
  const std::vector<CString> expected = {MessageTextNewFirmware(kLanguageFinnish), TextCurrentVersion(kLanguageFinnish),
                                         TextNewVersion(kLanguageFinnish), TextYes(kLanguageFinnish),
                                         TextNo(kLanguageFinnish)};
  EXPECT_EQ(texts, expected);
}

// Zero entries and a single entry both count as having no choice to offer, so the list and its
// label must stay hidden.
TEST_F(NewUpdateFoundTest, WithoutEditionsTheListStaysHiddenAndYesChangesNothing) {
  for (int count : {0, 1}) {
    SCOPED_TRACE(count);
    // This builds `count` copies of one name, and selects -1 for the empty list or index 0 for the
    // single entry.
    PageEditions(std::vector<const wchar_t*>(static_cast<std::size_t>(count), L"English"), count - 1);
    bool listShown = true, labelShown = true;
    const INT_PTR result = Ask([&](CDialogNewUpdateFound&, ModalDialog& modal) {
      listShown = modal.HasVisible(1032);
      labelShown = modal.HasVisible(1168);
      // YES is pressed even though there is no list, to show that accepting does not touch the
      // page's selection.
      modal.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(listShown);
    EXPECT_FALSE(labelShown);
    // The page keeps -1 or 0, the same value it had before the prompt opened.
    EXPECT_EQ(wizard->m_updatePage.m_comboVoicePrompt.GetCurSel(), count - 1);
  }
}

// The prompt works on its own copy of the editions. Only the accepting paths, YES or Enter, write
// the new choice back to the page.
TEST_F(NewUpdateFoundTest, TheEditionChosenHereGoesBackToThePageOnlyWithYes) {
  struct Case {
    const char* name;
    UINT key;  // 0: click the button
    int button;
    INT_PTR result;
    int pageSelection;
  };
  // The page starts at index 2 and the prompt changes it to 0. An accepting path leaves the page
  // at 0, while NO and Esc leave it at 2.
  const Case cases[] = {
      {"YES", 0, IDOK, IDOK, 0},
      {"Enter", VK_RETURN, 0, IDOK, 0},
      {"NO", 0, IDCANCEL, IDCANCEL, 2},
      {"Esc", VK_ESCAPE, 0, IDCANCEL, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is refilled on every pass because the YES cases change the page's selection.
    PageEditions({L"English", L"Français", L"Deutsch"}, 2);
    std::vector<CString> shown;
    int shownSelection = -1;
    CString label;
    // While the prompt is open, the test reads the copied entries, the selection it started with
    // and the label, and only then changes the selection and closes.
    const INT_PTR result = Ask([&](CDialogNewUpdateFound& prompt, ModalDialog& modal) {
      for (int i = 0; i < prompt.m_voicePromptList.GetCount(); ++i) {
        CString entry;
        prompt.m_voicePromptList.GetLBText(i, entry);
        shown.push_back(entry);
      }
      shownSelection = prompt.m_voicePromptList.GetCurSel();
      label = modal.Text(1168);
      // The change is made only in the prompt, and the close that follows decides whether it
      // reaches the page.
      prompt.m_voicePromptList.SetCurSel(0);
      if (c.key != 0) {
        driver.KeyPress(c.key);
      } else {
        modal.Click(c.button);
      }
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(shown, (std::vector<CString>{L"English", L"Français", L"Deutsch"}));
    EXPECT_EQ(shownSelection, 2);
    EXPECT_STREQ(label, g_textVoicePrompt.At(kLanguageEnglish, 0));
    // A choice made in the prompt survives only when the result is IDOK.
    EXPECT_EQ(wizard->m_updatePage.m_comboVoicePrompt.GetCurSel(), c.pageSelection);
  }
}

// YES takes the focus; Tab goes round the controls shown as they stand (the
// list above, then NO left of YES), Shift+Tab the other way.
TEST_F(NewUpdateFoundTest, TabGoesRoundTheShownControlsInTheirVisualOrder) {
  // The tab order lists the focus after each Tab press, starting from YES, and ends back on YES.
  struct Case {
    const char* name;
    std::vector<const wchar_t*> editions;
    std::vector<int> tabOrder;  // from YES
  };
  const Case cases[] = {
      {"with editions", {L"English", L"Français"}, {1032, IDCANCEL, IDOK}},
      {"without editions", {}, {IDCANCEL, IDOK}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With no editions the selection is -1, so the list stays hidden and is left out of the Tab
    // cycle.
    PageEditions(c.editions, c.editions.empty() ? -1 : 0);
    std::vector<int> forward;
    std::vector<int> backward;
    int first = 0;
    Ask([&](CDialogNewUpdateFound&, ModalDialog&) {
      // The focus is read straight from Windows, before any key is sent, to check that YES starts
      // with it.
      first = ::GetDlgCtrlID(::GetFocus());
      for (size_t i = 0; i < c.tabOrder.size(); ++i) {
        driver.KeyPress(VK_TAB);
        forward.push_back(::GetDlgCtrlID(::GetFocus()));
      }
      for (size_t i = 0; i < c.tabOrder.size(); ++i) {
        driver.KeyDown(VK_SHIFT);
        driver.KeyPress(VK_TAB);
        driver.KeyUp(VK_SHIFT);
        backward.push_back(::GetDlgCtrlID(::GetFocus()));
      }
      // Esc closes the prompt so that Ask returns once the focus has been recorded.
      driver.KeyPress(VK_ESCAPE);
    });
    EXPECT_EQ(first, IDOK);
    EXPECT_EQ(forward, c.tabOrder);
    // The backward order is the forward one reversed without its last entry (YES), with YES added
    // at the end. For example, {1032, IDCANCEL, IDOK} becomes {IDCANCEL, 1032, IDOK}.
    std::vector<int> reversed(c.tabOrder.rbegin() + 1, c.tabOrder.rend());
    reversed.push_back(IDOK);
    EXPECT_EQ(backward, reversed);
  }
}

}  // namespace
}  // namespace wizard_test
