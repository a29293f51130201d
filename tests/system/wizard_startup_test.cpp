// Start-up of the wizard: the frame first, WELCOME only after timer 1.
#include "tests/system/wizard_fixture.h"

namespace wizard_test {
namespace {

TEST_F(WizardTest, NoPageBeforeTheStartTimerAndWelcomeAfterIt) {
  CreateWizard();
  EXPECT_EQ(wizard->m_currentPage, PAGE_NONE);
  driver.RunFor(50);
  EXPECT_EQ(wizard->m_currentPage, PAGE_NONE);
  ASSERT_TRUE(driver.RunUntil([&] { return wizard->m_currentPage == PAGE_WELCOME; }, 200));
  EXPECT_TRUE(platform::testing::Driver::IsVisible(wizard->m_welcomePage.GetSafeHwnd()));
}

}  // namespace
}  // namespace wizard_test
