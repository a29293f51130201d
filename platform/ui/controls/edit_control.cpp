// The single-line edit control.
#include <algorithm>
#include <cwctype>

#include "platform/gdi/dc.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls.h"
#include "platform/ui/cursor.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

// anchor and caret are indices into the window text, and the selection is the range between them
// in either order. EM_SETLIMITTEXT with 0 turns the limit into 0x7FFFFFFE.
struct EditState : ControlState {
  int anchor = 0;  // selection start as set
  int caret = 0;   // selection end, where the caret is
  bool focused = false;
  bool modified = false;
  UINT limit = 30000;
};

EditState& StateOf(WindowData& w) {
  if (!w.state) w.state = std::make_unique<EditState>();
  return static_cast<EditState&>(*w.state);
}

int Length(const WindowData& w) { return static_cast<int>(w.text.size()); }
int SelStart(const EditState& s) { return std::min(s.anchor, s.caret); }
int SelEnd(const EditState& s) { return std::max(s.anchor, s.caret); }

// Sent only after the text has changed; EN_UPDATE always comes before EN_CHANGE.
void Changed(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyParent(hwnd, EN_UPDATE);
  NotifyParent(hwnd, EN_CHANGE);
}

// Replaces the selection with text, within the length limit; true when the
// content changed.
bool ReplaceSelection(WindowData& w, std::wstring text) {
  EditState& s = StateOf(w);
  const int start = SelStart(s);
  const int end = SelEnd(s);
  // The room is the limit minus the text that stays once the selection is removed, and it is 0
  // when that text already reaches the limit. Example: limit 10, text 8, 2 selected: 6 stay, so
  // typing "abcdef" inserts "abcd".
  const std::size_t room = s.limit - std::min<std::size_t>(s.limit, w.text.size() - static_cast<std::size_t>(end - start));
  if (text.size() > room) text.resize(room);
  // Nothing selected and nothing to insert means no change and no notification. A full field still
  // lets a selection be deleted.
  if (start == end && text.empty()) return false;
  w.text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), text);
  // The selection collapses to just after the inserted text.
  s.anchor = s.caret = start + static_cast<int>(text.size());
  s.modified = true;
  return true;
}

bool Accepts(const WindowData& w, wchar_t ch) {
  if (ch < 0x20) return false;
  if ((w.style & ES_NUMBER) && !(ch >= L'0' && ch <= L'9')) return false;
  return true;
}

// ES_UPPERCASE wins when both case styles are set.
wchar_t ApplyCase(DWORD style, wchar_t ch) {
  if (style & ES_UPPERCASE) return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(ch)));
  if (style & ES_LOWERCASE) return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
  return ch;
}

// Painting and hit-testing both measure this string, so caret positions in a password field follow
// the asterisks, one per character.
std::wstring Shown(const WindowData& w) {
  return (w.style & ES_PASSWORD) ? std::wstring(w.text.size(), L'*') : w.text;
}

