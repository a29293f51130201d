/*
 * Keeps the strings, per-item data and single selection behind a list box or a combo box, and
 * turns an item message's WPARAM and LPARAM into a call on ItemList. A control finds its message
 * in its own table with FindItemMessage, then hands the op to RunItemOp. RunItemOp reads wParam as
 * a signed index and lParam as a string or an output buffer, and returns the control's answer, -1
 * on error. Insert and Erase shift the stored selection so it keeps naming the same string.
 * IndexAfterKey and FontLineHeight supply keyboard moves and the row height.
 */
#include "platform/ui/controls/listbox_items.h"

#include <algorithm>

#include "platform/cstring.h"
#include "platform/gdi/dc.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/messages.h"

namespace platform::ui {

namespace {

// Returned for a bad index and for an op the switch does not handle.
constexpr LRESULT kError = -1;

// The length check comes first, so the character loop never reads past the end of b.
bool SameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
           return ToLowerChar(x) == ToLowerChar(y);
         });
}

// A proper prefix sorts before the longer string, so "ab" comes before "Abc".
bool LessIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](wchar_t x, wchar_t y) { return ToLowerChar(x) < ToLowerChar(y); });
}

// A null lParam gives an empty string, which as a prefix matches any item.
std::wstring TextOf(LPARAM lParam) {
  const auto* text = reinterpret_cast<const wchar_t*>(lParam);
  return text ? std::wstring(text) : std::wstring();
}

// Going through intptr_t keeps a WPARAM of -1 as index -1 on 64-bit, so it still means "at the
// end" or "none".
int IndexOf(WPARAM wParam) { return static_cast<int>(static_cast<std::intptr_t>(wParam)); }

}  // namespace

// Select(-1) clears the selection and returns false, so RunItemOp answers -1 for SetSelection even
// though the clearing took effect.
bool ItemList::Select(int index) {
  m_selection = IsValid(index) ? index : -1;
  return m_selection >= 0;
}

// upper_bound puts the new text after every item equal to it ignoring case, so duplicates keep
// their order of arrival: adding "b" to {"a","B","c"} lands at index 2.
int ItemList::Add(std::wstring text, bool sorted) {
  auto at = m_items.end();
  if (sorted) {
    at = std::upper_bound(m_items.begin(), m_items.end(), text,
                          [](const std::wstring& t, const ListItem& item) { return LessIgnoringCase(t, item.text); });
  }
  return Insert(static_cast<int>(at - m_items.begin()), std::move(text));
}

// A selection at or after the insertion point moves down one. With the selection at 2, inserting
// at 2 moves it to 3.
int ItemList::Insert(int index, std::wstring text) {
  if (index < 0) index = Count();
  if (index > Count()) return -1;
  m_items.insert(m_items.begin() + index, ListItem{std::move(text), 0});
  if (m_selection >= index) ++m_selection;
  return index;
}

// Erasing the selected item leaves no selection, and a selection below it moves up one.
int ItemList::Erase(int index) {
  if (!IsValid(index)) return -1;
  m_items.erase(m_items.begin() + index);
  if (m_selection == index) {
    m_selection = -1;
  } else if (m_selection > index) {
    --m_selection;
  }
  return Count();
}

void ItemList::Clear() {
  m_items.clear();
  m_selection = -1;
}

bool ItemList::SetData(int index, UINT_PTR data) {
  if (!IsValid(index)) return false;
  m_items[static_cast<std::size_t>(index)].data = data;
  return true;
}

// The search is circular and starts just past after, trying each item once. With 5 items and after
// = 3, the order is 4,0,1,2,3. An empty list skips the loop, so the modulo never divides by zero.
int ItemList::Find(int after, std::wstring_view text, bool exact) const {
  const int n = Count();
  const int start = IsValid(after) ? after + 1 : 0;
  for (int step = 0; step < n; ++step) {
    const int index = (start + step) % n;
    const std::wstring_view item = At(index).text;
    const bool match = exact ? SameIgnoringCase(item, text)
                             : item.size() >= text.size() && SameIgnoringCase(item.substr(0, text.size()), text);
    if (match) return index;
  }
  return -1;
}

