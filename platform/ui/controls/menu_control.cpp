// The pop-up menu window (class "#32768"): lays out and draws the items of a
// menu in the classic colours, and hands mouse input to the menu's tracking.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/cursor.h"
#include "platform/ui/menu_internal.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

// Classic menu metrics at 96 dpi.
struct MenuMetrics {
  int border = 3;            // raised edge and a pixel of menu colour
  int checkColumn = 20;      // left of the text: the check mark
  int arrowColumn = 20;      // right of the text: a pop-up's arrow
  int textPadding = 6;       // added to the text height
  int minItemHeight = 18;
  int separatorHeight = 8;
  int acceleratorGap = 16;   // between a text and its "\t" accelerator
};
// One constant instance supplies every pixel measurement used by the layout and painting below, so
// these fixed 96-dpi values, not system metrics, decide the menu's size.
constexpr MenuMetrics kMetrics;

// Measuring and drawing use the same flags, so a width measured in TextWidth matches what
// DrawItemTexts later draws; DT_VCENTER only takes effect together with DT_SINGLELINE.
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER;

// Per-window state: the shared menu data shown, the item rectangles from LayoutMenu in client
// coordinates (one per item, by index), and the highlighted item's index, -1 for none.
struct MenuWindowState : ControlState {
  std::shared_ptr<MenuData> menu;
  MenuLayout layout;
  int hot = -1;
};

// Null when the handle has no window data or its state is not a MenuWindowState, as before
// CreateMenuWindow attaches state; every caller checks for null.
MenuWindowState* StateOf(HWND hwnd) {
  WindowData* w = Get(hwnd);
  return w ? dynamic_cast<MenuWindowState*>(w->state.get()) : nullptr;
}

// An item's text split at its tab: the label and the accelerator.
struct ItemTexts {
  std::wstring label;
  std::wstring accelerator;
};

// Splits at the first tab only, e.g. "Open\tCtrl+O" gives "Open" and "Ctrl+O"; "Exit" gives "Exit"
// and an empty accelerator.
ItemTexts SplitText(const std::wstring& text) {
  const auto tab = text.find(L'\t');
  if (tab == std::wstring::npos) return {text, {}};
  return {text.substr(0, tab), text.substr(tab + 1)};
}

