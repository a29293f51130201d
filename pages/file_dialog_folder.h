// Where the program's file dialogs open, and the folder they remember.
#pragma once

#include "platform/cstring.h"

// The folder used last when there is one, else the IMG folder beside the
// program (a lone backslash when the program's folder is unknown).
CString FileDialogStartFolder(const CString& lastFolder);

// The path up to and including its last separator; empty when it has none.
CString FolderOfPath(const CString& path);
