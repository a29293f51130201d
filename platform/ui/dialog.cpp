// Dialog creation from templates, the dialog procedure, and CDialog.
#include "platform/ui/dialog.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/thread_queue.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

// Guards the template map: each of the three template functions below locks it. The map itself is
// allocated once and never deleted, so it stays reachable for the whole run.
std::mutex g_templateMutex;
std::map<UINT, DialogTemplate>& Templates() {
  static auto* templates = new std::map<UINT, DialogTemplate>;
  return *templates;
}

// The dialog procedure's own state.
struct DialogState : ControlState {
  // The template font. CreateDialogFromTemplate hands it over here, and from then on the
  // destructor deletes it with the dialog.
  HFONT font = nullptr;
  // The id set by DM_SETDEFID. 0 means none was set, so DM_GETDEFID falls back to scanning the
  // children for a default push button.
  UINT defId = 0;
  ~DialogState() override {
    if (font) DeleteObject(font);
  }
};

// Null when the window is unknown or its state is not a DialogState, for example before WM_CREATE
// has run.
DialogState* StateOf(HWND hwnd) {
  auto w = Find(hwnd);
  return w ? dynamic_cast<DialogState*>(w->state.get()) : nullptr;
}

// Sent synchronously. The id is cut to 16 bits in the low word, and the high word is notification
// code 0, which CDialog::OnCommand requires before it runs its IDOK and IDCANCEL defaults.
void SendCommand(HWND dialog, int id, HWND control) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0 /* BN_CLICKED */),
               reinterpret_cast<LPARAM>(control));
}

// Controls of a dialog in tab order, descending into nested dialogs.
void CollectControls(HWND parent, std::vector<HWND>& out) {
  // Children are walked in z-order, which serves as tab order here.
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    auto w = Find(child);
    if (!w) continue;
    // A child that is a control parent or a dialog itself is replaced by its own controls, so
    // nested pages join one flat list. The container itself never appears in out, and a hidden or
    // disabled container contributes nothing.
    const bool nested = (w->exStyle & WS_EX_CONTROLPARENT) || w->wndClass == FindClass(L"#32770");
    if (nested) {
      if ((w->style & WS_VISIBLE) && !(w->style & WS_DISABLED)) CollectControls(child, out);
    } else {
      out.push_back(child);
    }
  }
}

bool CanTakeFocus(HWND hwnd) { return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd); }

LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      // The state exists from WM_CREATE on, so StateOf already works for the WM_SETFONT and
      // WM_INITDIALOG that creation sends later.
      if (auto w = Find(hwnd)) w->state = std::make_unique<DialogState>();
      return 0;
    }
    case WM_ERASEBKGND: {
      CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      // The background brush is asked of the dialog first, so its owner object can answer. When
      // that gives null, the default procedure's answer is used. The message returns 1 even when
      // nothing could be painted.
      HBRUSH brush = reinterpret_cast<HBRUSH>(SendMessageW(hwnd, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hwnd)));
      if (!brush) brush = reinterpret_cast<HBRUSH>(DefWindowProcW(hwnd, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hwnd)));
      if (dc && brush) {
        RECT rc;
        GetClientRect(hwnd, &rc);
        dc->FillRect(&rc, brush);
      }
      return 1;
    }
    case WM_CLOSE:
      // Posted as a plain IDCANCEL command, so closing takes the same path as the Cancel button.
      // lParam is the Cancel button, or null when the dialog has none.
      PostMessageW(hwnd, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
      return 0;
    case DM_GETDEFID: {
      DialogState* s = StateOf(hwnd);
      // An explicit default wins. For example, defId 1 gives DC_HASDEFID in the high word and 1 in
      // the low word.
      if (s && s->defId) return MAKELONG(static_cast<WORD>(s->defId), DC_HASDEFID);
      // Otherwise the answer is the first direct child whose code reports DLGC_DEFPUSHBUTTON.
      // Nested dialogs are not searched, and 0 means no default.
      for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
          return MAKELONG(static_cast<WORD>(GetDlgCtrlID(child)), DC_HASDEFID);
      }
      return 0;
    }
    case DM_SETDEFID:
      // wParam 0 clears the explicit default, so later queries scan again.
      if (DialogState* s = StateOf(hwnd)) s->defId = static_cast<UINT>(wParam);
      return TRUE;
    case WM_SETFOCUS: {
      auto w = Find(hwnd);
      HWND last = w ? w->lastFocus : nullptr;
      // The last focused control gets the focus back only while it is still a visible, enabled
      // descendant. Otherwise the first tab stop gets it, and nothing changes when there is none.
      if (last && IsChild(hwnd, last) && CanTakeFocus(last)) {
        SetFocus(last);
      } else if (HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE)) {
        SetFocus(first);
      }
      return 0;
    }
    case WM_NEXTDLGCTL: {
      // A nonzero lParam means wParam is the target handle. Otherwise a nonzero wParam means
      // backward. With no focus, GetNextDlgTabItem picks the first stop, or the last when moving
      // backward.
      HWND target = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0);
      if (target) SetFocus(target);
      return 0;
    }
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterDialogTemplate(const DialogTemplate& dialogTemplate) {
  std::lock_guard lock(g_templateMutex);
  // A second registration under the same id overwrites the first.
  Templates()[dialogTemplate.id] = dialogTemplate;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
  std::lock_guard lock(g_templateMutex);
  auto it = Templates().find(id);
  return it == Templates().end() ? nullptr : &it->second;
}

std::vector<UINT> RegisteredDialogTemplateIds() {
  std::lock_guard lock(g_templateMutex);
  std::vector<UINT> ids;
  for (const auto& [id, dialogTemplate] : Templates()) ids.push_back(id);
  return ids;  // the map keeps them ascending
}

RECT DialogUnitsToPixels(const RECT& units, SIZE base) {
  // A horizontal dialog unit is a quarter of the average character width, and a vertical one an
  // eighth of its height. With base 6×13, x 10 becomes MulDiv(10, 6, 4) = 15 and y 8 becomes
  // MulDiv(8, 13, 8) = 13. MulDiv rounds.
  return RECT{MulDiv(units.left, base.cx, 4), MulDiv(units.top, base.cy, 8), MulDiv(units.right, base.cx, 4),
              MulDiv(units.bottom, base.cy, 8)};
}

namespace {
std::string UnknownItemClassReport(const DialogTemplate& t, const DialogItemTemplate& item) {
  return "dialog template " + std::to_string(t.id) + ": control " + std::to_string(item.id) +
         " has the unknown class " + platform::EncodeUtf8(item.className ? item.className : L"");
}

HFONT CreateTemplateFont(const DialogTemplate& t) {
  LOGFONTW lf{};
  // A negative height asks for that character height in pixels, converting points at 96 pixels per
  // inch. For example, pointSize 8 gives -MulDiv(8, 96, 72) = -11.
  lf.lfHeight = -MulDiv(t.pointSize, 96, 72);
  lf.lfWeight = t.weight;
  lf.lfCharSet = 1;  // DEFAULT_CHARSET
  // At most 31 characters are copied. The LOGFONTW was zero-initialised, so the 32nd stays 0 and
  // the name stays terminated.
  wcsncpy(lf.lfFaceName, t.faceName ? t.faceName : L"MS Shell Dlg", 31);
  return CreateFontIndirectW(&lf);
}
}  // namespace

// Builds the same font that CreateDialogFromTemplate uses, measures it and frees it, so callers
// get the same base units that creation uses.
SIZE DialogBaseUnits(const DialogTemplate& t) {
  HFONT font = CreateTemplateFont(t);
  const SIZE base = platform::GetFontCharDimensions(font);
  DeleteObject(font);
  return base;
}

