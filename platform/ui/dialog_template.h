// Dialog templates as C++ data: the size and controls in dialog units and the
// font they are measured with. The program registers its templates by id at
// start-up; dialogs are created from them.
#pragma once

#include <span>
#include <vector>

#include "platform/types.h"

class CWnd;

namespace platform::ui {

struct DialogItemTemplate {
  const wchar_t* className;  // "Button", "Static", "Edit", "msctls_progress32", ...
  int id;
  DWORD style;  // WS_CHILD is implied
  short x, y, cx, cy;
  const wchar_t* text = L"";
  DWORD exStyle = 0;
};

struct DialogTemplate {
  UINT id;
  DWORD style;
  short x, y, cx, cy;
  const wchar_t* faceName = L"MS Shell Dlg";
  int pointSize = 8;
  const wchar_t* caption = L"";
  std::span<const DialogItemTemplate> items;
  DWORD exStyle = 0;
  int weight = 400;
};

// Registers a template under its id (a later registration replaces it).
void RegisterDialogTemplate(const DialogTemplate& dialogTemplate);
const DialogTemplate* FindDialogTemplate(UINT id);
// The ids of every registered template, ascending.
std::vector<UINT> RegisteredDialogTemplateIds();

// Dialog units to pixels with the template font's average character size,
// as Windows converts them.
RECT DialogUnitsToPixels(const RECT& units, SIZE baseUnits);
// The average character size of a template's font.
SIZE DialogBaseUnits(const DialogTemplate& dialogTemplate);

// Creates the dialog window and its controls. Sends WM_INITDIALOG. Returns
// null when the template is unknown or creation fails.
HWND CreateDialogFromTemplate(const DialogTemplate& dialogTemplate, HWND parent, CWnd* object);

}  // namespace platform::ui