// A linear scan; the first record for the message wins.
const ItemMessage* FindItemMessage(std::span<const ItemMessage> table, UINT message) {
  for (const ItemMessage& m : table) {
    if (m.message == message) return &m;
  }
  return nullptr;
}

LRESULT RunItemOp(ItemOp op, ItemList& list, WPARAM wParam, LPARAM lParam, bool sorted) {
  const int index = IndexOf(wParam);
  switch (op) {
    case ItemOp::Add: return list.Add(TextOf(lParam), sorted);
    case ItemOp::Insert: return list.Insert(index, TextOf(lParam));
    case ItemOp::Delete: return list.Erase(index);
    case ItemOp::Reset: list.Clear(); return 0;
    case ItemOp::Count: return list.Count();
    // With a null buffer only the length is returned, counted in characters without the
    // terminator.
    case ItemOp::GetText: {
      if (!list.IsValid(index)) return kError;
      const std::wstring& text = list.At(index).text;
      if (auto* out = reinterpret_cast<wchar_t*>(lParam)) {
        std::copy(text.begin(), text.end(), out);
        out[text.size()] = 0;
      }
      return static_cast<LRESULT>(text.size());
    }
    case ItemOp::GetTextLength: return list.IsValid(index) ? static_cast<LRESULT>(list.At(index).text.size()) : kError;
    case ItemOp::FindPrefix: return list.Find(index, TextOf(lParam), false);
    case ItemOp::FindExact: return list.Find(index, TextOf(lParam), true);
    // Nothing is selected on a miss, so a failed search keeps the old selection.
    case ItemOp::SelectPrefix: {
      const int found = list.Find(index, TextOf(lParam), false);
      if (found >= 0) list.Select(found);
      return found;
    }
    case ItemOp::GetData: return list.IsValid(index) ? static_cast<LRESULT>(list.At(index).data) : kError;
    case ItemOp::SetData: return list.SetData(index, static_cast<UINT_PTR>(lParam)) ? 0 : kError;
    case ItemOp::GetSelection: return list.Selection();
    case ItemOp::SetSelection: return list.Select(index) ? index : kError;
  }
  return kError;
}

// A page step is one row less than the rows in view, with a minimum of 1. With 10 rows in view,
// PageDown from 3 goes to 12.
int IndexAfterKey(UINT key, int current, int count, int page) {
  enum class Move { Previous, Next, First, Last, PageUp, PageDown };
  struct KeyMove {
    UINT key;
    Move move;
  };
  static constexpr KeyMove kMoves[] = {
      {VK_UP, Move::Previous}, {VK_LEFT, Move::Previous}, {VK_DOWN, Move::Next},   {VK_RIGHT, Move::Next},
      {VK_HOME, Move::First},  {VK_END, Move::Last},      {VK_PRIOR, Move::PageUp}, {VK_NEXT, Move::PageDown},
  };
  const auto found = std::find_if(std::begin(kMoves), std::end(kMoves), [key](const KeyMove& m) { return m.key == key; });
  if (found == std::end(kMoves) || count <= 0) return -1;
  const int step = std::max(1, page - 1);
  int target = current;
  switch (found->move) {
    case Move::Previous: target = current - 1; break;
    case Move::Next: target = current + 1; break;
    case Move::First: target = 0; break;
    case Move::Last: target = count - 1; break;
    case Move::PageUp: target = current - step; break;
    case Move::PageDown: target = current + step; break;
  }
  // With nothing chosen yet, any move lands on the first item.
  if (current < 0 && found->move != Move::Last) target = 0;
  // Moves past either end stop at the end: Previous from 0 gives -1, clamped to 0.
  return std::clamp(target, 0, count - 1);
}

// Measures on a memory DC compatible with the screen and puts the old font back before the DC is
// destroyed. The result is at least 1 because callers divide by the item height.
int FontLineHeight(const WindowData& w) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* old = SelectControlFont(dc, w);
  TEXTMETRICW tm{};
  dc.GetTextMetrics(&tm);
  dc.SelectObject(old);
  return std::max<int>(1, tm.tmHeight);
}

}  // namespace platform::ui