HWND CreateDialogFromTemplate(const DialogTemplate& t, HWND parent, CWnd* object) {
  // The font stays alive for the dialog's lifetime, or is deleted right away if the window cannot
  // be created.
  HFONT font = CreateTemplateFont(t);
  const SIZE base = platform::GetFontCharDimensions(font);
  DWORD exStyle = t.exStyle;
  if (t.style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
  // DS_CONTROL makes the dialog a control parent, which is what CollectControls and KeyboardRoot
  // look for when they flatten or climb nested dialogs.
  if (t.style & DS_CONTROL) exStyle |= WS_EX_CONTROLPARENT;
  const DWORD style = t.style;

  // The template rectangle is the client area. AdjustWindowRectEx grows it to the outer size for
  // this style, with no menu, and that outer size is what CreateWindowExW receives.
  RECT rect = DialogUnitsToPixels(RECT{t.x, t.y, t.x + t.cx, t.y + t.cy}, base);
  const int clientWidth = rect.right - rect.left;
  const int clientHeight = rect.bottom - rect.top;
  RECT frame{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  int x = rect.left;
  int y = rect.top;
  // Only pop-ups are placed. With DS_CENTER, the frame is centred on the parent's window when it
  // is visible, and on the screen otherwise. On a 1920×1080 screen, a 400×300 frame goes to 760,
  // 390. Without DS_CENTER, template coordinates are taken relative to the parent's client origin.
  // Child dialogs keep template coordinates as parent-client coordinates.
  if (!(style & WS_CHILD)) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (parent && IsWindowVisible(parent)) GetWindowRect(parent, &area);
    if (style & DS_CENTER) {
      x = (area.left + area.right - width) / 2;
      y = (area.top + area.bottom - height) / 2;
    } else if (parent) {
      POINT origin{0, 0};
      ClientToScreen(parent, &origin);
      x += origin.x;
      y += origin.y;
    }
  }

  SetCreatingObject(object);
  // The window is created hidden, so its controls and WM_INITDIALOG are in place before it
  // appears. It is shown at the end only if the template asked for WS_VISIBLE.
  HWND hwnd = CreateWindowExW(exStyle, L"#32770", t.caption, style & ~WS_VISIBLE, x, y, width, height, parent,
                              nullptr, nullptr, nullptr);
  if (!hwnd) {
    DeleteObject(font);
    return nullptr;
  }
  // From here the dialog state owns the font. Every control below is given the same handle.
  if (DialogState* s = StateOf(hwnd)) s->font = font;
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

  for (const DialogItemTemplate& item : t.items) {
    // A control of an unknown class is reported by the debug check and skipped. The remaining
    // controls are still created.
    if (!VARLO_DEBUG_CHECK(FindClass(item.className) != nullptr, UnknownItemClassReport(t, item))) continue;
    const RECT r = DialogUnitsToPixels(RECT{item.x, item.y, item.x + item.cx, item.y + item.cy}, base);
    SetCreationFont(font);
    // WS_CHILD is always added. The control id travels in the HMENU argument, as child windows
    // expect.
    HWND control = CreateWindowExW(item.exStyle, item.className, item.text, item.style | WS_CHILD, r.left, r.top,
                                   r.right - r.left, r.bottom - r.top, hwnd,
                                   reinterpret_cast<HMENU>(static_cast<std::intptr_t>(item.id)), nullptr, nullptr);
    if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }

  // The first tab stop is passed to WM_INITDIALOG. A nonzero answer asks for default focus, which
  // is recorded as lastFocus so that WM_SETFOCUS gives that control the focus.
  HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE);
  const LRESULT focusDefault = SendMessageW(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
  // The WM_INITDIALOG handler may have destroyed the window, in which case null is returned.
  if (!IsWindow(hwnd)) return nullptr;
  if (focusDefault && first && IsWindow(first)) {
    if (auto w = Find(hwnd)) w->lastFocus = first;
  }
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

// Both CollectControls and CreateDialogFromTemplate rely on DialogProc being registered under the
// "#32770" class name.
void EnsureDialogClass() {
  WindowClass wc;
  wc.name = L"#32770";
  wc.proc = DialogProc;
  RegisterBuiltinClass(wc);
}

// A push button, or an owner-drawn one (drawn as the program likes, but
// pressed alike).
bool IsPressedByEnter(HWND hwnd) {
  const UINT code = static_cast<UINT>(SendMessageW(hwnd, WM_GETDLGCODE, 0, 0));
  if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) return true;
  // The low four style bits hold the button type, so an owner-drawn button counts even though it
  // does not report itself as a push button.
  return (code & DLGC_BUTTON) && (GetWindowLongPtrW(hwnd, GWL_STYLE) & 0x0F) == BS_OWNERDRAW;
}

}  // namespace platform::ui