void Paint(HWND hwnd, WindowData& w, CDC& dc) {
  EditState& s = StateOf(w);
  RECT rc;
  GetClientRect(hwnd, &rc);
  const bool grey = (w.style & (ES_READONLY | WS_DISABLED)) != 0;
  HBRUSH brush = ControlColor(hwnd, dc, grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
  dc.FillRect(&rc, brush);
  CFont* old = SelectControlFont(dc, w);
  if (w.style & WS_DISABLED) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  const std::wstring text = Shown(w);
  const int textWidth = dc.GetTextExtent(CString(text)).cx;
  // The line stands in the middle of a field taller than the font, one
  // pixel below the top of one that only just holds it.
  const int lineHeight = dc.GetTextExtent(CString(L"Ag")).cy;
  // Example: a 20-pixel field with a 16-pixel line puts the top 2 pixels down; a 16-pixel field
  // gives 0, raised to 1.
  const LONG top = rc.top + std::max<LONG>(1, (rc.bottom - rc.top - lineHeight) / 2);
  RECT area{rc.left + 1, top, rc.right - 1, rc.bottom};
  int x = area.left;
  if (w.style & ES_CENTER) x = (area.left + area.right - textWidth) / 2;
  // ES_RIGHT is tested last, so it wins over ES_CENTER.
  if (w.style & ES_RIGHT) x = area.right - textWidth;
  dc.SetBkMode(TRANSPARENT);
  // The rectangle reaches at least to the end of the text, so right-aligned or centred text is not
  // cut short by it.
  RECT line{x, area.top, std::max<LONG>(area.right, x + textWidth), area.top + lineHeight};
  dc.DrawText(text.c_str(), -1, &line, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  const bool showSelection = s.focused || (w.style & ES_NOHIDESEL);
  auto offsetOf = [&](int index) {
    return x + dc.GetTextExtent(CString(text.substr(0, static_cast<std::size_t>(index)))).cx;
  };
  // The selected part is drawn a second time over a highlight fill, at offsets measured from the
  // same prefix widths as the caret.
  if (showSelection && SelStart(s) != SelEnd(s)) {
    const int from = offsetOf(SelStart(s));
    const int to = offsetOf(SelEnd(s));
    RECT sel{from, area.top, to, area.top + lineHeight};
    dc.FillSolidRect(&sel, GetSysColor(COLOR_HIGHLIGHT));
    dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    const std::wstring part = text.substr(static_cast<std::size_t>(SelStart(s)), static_cast<std::size_t>(SelEnd(s) - SelStart(s)));
    dc.DrawText(part.c_str(), -1, &sel, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  } else if (s.focused && !(w.style & ES_READONLY)) {
    const int cx = offsetOf(s.caret);
    dc.FillSolidRect(cx, area.top, 1, lineHeight, GetSysColor(COLOR_WINDOWTEXT));
  }
  dc.SelectObject(old);
}

// Caret position nearest to client x.
int IndexAt(WindowData& w, int x) {
  // A memory DC with the control's font measures the same widths that Paint does. Boundary i lies
  // at 1 + the width of the first i characters, and ties go to the lower index because the
  // comparison is strict. Example: "ab" with 7-pixel letters has boundaries at 1, 8 and 15, so x =
  // 5 gives 1.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* old = SelectControlFont(dc, w);
  const std::wstring text = Shown(w);
  int best = 0;
  int bestDistance = INT32_MAX;
  for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
    const int at = 1 + dc.GetTextExtent(CString(text.substr(0, static_cast<std::size_t>(i)))).cx;
    const int distance = std::abs(at - x);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  dc.SelectObject(old);
  return best;
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  EditState& s = StateOf(*w);
  switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { Paint(hwnd, *w, dc); });
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_SETTEXT:
      // The new text is in place before the parent hears of it, so a parent
      // that sets the text again from EN_CHANGE has the last word.
      w->text = lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"";
      // The selection goes back to the start and the modify flag clears; the length limit is not
      // applied here.
      s.anchor = s.caret = 0;
      s.modified = false;
      Changed(hwnd);
      return TRUE;
    case WM_CHAR: {
      if (w->style & ES_READONLY) return 0;
      const auto ch = static_cast<wchar_t>(wParam);
      if (ch == VK_BACK) {
        // With nothing selected, the anchor moves one to the left so that ReplaceSelection deletes
        // the character before the caret. At position 0 nothing changes.
        if (SelStart(s) == SelEnd(s) && s.caret > 0) s.anchor = s.caret - 1;
        if (ReplaceSelection(*w, L"")) Changed(hwnd);
        return 0;
      }
      if (!Accepts(*w, ch)) return 0;
      if (ReplaceSelection(*w, std::wstring(1, ApplyCase(w->style, ch)))) Changed(hwnd);
      return 0;
    }
    case WM_KEYDOWN: {
      const bool shift = GetKeyState(VK_SHIFT) < 0;
      // Arrows move from the caret, not from the selection's edge; without Shift the selection
      // collapses at the new caret.
      int caret = s.caret;
      switch (wParam) {
        case VK_LEFT: caret = std::max(0, caret - 1); break;
        case VK_RIGHT: caret = std::min(Length(*w), caret + 1); break;
        case VK_HOME: caret = 0; break;
        case VK_END: caret = Length(*w); break;
        case VK_DELETE:
          if (w->style & ES_READONLY) return 0;
          // With nothing selected, the character after the caret is deleted; at the end nothing
          // is.
          if (SelStart(s) == SelEnd(s) && s.caret < Length(*w)) s.anchor = s.caret + 1;
          if (ReplaceSelection(*w, L"")) Changed(hwnd);
          return 0;
        default: return 0;
      }
      s.caret = caret;
      if (!shift) s.anchor = caret;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_LBUTTONDOWN:
      if (GetFocus() != hwnd) SetFocus(hwnd);
      // A click collapses the selection at the nearest character boundary.
      s.anchor = s.caret = IndexAt(*w, GET_X_LPARAM(lParam));
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETFOCUS:
      s.focused = true;
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s.focused = false;
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    case EM_GETSEL: {
      if (auto* start = reinterpret_cast<DWORD*>(wParam)) *start = static_cast<DWORD>(SelStart(s));
      if (auto* end = reinterpret_cast<DWORD*>(lParam)) *end = static_cast<DWORD>(SelEnd(s));
      // Start goes in the low word, end in the high word; the pointers are written only when
      // given.
      return MAKELONG(static_cast<WORD>(SelStart(s)), static_cast<WORD>(SelEnd(s)));
    }
    case EM_SETSEL: {
      const int length = Length(*w);
      int start = static_cast<int>(static_cast<std::intptr_t>(wParam));
      int end = static_cast<int>(lParam);
      // Example: "hello" with (1, -1) selects from 1 to 5. A start past the end is held at the
      // length.
      if (start < 0) {
        s.anchor = s.caret;  // -1 removes the selection
      } else {
        if (end < 0 || end > length) end = length;
        s.anchor = std::min(start, length);
        s.caret = end;
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case EM_REPLACESEL:
      // wParam (can undo) plays no part.
      if (ReplaceSelection(*w, lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"")) Changed(hwnd);
      return 0;
    case EM_GETMODIFY: return s.modified ? TRUE : FALSE;
    case EM_SETMODIFY: s.modified = wParam != 0; return 0;
    case EM_GETLINECOUNT: return 1;
    case EM_SCROLLCARET: return TRUE;
    case EM_SETREADONLY:
      w->style = wParam ? (w->style | ES_READONLY) : (w->style & ~ES_READONLY);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    // 0 means the largest limit.
    case EM_SETLIMITTEXT: s.limit = wParam ? static_cast<UINT>(wParam) : 0x7FFFFFFE; return 0;
    case EM_GETLIMITTEXT: return s.limit;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterEditClass() {
  WindowClass wc;
  wc.name = L"Edit";
  wc.proc = EditProc;
  wc.cursor = LoadCursorW(nullptr, IDC_IBEAM);
  wc.makeWrapper = [] { return static_cast<CWnd*>(new CEdit); };
  RegisterBuiltinClass(wc);
}

}  // namespace platform::ui

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"Edit", L"", style, rect, parent, id);
}
// The third argument is not passed on.
void CEdit::SetSel(int start, int end, BOOL) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
void CEdit::GetSel(int& start, int& end) const {
  DWORD s = 0;
  DWORD e = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = static_cast<int>(s);
  end = static_cast<int>(e);
}
DWORD CEdit::GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
// canUndo is sent as wParam, which EM_REPLACESEL does not use.
void CEdit::ReplaceSel(const wchar_t* text, BOOL canUndo) {
  SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
}
BOOL CEdit::SetReadOnly(BOOL readOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly)); }
void CEdit::SetLimitText(UINT max) { SendMessage(EM_SETLIMITTEXT, max); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
void CEdit::SetModify(BOOL modified) { SendMessage(EM_SETMODIFY, static_cast<WPARAM>(modified)); }
