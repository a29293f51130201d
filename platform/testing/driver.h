// The test driver: clicks, keys and typing as a user gives them, running the
// UI thread's messages until idle or until a condition holds, answers to modal
// dialogs, and reads of what the windows show, snapshots included. It runs on
// the UI thread of the test, with the real or the virtual clock.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/cstring.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog_request.h"

namespace platform {
class Surface;
}

namespace platform::testing {

// A modal dialog as its answer callback sees it.
class ModalDialog {
 public:
  ModalDialog(CDialog& dialog) : m_dialog(dialog) {}
  CDialog& Dialog() const { return m_dialog; }
  HWND Hwnd() const { return m_dialog.m_hWnd; }
  UINT TemplateId() const { return m_dialog.GetTemplateId(); }
  CString Text(int id) const;
  // The texts of all its controls, in z-order, descending into child windows.
  std::vector<CString> Texts() const;
  // Whether a control with this id exists and is visible.
  bool HasVisible(int id) const;
  SIZE WindowSize() const;
  // Posts a click on the control with this id; the dialog's loop runs it.
  void Click(int id) const;
  void End(int result) const { m_dialog.EndDialog(result); }

 private:
  CDialog& m_dialog;
};

// A tracked pop-up menu as its answer callback sees it. The Post forms only
// queue input: the menu's own loop runs it once the callback returns.
class TrackedMenu {
 public:
  explicit TrackedMenu(HWND window) : m_window(window) {}
  HWND Hwnd() const { return m_window; }
  HMENU Menu() const;
  // The item texts in order; separators give empty texts.
  std::vector<CString> Texts() const;
  // The screen rectangle of the item at position.
  RECT ItemRect(int position) const;
  // A click on the item with this command id.
  void Choose(UINT id) const;
  void ClickItem(int position) const;
  void ClickOutside() const;
  void Key(UINT virtualKey) const;

 private:
  HWND m_window;
};

class Driver {
 public:
  Driver();
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Input. Click and the key functions run the messages they cause; the Post
  // forms only queue them (for use inside a modal answer).
  void Click(HWND control);
  void ClickAt(HWND window, POINT client);
  static void PostClick(HWND control);
  static void PostClickAt(HWND window, POINT client);
  static void PostMouse(UINT message, POINT screen, WPARAM keys = 0);
  void RightClickAt(HWND window, POINT client);
  // The mouse moves to a point of the window (WM_SETCURSOR, WM_MOUSEMOVE).
  void MoveMouse(HWND window, POINT client);
  // The wheel turned over a point of the window (120 a notch, positive away
  // from the user); the window under the point takes it.
  void Wheel(HWND window, POINT client, short delta);
  void KeyPress(UINT virtualKey);
  void KeyDown(UINT virtualKey);
  void KeyUp(UINT virtualKey);
  void TypeText(const wchar_t* text);
  static void PostKey(UINT message, UINT virtualKey);

  // Running. RunUntilIdle lets no time pass; RunUntil and RunFor let the
  // clock run (the virtual clock jumps) for at most maxMs of clock time.
  void RunUntilIdle();
  bool RunUntil(const std::function<bool()>& done, DWORD maxMs);
  void RunFor(DWORD ms);

  // Answers the next modal dialogs, in order. A modal dialog that finds no
  // answer is ended with IDCANCEL and counted.
  void OnNextModal(std::function<void(ModalDialog&)> answer);
  int UnansweredModals() const { return m_unanswered; }
  int PendingAnswers() const { return static_cast<int>(m_answers.size()); }

  // Answers the next tracked pop-up menus, in order. A menu that finds no
  // answer is cancelled and counted.
  void OnNextMenu(std::function<void(TrackedMenu&)> answer);
  int UnansweredMenus() const { return m_unansweredMenus; }

  // Answers the next file dialogs, in order: true with a path chooses it,
  // false cancels. A file dialog that finds no answer is cancelled and counted.
  using FileAnswer = std::function<bool(const platform::ui::FileDialogRequest& request, std::wstring* path)>;
  void OnNextFileDialog(FileAnswer answer);
  int UnansweredFileDialogs() const { return m_unansweredFiles; }

  // Reads.
  static CString Text(HWND hwnd);
  static bool IsVisible(HWND hwnd);
  static bool IsEnabled(HWND hwnd);
  static int Checked(HWND hwnd);
  // The control with this id anywhere under root.
  static HWND FindControl(HWND root, int id);

  // The top-level window's surface after pending painting.
  const Surface& Snapshot(HWND topLevel);
  bool SavePng(HWND topLevel, const std::string& path);
  // Pixel of a top-level window at a point of a window's client area.
  COLORREF PixelAt(HWND window, POINT client);

 private:
  std::deque<std::function<void(ModalDialog&)>> m_answers;
  int m_unanswered = 0;
  std::deque<std::function<void(TrackedMenu&)>> m_menuAnswers;
  int m_unansweredMenus = 0;
  std::deque<FileAnswer> m_fileAnswers;
  int m_unansweredFiles = 0;
};

}  // namespace platform::testing