using namespace platform::ui;

// The stops are visible, enabled WS_TABSTOP controls, plus control itself wherever it sits, so its
// position anchors the walk. The order wraps around: with stops A, B, C and control B moving
// backward, (1 + 3 - 1) % 3 = 0 gives A. A null or unlisted control yields the first stop, or the
// last one when moving backward.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> controls;
  CollectControls(dialog, controls);
  std::vector<HWND> stops;
  for (HWND c : controls) {
    if (c == control || ((GetWindowLongPtrW(c, GWL_STYLE) & WS_TABSTOP) && CanTakeFocus(c))) stops.push_back(c);
  }
  if (stops.empty()) return nullptr;
  auto it = std::find(stops.begin(), stops.end(), control);
  if (it == stops.end()) {
    HWND pick = previous ? stops.back() : stops.front();
    return pick == control ? nullptr : pick;
  }
  const std::size_t n = stops.size();
  const std::size_t index = static_cast<std::size_t>(it - stops.begin());
  for (std::size_t step = 1; step < n; ++step) {
    HWND candidate = stops[previous ? (index + n - step) % n : (index + step) % n];
    if (candidate != control) return candidate;
  }
  // Reached only when control is the sole stop.
  return control;
}

// Null when control is not among the dialog's controls. The group runs from the nearest WS_GROUP
// control at or before it, or from the first control, up to but excluding the next WS_GROUP
// control. Members that cannot take focus are dropped, apart from control itself. The walk wraps:
// in group R1, R2, R3, moving forward from R3 gives R1.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  // The group of control: from the WS_GROUP control at or before it up to
  // the next WS_GROUP control.
  std::vector<HWND> controls;
  CollectControls(dialog, controls);
  auto it = std::find(controls.begin(), controls.end(), control);
  if (it == controls.end()) return nullptr;
  auto start = it;
  while (start != controls.begin() && !(GetWindowLongPtrW(*start, GWL_STYLE) & WS_GROUP)) --start;
  auto end = it + 1;
  while (end != controls.end() && !(GetWindowLongPtrW(*end, GWL_STYLE) & WS_GROUP)) ++end;
  std::vector<HWND> group;
  for (auto g = start; g != end; ++g) {
    if (*g == control || CanTakeFocus(*g)) group.push_back(*g);
  }
  auto self = std::find(group.begin(), group.end(), control);
  const std::size_t n = group.size();
  const std::size_t index = static_cast<std::size_t>(self - group.begin());
  return group[previous ? (index + n - 1) % n : (index + 1) % n];
}

// Where an arrow key moves the focus from control: the next control of its
// group that shows the focus, a Tab stop or a button (the radio buttons of a
// group past its first). Statics and the like, which show no focus, are
// passed over.
static bool IsArrowStop(HWND control) {
  if (GetWindowLongPtrW(control, GWL_STYLE) & WS_TABSTOP) return true;
  return (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) != 0;
}

static HWND ArrowTarget(HWND dialog, HWND control, bool previous) {
  HWND next = GetNextDlgGroupItem(dialog, control, previous);
  // The group is a ring through control: the walk ends there at the latest.
  while (next != nullptr && next != control && !IsArrowStop(next)) next = GetNextDlgGroupItem(dialog, next, previous);
  return next;
}

