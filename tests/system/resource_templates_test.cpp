// Every dialog template and menu the program registers can be built: each
// control of a template exists with its class, and nothing the templates name
// (classes, pictures) is missing.
#include <gtest/gtest.h>

#include <cwctype>
#include <string>

#include "platform/clock.h"
#include "platform/testing/debug_checks.h"
#include "platform/testing/driver.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"
#include "res/dialog_templates.h"
#include "res/pictures.h"

namespace {

using platform::testing::CaptureDebugChecks;
using platform::ui::DialogItemTemplate;
using platform::ui::DialogTemplate;

// Lowercases each wide character, so class names taken from a window and from a template compare
// regardless of case.
std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// Reads the control's window class name into a zeroed 64-character buffer and lowercases it;
// longer names are cut, and a failed call leaves the string empty.
std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return Lower(name);
}

class ResourceTemplates : public ::testing::Test {
 protected:
  // Runs before each test and fills the registries the tests enumerate; pictures are registered
  // too, so templates that name them can be created.
  void SetUp() override {
    res::RegisterDialogTemplates();
    res::RegisterPictures();
  }
  platform::VirtualClockScope clock;
  platform::testing::Driver driver;
  // Collects the debug-check reports raised while the fixture lives; each test ends by requiring
  // that there are none.
  CaptureDebugChecks checks;
};

TEST_F(ResourceTemplates, EveryDialogTemplateCreatesEveryControl) {
  const std::vector<UINT> ids = platform::ui::RegisteredDialogTemplateIds();
  ASSERT_FALSE(ids.empty());
  // Child templates (the pages) need a parent window to live in.
  HWND host = CreateWindowExW(0, L"#32770", L"host", WS_POPUP, 0, 0, 900, 600, nullptr, nullptr, nullptr, nullptr);
  for (const UINT id : ids) {
    SCOPED_TRACE("template " + std::to_string(id));
    const DialogTemplate& registered = *platform::ui::FindDialogTemplate(id);
    // This copy has WS_VISIBLE cleared, so the dialog is created without being shown, and the
    // registered template stays the reference for counting.
    DialogTemplate hidden = registered;
    hidden.style &= ~WS_VISIBLE;
    // Templates with WS_CHILD get the host as their parent; all others are created as top-level
    // windows.
    HWND dialog = platform::ui::CreateDialogFromTemplate(hidden, (hidden.style & WS_CHILD) ? host : nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);

    int controls = 0;
    // Walks only the direct children, from the first child through its siblings, so the count must
    // match the template's item list one for one.
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      ++controls;
    }
    EXPECT_EQ(controls, static_cast<int>(registered.items.size()));
    for (const DialogItemTemplate& item : registered.items) {
      if (item.id == -1) continue;  // unnamed statics cannot be told apart by id
      HWND control = GetDlgItem(dialog, item.id);
      ASSERT_NE(control, nullptr) << "control " << item.id;
      EXPECT_EQ(ClassOf(control), Lower(item.className)) << "control " << item.id;
    }
    DestroyWindow(dialog);
  }
  DestroyWindow(host);
  // The streamed message is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(checks.Reports().empty()) << checks.Reports().front();
}

TEST_F(ResourceTemplates, EveryMenuTemplateLoads) {
  const std::vector<UINT> ids = platform::ui::RegisteredMenuTemplateIds();
  ASSERT_FALSE(ids.empty());
  for (const UINT id : ids) {
    CMenu menu;
    // Each registered menu must load and must hold at least one item.
    EXPECT_TRUE(menu.LoadMenu(id)) << id;
    EXPECT_GT(menu.GetMenuItemCount(), 0) << id;
  }
  EXPECT_TRUE(checks.Reports().empty()) << checks.Reports().front();
}

}  // namespace