HFONT MenuFont() { return reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// DT_CALCRECT makes DrawText measure instead of draw, widening r from an empty rectangle; empty
// text returns 0 without a call, so items without an accelerator add no width.
int TextWidth(CDC& dc, const std::wstring& text) {
  if (text.empty()) return 0;
  RECT r{0, 0, 0, 0};
  dc.DrawText(text.c_str(), static_cast<int>(text.size()), &r, kTextFormat | DT_CALCRECT);
  return r.right - r.left;
}

// A tick: a short stroke down-right, then a longer one up-right, drawn twice one pixel apart for a
// two-pixel line. For top 10 and bottom 28, y is 19 and the first pass runs (x,18) to (x+2,20) to
// (x+7,15).
void DrawCheckMark(CDC& dc, const RECT& item, COLORREF color) {
  CPen pen(PS_SOLID, 1, color);
  CPen* old = dc.SelectObject(&pen);
  const int x = item.left + 6;
  const int y = (item.top + item.bottom) / 2;
  for (int thick = 0; thick < 2; ++thick) {
    dc.MoveTo(x, y - 1 + thick);
    dc.LineTo(x + 2, y + 1 + thick);
    dc.LineTo(x + 7, y - 4 + thick);
  }
  dc.SelectObject(old);
}

void DrawPopupArrow(CDC& dc, const RECT& item, COLORREF color) {
  CPen pen(PS_SOLID, 1, color);
  CBrush brush(color);
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  // Centred in the arrow column: with arrowColumn 20, x is item.right - 12, so the tip sits at
  // item.right - 8.
  const int x = item.right - kMetrics.arrowColumn / 2 - 2;
  const int y = (item.top + item.bottom) / 2;
  const POINT arrow[] = {{x, y - 4}, {x + 4, y}, {x, y + 4}};
  dc.Polygon(arrow, 3);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

// The label is left-aligned and the accelerator right-aligned in the same rectangle between the
// check and arrow columns, so every accelerator ends at the arrow column's edge.
void DrawItemTexts(CDC& dc, const ItemTexts& texts, const RECT& item) {
  RECT r{item.left + kMetrics.checkColumn, item.top, item.right - kMetrics.arrowColumn, item.bottom};
  dc.DrawText(texts.label.c_str(), static_cast<int>(texts.label.size()), &r, kTextFormat | DT_LEFT);
  if (!texts.accelerator.empty()) {
    dc.DrawText(texts.accelerator.c_str(), static_cast<int>(texts.accelerator.size()), &r,
                kTextFormat | DT_RIGHT);
  }
}

void PaintItem(CDC& dc, const MenuItem& item, RECT r, bool hot) {
  // A separator is a 2-pixel etched line through the row's middle and is never highlighted, even
  // when hot.
  if (item.IsSeparator()) {
    RECT line{r.left + 1, (r.top + r.bottom) / 2 - 1, r.right - 1, (r.top + r.bottom) / 2 + 1};
    dc.DrawEdge(&line, EDGE_ETCHED, BF_TOP);
    return;
  }
  if (hot) dc.FillSolidRect(&r, GetSysColor(COLOR_HIGHLIGHT));
  const ItemTexts texts = SplitText(item.text);
  COLORREF color = GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
  // A disabled hot item is gray on the highlight; a disabled cold item gets the light copy first,
  // so the shadow-coloured text drawn after it lands on top.
  if (!item.IsEnabled()) {
    color = GetSysColor(hot ? COLOR_GRAYTEXT : COLOR_3DSHADOW);
    if (!hot) {
      // The classic engraved look: a light copy one pixel down and right.
      dc.SetTextColor(GetSysColor(COLOR_3DHILIGHT));
      CRect shadow(r);
      shadow.OffsetRect(1, 1);
      DrawItemTexts(dc, texts, shadow);
    }
  }
  dc.SetTextColor(color);
  DrawItemTexts(dc, texts, r);
  if (item.state & MF_CHECKED) DrawCheckMark(dc, r, color);
  if (item.IsPopup()) DrawPopupArrow(dc, r, color);
}

// Background and raised edge are painted even without state, so the window is filled in before
// CreateMenuWindow attaches its data.
void PaintMenu(HWND hwnd, CDC& dc) {
  MenuWindowState* s = StateOf(hwnd);
  RECT rc;
  GetClientRect(hwnd, &rc);
  dc.FillSolidRect(&rc, GetSysColor(COLOR_MENU));
  dc.DrawEdge(&rc, EDGE_RAISED, BF_RECT);
  if (!s) return;
  CFont* oldFont = dc.SelectObject(CFont::FromHandle(MenuFont()));
  dc.SetBkMode(TRANSPARENT);
  // The smaller of the two counts keeps both vectors in range if the menu's items changed after
  // the layout was computed.
  const std::size_t count = std::min(s->menu->items.size(), s->layout.items.size());
  for (std::size_t i = 0; i < count; ++i) {
    PaintItem(dc, s->menu->items[i], s->layout.items[i], static_cast<int>(i) == s->hot);
  }
  dc.SelectObject(oldFont);
}

constexpr bool IsMenuMouseMessage(UINT message) {
  return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
         message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN || message == WM_RBUTTONUP ||
         message == WM_RBUTTONDBLCLK;
}

// Every mouse message goes to TrackerMouse in screen coordinates, the same kind of point
// MenuItemAtPoint takes, and is not passed on.
LRESULT MenuWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsMenuMouseMessage(message)) {
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(hwnd, &p);
    TrackerMouse(hwnd, message, p);
    return 0;
  }
  switch (message) {
    // Clicks leave activation with the owner, matching WS_EX_NOACTIVATE and SW_SHOWNA at creation.
    case WM_MOUSEACTIVATE: return 3;  // MA_NOACTIVATE
    case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_ARROW)); return TRUE;
    // Erasing is skipped because PaintMenu fills the whole client area.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { PaintMenu(hwnd, dc); });
    case MN_GETHMENU: {
      MenuWindowState* s = StateOf(hwnd);
      return s ? reinterpret_cast<LRESULT>(s->menu->handle) : 0;
    }
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// The bounds check makes -1 (no hot item) return false, which SetMenuHotItem relies on.
bool ItemRect(HWND menuWindow, int item, RECT* rect) {
  MenuWindowState* s = StateOf(menuWindow);
  if (!s || item < 0 || static_cast<std::size_t>(item) >= s->layout.items.size()) return false;
  *rect = s->layout.items[static_cast<std::size_t>(item)];
  return true;
}

}  // namespace