// A child dialog inside a control parent (a page in its frame) hands its
// keys to the dialog around it, so Tab moves through both as one.
static HWND KeyboardRoot(HWND dialog) {
  // Climbs while the window is a child and either it or its parent is a control parent. It stops
  // at a top-level window or at a plain child.
  for (;;) {
    const LONG_PTR style = GetWindowLongPtrW(dialog, GWL_STYLE);
    const HWND parent = GetParent(dialog);
    if (!(style & WS_CHILD) || parent == nullptr) return dialog;
    const bool nested = (GetWindowLongPtrW(dialog, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) ||
                        (GetWindowLongPtrW(parent, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    if (!nested) return dialog;
    dialog = parent;
  }
}

BOOL IsDialogMessageW(HWND dialog, MSG* msg) {
  // FALSE is returned only for messages that belong to neither the dialog nor its descendants.
  // Every other message is consumed: handled as a key here, or translated and dispatched below.
  // Callers must not dispatch a message again after TRUE.
  if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
  dialog = KeyboardRoot(dialog);
  if (msg->message == WM_KEYDOWN) {
    const UINT code =
        static_cast<UINT>(SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)));
    const HWND focus = GetFocus();
    switch (msg->wParam) {
      case VK_TAB:
        if (code & (DLGC_WANTTAB | DLGC_WANTMESSAGE)) break;
        if (HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0)) {
          SetFocus(next);
          // Selects all the text of an edit-like control that was tabbed into.
          if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(next, 0x00B1 /* EM_SETSEL */, 0, -1);
        }
        return TRUE;
      case VK_RETURN: {
        if (code & DLGC_WANTMESSAGE) break;
        // A focused push button is pressed directly, and the command goes to its own parent, which
        // may be a nested dialog. If the button is disabled, the key is swallowed and no command
        // is sent.
        if (focus && IsChild(dialog, focus) && platform::ui::IsPressedByEnter(focus)) {
          if (IsWindowEnabled(focus)) SendCommand(GetParent(focus), GetDlgCtrlID(focus), focus);
          return TRUE;
        }
        const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
        // If DM_GETDEFID reports a default, its id is used. Otherwise IDOK is used. The command is
        // sent even when no button has that id, with lParam null, but not when the button exists
        // and is disabled.
        const int id = HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID ? LOWORD(static_cast<std::uintptr_t>(def)) : IDOK;
        HWND button = GetDlgItem(dialog, id);
        if (!button || IsWindowEnabled(button)) SendCommand(dialog, id, button);
        return TRUE;
      }
      case VK_ESCAPE:
        if (code & DLGC_WANTMESSAGE) break;
        // IDCANCEL is sent whether or not a Cancel button exists.
        SendCommand(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
        return TRUE;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        if (code & (DLGC_WANTARROWS | DLGC_WANTMESSAGE)) break;
        if (focus && IsChild(dialog, focus)) {
          const bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
          HWND next = ArrowTarget(dialog, focus, back);
          if (next && next != focus) {
            SetFocus(next);
            // Landing on a radio button also clicks it, so arrows change the selection and not
            // only the focus.
            if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessageW(next, 0x00F5 /* BM_CLICK */, 0, 0);
          }
        }
        // Arrow keys are consumed even when the focus does not move.
        return TRUE;
      default: break;
    }
  }
  TranslateMessage(msg);
  DispatchMessageW(msg);
  return TRUE;
}

// For a window owned by a CDialog, CDialog::EndDialog does the work. Any other known window is
// only hidden, not destroyed. FALSE is returned only for an unknown window.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  auto w = Find(dialog);
  if (!w) return FALSE;
  if (auto* d = dynamic_cast<CDialog*>(w->object.load())) {
    d->EndDialog(static_cast<int>(result));
    return TRUE;
  }
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

// CDialog.

namespace {
platform::ModalHook& Hook() {
  // Allocated once and never deleted.
  static auto* hook = new platform::ModalHook;
  return *hook;
}

}  // namespace

void platform::SetModalHook(ModalHook hook) { Hook() = std::move(hook); }

void platform::PumpMessages(DWORD milliseconds) {
  // The deadline is measured on the platform clock. A quit message is posted again before
  // returning, so an outer loop still receives it.
  const std::uint64_t deadline = platform::Now() + milliseconds;
  MSG msg;
  for (;;) {
    const FetchResult r = FetchMessage(&msg, deadline);
    if (r == FetchResult::Timeout) return;
    if (r == FetchResult::Quit) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    DispatchLoopMessage(msg);
  }
}

void platform::PumpPendingMessages() {
  MSG msg;
  for (;;) {
    // A deadline of 0 returns as soon as nothing is due.
    const FetchResult r = FetchMessage(&msg, 0);
    if (r == FetchResult::Timeout) return;
    if (r == FetchResult::Quit) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    DispatchLoopMessage(msg);
  }
}

CDialog::~CDialog() {
  if (m_hWnd) DestroyWindow();
}

// Stores the id and parent for later DoModal calls. The template style is used as it stands, so
// the dialog may be a child. FALSE means either a missing template or a failed creation.
BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_templateId = templateId;
  m_parent = parent;
  const DialogTemplate* t = FindDialogTemplate(templateId);
  if (!VARLO_DEBUG_CHECK(t != nullptr, "missing dialog template " + std::to_string(templateId))) return FALSE;
  return CreateDialogFromTemplate(*t, parent ? parent->m_hWnd : nullptr, this) ? TRUE : FALSE;
}

