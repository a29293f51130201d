// Text measuring in a control's font, for the list view and its header.
#include "platform/gdi/dc.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/controls/listview_state.h"

namespace platform::ui::listview {

TEXTMETRICW FontMetrics(const WindowData& w) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* old = SelectControlFont(dc, w);
  TEXTMETRICW tm;
  dc.GetTextMetrics(&tm);
  dc.SelectObject(old);
  return tm;
}

int TextWidth(const WindowData& w, const std::wstring& text) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* old = SelectControlFont(dc, w);
  const int width = dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
  dc.SelectObject(old);
  return width;
}

}  // namespace platform::ui::listview
