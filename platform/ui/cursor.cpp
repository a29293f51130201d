// Stock cursors, the current cursor and the wait cursor.
#include "platform/ui/cursor.h"

#include <atomic>

#include "platform/ui/display.h"
#include "platform/ui/wnd.h"

namespace platform::ui {

namespace {

struct StockCursor {
  std::uintptr_t id;
  const char* name;
};

// The stock cursors and the theme names that show them.
constexpr StockCursor kStockCursors[] = {
    {32512, "default"},     {32513, "text"},        {32514, "wait"},        {32515, "crosshair"},
    {32516, "n-resize"},    {32642, "nwse-resize"}, {32643, "nesw-resize"}, {32644, "ew-resize"},
    {32645, "ns-resize"},   {32646, "move"},        {32648, "not-allowed"}, {32649, "pointer"},
    {32650, "progress"},    {32651, "help"},
};

// A stock cursor's handle is its id, so the handle stays the same in every
// run and needs no table.
const StockCursor* FindStock(std::uintptr_t id) {
  for (const StockCursor& c : kStockCursors) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

HCURSOR HandleOf(const wchar_t* name) { return reinterpret_cast<HCURSOR>(reinterpret_cast<std::uintptr_t>(name)); }

std::atomic<HCURSOR> g_cursor{HandleOf(IDC_ARROW)};

struct WaitState {
  int count = 0;
  HCURSOR before = nullptr;  // shown again when the count returns to zero
};
thread_local WaitState t_wait;

}  // namespace

const char* CursorName(HCURSOR cursor) {
  if (!cursor) return "none";
  const StockCursor* c = FindStock(reinterpret_cast<std::uintptr_t>(cursor));
  return c ? c->name : "default";
}

void BeginWaitCursor() {
  if (t_wait.count++ == 0) t_wait.before = GetCursor();
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void EndWaitCursor() {
  if (t_wait.count == 0) return;
  if (--t_wait.count == 0) SetCursor(t_wait.before ? t_wait.before : LoadCursorW(nullptr, IDC_ARROW));
}

void RestoreWaitCursor() {
  if (t_wait.count > 0) SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

int WaitCursorCount() { return t_wait.count; }

}  // namespace platform::ui

using namespace platform::ui;

HCURSOR LoadCursorW(HINSTANCE, const wchar_t* name) {
  const auto id = reinterpret_cast<std::uintptr_t>(name);
  return FindStock(id) ? HandleOf(name) : nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  const HCURSOR previous = g_cursor.exchange(cursor);
  if (previous != cursor) CurrentDisplay().CursorChanged(cursor);
  return previous;
}

HCURSOR GetCursor() { return g_cursor.load(); }

CWaitCursor::CWaitCursor() { BeginWaitCursor(); }
CWaitCursor::~CWaitCursor() { EndWaitCursor(); }
void CWaitCursor::Restore() { RestoreWaitCursor(); }

void CWnd::BeginWaitCursor() { platform::ui::BeginWaitCursor(); }
void CWnd::EndWaitCursor() { platform::ui::EndWaitCursor(); }
void CWnd::RestoreWaitCursor() { platform::ui::RestoreWaitCursor(); }
