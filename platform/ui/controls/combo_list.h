// Internal: how a combo box talks with its drop-down list, a pop-up window of
// class "ComboLBox" run by the list box procedure. The combo keeps the items;
// while dropped the list shows a copy, holds the mouse capture and highlights
// the item under the mouse (its caret) without changing the combo's choice.
#pragma once

#include "platform/ui/messages.h"

namespace platform::ui {

// Combo to list: show these items (lParam: const ItemList*) and start
// tracking the mouse; wParam is TRUE while the button that opened the list is
// still held.
constexpr UINT kComboListOpen = WM_USER + 0x200;
// List to combo: the user chose the item wParam, or (WPARAM)-1 to close the
// list without a change (a click outside it, or the capture lost).
constexpr UINT kComboListChosen = WM_USER + 0x201;
// List to combo: the button that opened the list went up outside its items.
constexpr UINT kComboListReleased = WM_USER + 0x202;

}  // namespace platform::ui