INT_PTR CDialog::DoModal() {
  const DialogTemplate* found = FindDialogTemplate(m_templateId);
  if (!VARLO_DEBUG_CHECK(found != nullptr, "missing dialog template " + std::to_string(m_templateId))) return -1;
  // Works on a copy, so the registered template keeps its style. WS_CHILD is swapped for WS_POPUP.
  DialogTemplate t = *found;
  t.style = (t.style & ~WS_CHILD) | WS_POPUP;

  // The owner is the parent's top-level ancestor, or the active window when there is no parent. It
  // is disabled only if it was enabled, and only then re-enabled and activated afterwards.
  HWND owner = m_parent ? ::GetAncestorTopLevel(m_parent->m_hWnd) : ::GetActiveWindow();
  const bool ownerEnabled = owner && ::IsWindowEnabled(owner);
  if (ownerEnabled) ::EnableWindow(owner, FALSE);

  m_ended = false;
  // IDCANCEL stays the result if the loop ends without EndDialog, for example when the window is
  // destroyed or a quit arrives.
  m_result = IDCANCEL;
  HWND hwnd = CreateDialogFromTemplate(t, owner, this);
  // An EndDialog call made during initialisation skips showing and the loop altogether.
  if (hwnd && !m_ended) {
    ShowWindow(SW_SHOW);
    // The first tab stop gets the focus only if initialisation left the focus outside the dialog.
    if (HWND focus = ::GetNextDlgTabItem(hwnd, nullptr, FALSE); focus && !::IsChild(hwnd, ::GetFocus())) {
      ::SetFocus(focus);
    }
    UpdateWindow();
    m_modalRunning = true;
    if (Hook()) Hook()(*this);
    MSG msg;
    // The loop runs until EndDialog, destruction of the window, or a quit message, which is posted
    // again for the outer loop. Fetch results other than a message are ignored.
    while (!m_ended && ::IsWindow(hwnd)) {
      const FetchResult r = FetchMessage(&msg, platform::kForever);
      if (r == FetchResult::Quit) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (r == FetchResult::Message) DispatchLoopMessage(msg);
    }
    m_modalRunning = false;
  }
  if (ownerEnabled) {
    ::EnableWindow(owner, TRUE);
    ::SetActiveWindow(owner);
  }
  // The window is destroyed on every path. -1 reports that creation failed.
  if (m_hWnd) DestroyWindow();
  return hwnd ? m_result : -1;
}