// Item height is max(18, height of "Ay" + 6); a 13-pixel font gives 19. All rows share one width:
// check column + widest label + (16 + widest accelerator, if any) + arrow column. Widest label 60
// and accelerator 40 give 20 + 60 + 16 + 40 + 20 = 156, and a window 162 wide.
MenuLayout LayoutMenu(const MenuData& menu) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* oldFont = dc.SelectObject(CFont::FromHandle(MenuFont()));
  // "Ay" has both an ascender and a descender, so its extent gives the full line height.
  const int textHeight = static_cast<int>(dc.GetTextExtent(L"Ay", 2).cy);
  const int itemHeight = std::max(kMetrics.minItemHeight, textHeight + kMetrics.textPadding);
  int labelWidth = 0;
  int acceleratorWidth = 0;
  for (const MenuItem& item : menu.items) {
    if (item.IsSeparator()) continue;
    const ItemTexts texts = SplitText(item.text);
    labelWidth = std::max(labelWidth, TextWidth(dc, texts.label));
    acceleratorWidth = std::max(acceleratorWidth, TextWidth(dc, texts.accelerator));
  }
  dc.SelectObject(oldFont);

  const int textColumn = labelWidth + (acceleratorWidth ? kMetrics.acceleratorGap + acceleratorWidth : 0);
  const int itemWidth = kMetrics.checkColumn + textColumn + kMetrics.arrowColumn;
  MenuLayout layout;
  int y = kMetrics.border;
  for (const MenuItem& item : menu.items) {
    // Rows stack downward from the top border; separators take 8 pixels.
    const int height = item.IsSeparator() ? kMetrics.separatorHeight : itemHeight;
    layout.items.push_back(RECT{kMetrics.border, y, kMetrics.border + itemWidth, y + height});
    y += height;
  }
  // y already includes the top border, so one more border closes the bottom.
  layout.size = SIZE{itemWidth + 2 * kMetrics.border, y + kMetrics.border};
  return layout;
}

// The window is created before its state is attached; messages arriving in between see StateOf
// return null. Returns null when the new window has no data.
HWND CreateMenuWindow(const std::shared_ptr<MenuData>& menu, const MenuLayout& layout, POINT topLeft, HWND owner) {
  HWND hwnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"#32768", L"", WS_POPUP,
                              topLeft.x, topLeft.y, layout.size.cx, layout.size.cy, owner, nullptr, nullptr, nullptr);
  WindowData* w = Get(hwnd);
  if (!w) return nullptr;
  auto state = std::make_unique<MenuWindowState>();
  state->menu = menu;
  state->layout = layout;
  w->state = std::move(state);
  ShowWindow(hwnd, SW_SHOWNA);
  return hwnd;
}

// Returns the first rectangle containing the point, separators included, or -1 outside all items
// or without state.
int MenuItemAtPoint(HWND menuWindow, POINT screen) {
  MenuWindowState* s = StateOf(menuWindow);
  if (!s) return -1;
  POINT p = screen;
  ScreenToClient(menuWindow, &p);
  for (std::size_t i = 0; i < s->layout.items.size(); ++i) {
    if (CRect(s->layout.items[i]).PtInRect(p)) return static_cast<int>(i);
  }
  return -1;
}

// Repaints only the old and new hot rows; an unchanged item does nothing, and -1 clears the
// highlight.
void SetMenuHotItem(HWND menuWindow, int item) {
  MenuWindowState* s = StateOf(menuWindow);
  if (!s || s->hot == item) return;
  RECT r;
  // The old row is invalidated while hot still names it, so it is redrawn without highlight.
  if (ItemRect(menuWindow, s->hot, &r)) InvalidateRect(menuWindow, &r, FALSE);
  s->hot = item;
  if (ItemRect(menuWindow, s->hot, &r)) InvalidateRect(menuWindow, &r, FALSE);
}

bool MenuItemScreenRect(HWND menuWindow, int position, RECT* rect) {
  RECT r;
  if (!rect || !ItemRect(menuWindow, position, &r)) return false;
  // A null target maps to screen coordinates; the two corners of the rectangle are mapped as two
  // points.
  MapWindowPoints(menuWindow, nullptr, reinterpret_cast<POINT*>(&r), 2);
  *rect = r;
  return true;
}

int MenuHotItem(HWND menuWindow) {
  MenuWindowState* s = StateOf(menuWindow);
  return s ? s->hot : -1;
}

void RegisterMenuClass() {
  WindowClass wc;
  wc.name = L"#32768";
  wc.proc = MenuWindowProc;
  RegisterBuiltinClass(wc);
}

}  // namespace platform::ui
