// What a file dialog asks the display for.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace platform::ui {

struct FileDialogRequest {
  bool open = true;  // open an existing file, or choose where to save
  std::wstring title;
  std::wstring initialFolder;
  std::wstring fileName;  // proposed name
  std::wstring defaultExtension;
  std::vector<std::pair<std::wstring, std::wstring>> filters;  // description, patterns ("*.img;*.bin")
  int filterIndex = 1;  // 1-based
  DWORD flags = 0;      // OFN_*
  HWND owner = nullptr;
};

// A filter pattern as the system's case-sensitive glob that matches what the
// pattern matches ignoring case, as file patterns do on Windows: each letter
// becomes a class of both cases ("*.IMG" gives "*.[iI][mM][gG]").
std::wstring CaseInsensitiveGlob(const std::wstring& pattern);

}  // namespace platform::ui
