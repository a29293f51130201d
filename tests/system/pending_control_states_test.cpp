// A refresh's decisions reach the controls as their outcome only: a control
// hidden and disabled on the way, then shown and enabled again, is left as it
// was (no repaint, its focus kept); the others take their last state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pages/pending_control_states.h"
#include "platform/ui/window.h"
#include "tests/platform/ui_fixture.h"

namespace pending_control_states_test {
namespace {

using fixture::RecordingDialog;
using fixture::UiTest;

TEST_F(UiTest, OnlyTheOutcomeOfARefreshReachesTheControls) {
  RecordingDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  dlg.ShowWindow(SW_SHOW);
  const HWND owner = dlg.GetDlgItem(fixture::kOwnerDrawButton)->GetSafeHwnd();
  const HWND push = dlg.GetDlgItem(fixture::kPushButton)->GetSafeHwnd();
  const HWND edit = dlg.GetDlgItem(fixture::kEdit)->GetSafeHwnd();
  ::SetFocus(owner);
  driver.RunUntilIdle();
  dlg.log.clear();

  PendingControlStates states;
  states.Hide(owner);
  states.Hide(push);
  states.Show(edit, false);
  states.Hide(nullptr);
  states.Show(owner, true);
  states.Enable(owner, true);
  states.Enable(edit, false);
  states.Apply();
  driver.RunUntilIdle();

  EXPECT_TRUE(::IsWindowVisible(owner) && ::IsWindowEnabled(owner));
  EXPECT_EQ(::GetFocus(), owner);
  const auto ownerDraws = [](const std::string& entry) { return entry.starts_with("draw 1001"); };
  EXPECT_EQ(std::count_if(dlg.log.begin(), dlg.log.end(), ownerDraws), 0) << "not repainted";
  EXPECT_FALSE(::IsWindowVisible(push) || ::IsWindowEnabled(push));
  EXPECT_FALSE(::IsWindowVisible(edit) || ::IsWindowEnabled(edit));
}

}  // namespace
}  // namespace pending_control_states_test
