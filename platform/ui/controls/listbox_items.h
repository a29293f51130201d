// Internal: the items of a list box or a combo box and the item messages the
// two controls share under their own numbers (LB_ADDSTRING / CB_ADDSTRING...).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

struct ListItem {
  std::wstring text;
  UINT_PTR data = 0;
};

// Strings with a datum each and the single selection (-1: none).
class ItemList {
 public:
  int Count() const { return static_cast<int>(m_items.size()); }
  bool IsValid(int index) const { return index >= 0 && index < Count(); }
  const ListItem& At(int index) const { return m_items[static_cast<std::size_t>(index)]; }
  int Selection() const { return m_selection; }
  // An index outside the items leaves no selection; false then.
  bool Select(int index);
  // Adds at the end, or in case-insensitive order; returns the index.
  int Add(std::wstring text, bool sorted);
  // Inserts before index (-1: at the end); -1 when index lies past the end.
  int Insert(int index, std::wstring text);
  // The number of items left, or -1 for a bad index.
  int Erase(int index);
  void Clear();
  bool SetData(int index, UINT_PTR data);
  // The first item after `after` (wrapping round; -1 or a bad index searches
  // from the top) whose text equals, or begins with, text ignoring case.
  int Find(int after, std::wstring_view text, bool exact) const;

 private:
  std::vector<ListItem> m_items;
  int m_selection = -1;
};

enum class ItemOp {
  Add,
  Insert,
  Delete,
  Reset,
  Count,
  GetText,
  GetTextLength,
  FindPrefix,
  FindExact,
  SelectPrefix,
  GetData,
  SetData,
  GetSelection,
  SetSelection,
};

// What an item message changes, for the control's repaint.
enum class ItemEffect { None, Content, Selection };

struct ItemMessage {
  UINT message;
  ItemOp op;
  ItemEffect effect;
};

// The table's record of message; null when it is no item message.
const ItemMessage* FindItemMessage(std::span<const ItemMessage> table, UINT message);
// Runs an item message on the list and returns its answer (-1, LB_ERR and
// CB_ERR alike, for a bad index).
LRESULT RunItemOp(ItemOp op, ItemList& list, WPARAM wParam, LPARAM lParam, bool sorted);

// The item a navigation key (arrows, Home, End, Page Up, Page Down) moves to
// from current (-1: none) among count items, page being the items in view;
// -1 for any other key or an empty list.
int IndexAfterKey(UINT key, int current, int count, int page);

// The line height (tmHeight) of the control's font: the height of one item.
int FontLineHeight(const WindowData& w);

}  // namespace platform::ui
