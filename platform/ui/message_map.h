// Type-safe message maps: a class keeps a constant table of the commands,
// notifications and custom messages it handles, and routes them with one
// override:
//
//   bool CMyDlg::DispatchMessageMap(UINT m, WPARAM w, LPARAM l, LRESULT* r) {
//     static const MessageMap<CMyDlg> map = {
//         OnCommandId<CMyDlg>(IDC_NEXT, BN_CLICKED, &CMyDlg::OnNext),
//         OnMessageId<CMyDlg>(WM_USER + 1, &CMyDlg::OnCallback),
//     };
//     return map.Dispatch(this, m, w, l, r) || CDialog::DispatchMessageMap(m, w, l, r);
//   }
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/ui/messages.h"

template <class T>
struct MessageMapEntry {
  enum class Kind { Command, CommandRange, Notify, Message, ReflectCommand, ReflectNotify };
  Kind kind;
  UINT message = 0;  // custom message, or the notification code
  UINT firstId = 0;
  UINT lastId = 0;
  void (T::*command)() = nullptr;
  void (T::*commandRange)(UINT) = nullptr;
  void (T::*notify)(NMHDR*, LRESULT*) = nullptr;
  LRESULT (T::*custom)(WPARAM, LPARAM) = nullptr;
};

// WM_COMMAND with notification code `code` from control `id` (ON_CONTROL / ON_BN_CLICKED).
template <class T>
MessageMapEntry<T> OnCommandId(UINT id, UINT code, void (T::*handler)()) {
  MessageMapEntry<T> e{MessageMapEntry<T>::Kind::Command};
  e.message = code;
  e.firstId = e.lastId = id;
  e.command = handler;
  return e;
}

// WM_COMMAND with notification code `code` from any control in [first, last].
template <class T>
MessageMapEntry<T> OnCommandRange(UINT first, UINT last, UINT code, void (T::*handler)(UINT)) {
  MessageMapEntry<T> e{MessageMapEntry<T>::Kind::CommandRange};
  e.message = code;
  e.firstId = first;
  e.lastId = last;
  e.commandRange = handler;
  return e;
}

// WM_NOTIFY with code `code` from control `id`.
template <class T>
MessageMapEntry<T> OnNotifyId(UINT id, UINT code, void (T::*handler)(NMHDR*, LRESULT*)) {
  MessageMapEntry<T> e{MessageMapEntry<T>::Kind::Notify};
  e.message = code;
  e.firstId = e.lastId = id;
  e.notify = handler;
  return e;
}

// Any message by number, typically WM_USER + n (ON_MESSAGE).
template <class T>
MessageMapEntry<T> OnMessageId(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM)) {
  MessageMapEntry<T> e{MessageMapEntry<T>::Kind::Message};
  e.message = message;
  e.custom = handler;
  return e;
}

// A control's own handler of a notification it sends to its parent
// (ON_CONTROL_REFLECT / ON_NOTIFY_REFLECT).
template <class T>
MessageMapEntry<T> OnReflectedCommand(UINT code, void (T::*handler)()) {
  MessageMapEntry<T> e{MessageMapEntry<T>::Kind::ReflectCommand};
  e.message = code;
  e.command = handler;
  return e;
}
template <class T>
MessageMapEntry<T> OnReflectedNotify(UINT code, void (T::*handler)(NMHDR*, LRESULT*)) {
  MessageMapEntry<T> e{MessageMapEntry<T>::Kind::ReflectNotify};
  e.message = code;
  e.notify = handler;
  return e;
}

// Reflected messages carry this offset, as the framework's reflection does.
constexpr UINT WM_REFLECT_BASE = 0xBC00;

template <class T>
class MessageMap {
 public:
  MessageMap(std::initializer_list<MessageMapEntry<T>> entries) : m_entries(entries) {}

  bool Dispatch(T* self, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) const {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    for (const auto& e : m_entries) {
      using K = typename MessageMapEntry<T>::Kind;
      switch (e.kind) {
        case K::Command:
          if (message == WM_COMMAND && code == e.message && id == e.firstId) {
            (self->*e.command)();
            return Handled(result, 0);
          }
          break;
        case K::CommandRange:
          if (message == WM_COMMAND && code == e.message && id >= e.firstId && id <= e.lastId) {
            (self->*e.commandRange)(id);
            return Handled(result, 0);
          }
          break;
        case K::Notify:
          if (message == WM_NOTIFY && lParam) {
            auto* hdr = reinterpret_cast<NMHDR*>(lParam);
            if (hdr->code == e.message && hdr->idFrom == e.firstId) {
              LRESULT r = 0;
              (self->*e.notify)(hdr, &r);
              return Handled(result, r);
            }
          }
          break;
        case K::Message:
          if (message == e.message) return Handled(result, (self->*e.custom)(wParam, lParam));
          break;
        case K::ReflectCommand:
          if (message == WM_REFLECT_BASE + WM_COMMAND && code == e.message) {
            (self->*e.command)();
            return Handled(result, 0);
          }
          break;
        case K::ReflectNotify:
          if (message == WM_REFLECT_BASE + WM_NOTIFY && lParam &&
              reinterpret_cast<NMHDR*>(lParam)->code == e.message) {
            LRESULT r = 0;
            (self->*e.notify)(reinterpret_cast<NMHDR*>(lParam), &r);
            return Handled(result, r);
          }
          break;
      }
    }
    return false;
  }

 private:
  static bool Handled(LRESULT* result, LRESULT value) {
    if (result) *result = value;
    return true;
  }
  std::vector<MessageMapEntry<T>> m_entries;
};