void CDialog::EndDialog(int result) {
  m_result = result;
  m_ended = true;
  // A modal dialog or a pop-up is hidden, while a modeless child stays visible. The WM_NULL
  // message makes FetchMessage return, so the loop re-checks m_ended.
  if (m_modalRunning || !(GetStyle() & WS_CHILD)) ShowWindow(SW_HIDE);
  ::PostMessageW(m_hWnd, WM_NULL, 0, 0);  // wakes the modal loop
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  // Always returns TRUE, since DoDataExchange has no way to report a failure.
  DoDataExchange(&dx);
  return TRUE;
}

void CDialog::NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
void CDialog::GotoDlgCtrl(CWnd* control) {
  // lParam TRUE tells WM_NEXTDLGCTL that wParam is the target handle rather than a direction.
  if (control) ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
}
void CDialog::SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
// Holds DC_HASDEFID in the high word and the id in the low word when a default exists, and 0
// otherwise.
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID)); }

BOOL CDialog::OnInitDialog() {
  // Copies member values into the controls. Returning TRUE asks CreateDialogFromTemplate to give
  // the first tab stop the default focus.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  // Only key and mouse messages, and only in a dialog that has children, go through
  // IsDialogMessageW. That function dispatches the message itself, so TRUE means it is done.
  const bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ||
                     (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
  if (!input || !::GetWindow(m_hWnd, GW_CHILD)) return FALSE;
  return ::IsDialogMessageW(m_hWnd, msg);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  // Handlers registered on CWnd run first. Only notification code 0 falls through to the IDOK and
  // IDCANCEL defaults.
  if (HIWORD(wParam) != 0) return FALSE;  // BN_CLICKED or a menu command
  switch (LOWORD(wParam)) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    default: return FALSE;
  }
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Records the position before OnInitDialog. A pop-up that is still at the same top-left corner
  // afterwards is centred. Only the position is compared, so a change of size alone still centres
  // it.
  if (message == WM_INITDIALOG) {
    RECT before{};
    GetWindowRect(&before);
    const LRESULT result = OnInitDialog();
    // As the usual dialog framework does: a pop-up dialog whose
    // initialisation left its place alone (its size may change) opens
    // centred over its owner.
    if (::IsWindow(m_hWnd) && (GetStyle() & WS_CHILD) == 0) {
      RECT after{};
      GetWindowRect(&after);
      if (before.left == after.left && before.top == after.top) CenterWindow();
    }
    return result;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // Does nothing when dx is null or the member is already bound. A missing item leaves the member
  // unbound.
  if (!dx || control.m_hWnd) return;
  HWND item = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
  if (item) control.SubclassWindow(item);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND item = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
  if (dx->m_bSaveAndValidate) {
    // Text is read only when the control has a CWnd object. In the other direction, the text is
    // written straight to the handle.
    if (CWnd* w = CWnd::FromHandle(item)) value = w->GetWindowText();
  } else {
    ::SetWindowTextW(item, value);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  CString text;
  if (!dx->m_bSaveAndValidate) text.Format(L"%d", value);
  DDX_Text(dx, id, text);
  // Goes through the text form. _wtoi takes the leading digits and yields 0 for text without them:
  // "42abc" gives 42.
  if (dx->m_bSaveAndValidate) value = _wtoi(text);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND item = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
  if (dx->m_bSaveAndValidate) {
    // BM_GETCHECK answers 0 for unchecked, 1 for checked and 2 for indeterminate, and that number
    // is stored as it is.
    value = static_cast<int>(::SendMessageW(item, 0x00F0 /* BM_GETCHECK */, 0, 0));
  } else {
    ::SendMessageW(item, 0x00F1 /* BM_SETCHECK */, static_cast<WPARAM>(value), 0);
  }
}
