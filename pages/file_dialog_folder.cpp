/*
 * Picks where file dialogs open, and cuts a path down to the folder part it starts with.
 */
#include "pages/file_dialog_folder.h"

#include "platform/paths.h"

CString FileDialogStartFolder(const CString& lastFolder) {
  if (!lastFolder.IsEmpty()) return lastFolder;
  const CString programFolder = platform::ProgramFolder();
  return programFolder.IsEmpty() ? CString(L"\\") : programFolder + L"IMG\\";
}

CString FolderOfPath(const CString& path) {
  int cut = path.GetLength();
  while (cut > 0 && !platform::IsPathSeparator(path[cut - 1])) --cut;
  return path.Left(cut);
}
