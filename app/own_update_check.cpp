// The own update check of the WELCOME page: the update list, the prompt, the
// Save As question and the installer download with its progress timer.
//
// While the installer downloads, the wizard stays busy with the progress
// shown, so no device job can start and the window cannot be closed; the
// download's end (success or failure) is what clears that busy state, and the
// installer is handed to the desktop's opener only after its thread has
// closed the file.
#include "app/own_update_check.h"

#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "app/device_selection_page.h"
#include "app/installer_format.h"
#include "app/settings_lines.h"
#include "app/updater_dlg.h"
#include "model/firmware_version.h"
#include "net/server_address.h"
#include "pages/file_dialog_folder.h"
#include "pages/message_box.h"
#include "platform/diagnostics.h"
#include "platform/file_api.h"
#include "platform/paths.h"
#include "platform/ui/file_dialog.h"
#include "text/common_words.h"
#include "text/status_texts.h"
#include "text/update_check_texts.h"

namespace {

constexpr const wchar_t* kBlanks = L" \t\r\n";
// The running version.
constexpr int kRunningMajor = 1;
constexpr int kRunningMinor = 0;
constexpr int kRunningBuild = 0;
// The prompt's outer size in pixels.
constexpr SIZE kPromptSize{530, 230};
constexpr DWORD kSaveAsFlags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES;
// The thread raises its finished flag as its last step; this only covers
// the moment until it has returned.
constexpr DWORD kThreadEndWaitMs = 5000;

CString Trimmed(CString text) {
  text.Trim(kBlanks);
  return text;
}

bool IsControlCharacter(wchar_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsUnreservedUrlByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Stores one status in all thirteen languages and shows it.
void ShowStatusInAllLanguages(CWizard* wizard, CString (*text)(int language), BOOL warning) {
  wizard->ShowStatus(SetStatusTexts(*wizard, text), warning);
}

// The failure statuses of the download: the reason and a full stop.
CString StatusCannotConnect(int language) {
  return CString::Formatted(L"%s.", StatusTextCannotConnectToServer(language));
}
CString StatusCannotOpenFile(int language) { return CString::Formatted(L"%s.", StatusTextCannotOpenFile(language)); }

}  // namespace

// --- the list and the version rule ---------------------------------------------

ManagerUpdateOffer ParseManagerUpdateList(const CString& text) {
  ManagerUpdateOffer offer;
  // One pass; a line returns false when it ends the list.
  ForEachSettingsLine(text.str(), [&](std::wstring_view whole) {
    const CString line(whole);
    const int colon = line.Find(L':');
    if (colon <= 0) return !offer.hasVersionLine;  // no fields
    const CString name = Trimmed(line.Left(colon));
    const CString rest = line.Mid(colon + 1);
    const int secondColon = rest.Find(L':');
    if (secondColon <= 0) {  // a build line, or another one-field line
      if (name == kManagerProductKey) offer.build = _wtoi(rest);
      return !offer.hasVersionLine;
    }
    // A version line: until one of this program is accepted, every such line
    // names the installer.
    if (offer.hasVersionLine) return false;
    const CString version = Trimmed(rest.Left(secondColon));
    offer.installerName = Trimmed(rest.Mid(secondColon + 1));
    if (name == kManagerProductKey) {
      offer.hasVersionLine = 1;
      // The first character is the "v", whatever it is.
      ParseVersion2(version.Mid(1), &offer.major, &offer.minor);
    }
    return true;
  });
  return offer;
}

BOOL IsNewerManagerVersion(int major, int minor, int build) {
  if (major != kRunningMajor) return major > kRunningMajor;
  if (minor != kRunningMinor) return minor > kRunningMinor;
  return build > kRunningBuild;
}

namespace {

// Characters a file name shown to the user must not hide: invisible ones
// (zero-width, direction overrides, line separators) and look-alikes of the
// path separators.
struct CharacterRange {
  wchar_t first;
  wchar_t last;
};
constexpr CharacterRange kMisleadingCharacters[] = {
    {0x00AD, 0x00AD},  // soft hyphen
    {0x061C, 0x061C},  // Arabic letter mark
    {0x200B, 0x200F},  // zero-width space, joiners, direction marks
    {0x2028, 0x202E},  // line and paragraph separators, direction embeddings and overrides
    {0x2044, 0x2044},  // fraction slash
    {0x2060, 0x2069},  // word joiner, invisible operators, direction isolates
    {0x2215, 0x2216},  // division slash, set minus
    {0x29F5, 0x29F5},  // reverse solidus operator
    {0x29F8, 0x29F9},  // big solidus, big reverse solidus
    {0xFE68, 0xFE68},  // small reverse solidus
    {0xFEFF, 0xFEFF},  // zero-width no-break space
    {0xFF0F, 0xFF0F},  // fullwidth solidus
    {0xFF3C, 0xFF3C},  // fullwidth reverse solidus
};

bool IsMisleadingCharacter(wchar_t c) {
  for (const CharacterRange& range : kMisleadingCharacters) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

}  // namespace

bool IsAcceptableInstallerName(const CString& name) {
  if (name.IsEmpty() || name.Find(L"..") >= 0) return false;
  if (name.SpanIncluding(L".") == name) return false;
  for (int i = 0; i < name.GetLength(); ++i) {
    if (platform::IsPathSeparator(name[i]) || IsControlCharacter(name[i]) || IsMisleadingCharacter(name[i])) {
      return false;
    }
  }
  return true;
}

bool OffersManagerUpdate(const ManagerUpdateOffer& offer) {
  return offer.hasVersionLine && IsNewerManagerVersion(offer.major, offer.minor, offer.build) &&
         IsAcceptableInstallerName(offer.installerName);
}

CString EncodeUrlPathSegment(const CString& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::wstring encoded;
  for (const char byte : name.ToUtf8()) {
    const auto c = static_cast<unsigned char>(byte);
    if (IsUnreservedUrlByte(c)) {
      encoded += static_cast<wchar_t>(c);
    } else {
      encoded += L'%';
      encoded += static_cast<wchar_t>(kHex[c >> 4]);
      encoded += static_cast<wchar_t>(kHex[c & 0x0F]);
    }
  }
  return CString(std::move(encoded));
}

// --- the download thread -------------------------------------------------------

void DownloadUpdateThread(InstallerDownload& download) {
  int result = HTTP_DOWNLOAD_CANNOT_CONNECT;
  try {
    result = HttpDownload(download.url, nullptr, &download.path, &download.progress);
  } catch (const std::exception&) {  // nothing may leave the thread
    result = HTTP_DOWNLOAD_CANNOT_CONNECT;
  }
  // An empty answer, or one that is not what the name says (an error page
  // served as the file), is no installer: nothing is left where the user chose.
  if (result == 0 || (result > 0 && !IsInstallerFile(download.name, download.path))) {
    DeleteFileW(download.path);
    result = HTTP_DOWNLOAD_CANNOT_CONNECT;
  }
  if (result < 0) download.progress.m_done = result;
  download.result.store(result);
  download.finished.store(true, std::memory_order_release);
}

int DownloadPercent(std::int32_t total, std::int32_t done) {
  if (total <= 0 || done < 0) return -1;
  const long long percent = static_cast<long long>(done) * 100 / total;
  return percent < 99 ? static_cast<int>(percent) : 99;
}

// --- the page's side -----------------------------------------------------------

void CDialogDeviceSelection::CheckForManagerUpdate() {
  KillTimer(kUpdateCheckTimer);
  CWizard* wizard = GetMainDialog(this);
  bool downloadStarted = false;

  char* buffer = nullptr;
  const int size = HttpDownload(GetServerBaseUrlX64() + kManagerUpdateListName, &buffer, nullptr, nullptr);
  if (size > 0) {
    // A list with a body is not fetched again in this run, whatever it holds
    // and whatever the user answers.
    m_updateListFetched = 1;
    const CString text(platform::DecodeAnsi(std::string_view(buffer, static_cast<std::size_t>(size))));
    std::free(buffer);
    buffer = nullptr;
    const ManagerUpdateOffer offer = ParseManagerUpdateList(text);
    m_installerName = offer.installerName;
    if (OffersManagerUpdate(offer)) downloadStarted = OfferManagerUpdate(offer);
  }
  std::free(buffer);

  if (!downloadStarted) {
    wizard->m_busy = 0;
    wizard->RefreshControls();
    Relayout();
  }
}

bool CDialogDeviceSelection::OfferManagerUpdate(const ManagerUpdateOffer& offer) {
  CWizard* wizard = GetMainDialog(this);
  const CString no = TextNo(wizard->m_language);
  const CString yes = TextYes(wizard->m_language);
  CDialogMessageBox prompt(wizard);
  prompt.SetMessage(MessageTextNewVersion(offer.major, offer.minor, offer.build), 0, &no, &yes, &kPromptSize);
  wizard->m_busy = 0;
  if (prompt.DoModal() != IDOK) return false;

  CString path;
  if (!AskForInstallerPath(&path)) return false;
  StartInstallerDownload(path);
  return true;
}

bool CDialogDeviceSelection::AskForInstallerPath(CString* path) {
  CWizard* wizard = GetMainDialog(this);
  const CString initialFolder = FileDialogStartFolder(wizard->m_currentPath);
  const CString filter = TextUpdateFileFilter();
  CFileDialog dialog(FALSE, nullptr, m_installerName, kSaveAsFlags, filter, wizard);
  dialog.m_ofn.lpstrInitialDir = initialFolder;
  if (dialog.DoModal() != IDOK) return false;
  *path = dialog.GetPathName();
  return !path->IsEmpty();
}

void CDialogDeviceSelection::StartInstallerDownload(const CString& path) {
  CWizard* wizard = GetMainDialog(this);
  m_installerPath = path;
  wizard->m_currentPath = FolderOfPath(path);

  auto download = std::make_shared<InstallerDownload>();
  download->url = GetServerBaseUrl() + EncodeUrlPathSegment(m_installerName);
  download->name = m_installerName;
  download->path = path;
  m_download = download;

  // The download holds the wizard busy until it ends.
  wizard->m_busy = 1;
  wizard->m_progress = 0;
  ShowStatusInAllLanguages(wizard, ::StatusTextDownloadingUpdate, 0);
  wizard->RefreshControls();
  Relayout();

  platform::Trace("job", "installer download starts: " + download->url.ToUtf8());
  m_downloadThread = platform::StartThread([download] { DownloadUpdateThread(*download); });
  SetTimer(kDownloadTimer, kDownloadTimerMs);
}

void CDialogDeviceSelection::OnDownloadTimer() {
  const std::shared_ptr<InstallerDownload> download = m_download;
  if (!download) {
    KillTimer(kDownloadTimer);
    return;
  }
  if (!download->finished.load(std::memory_order_acquire)) {
    const int percent = DownloadPercent(download->progress.m_total, download->progress.m_done);
    if (percent >= 0) {
      CWizard* wizard = GetMainDialog(this);
      wizard->m_progress = percent;
      wizard->RefreshControls();
      Relayout();
    }
    return;
  }
  KillTimer(kDownloadTimer);
  platform::WaitForThread(m_downloadThread, kThreadEndWaitMs);
  m_downloadThread.reset();
  m_download.reset();
  FinishInstallerDownload(*download);
}

void CDialogDeviceSelection::FinishInstallerDownload(const InstallerDownload& download) {
  CWizard* wizard = GetMainDialog(this);
  const int result = download.result.load();
  platform::Trace("job", "installer download ends with " + std::to_string(result));
  if (result < 0) {
    ShowStatusInAllLanguages(wizard,
                             result == HTTP_DOWNLOAD_CANNOT_CONNECT ? StatusCannotConnect : StatusCannotOpenFile, 1);
  } else {
    // The file stays where the user saved it: the server offers a Windows
    // installer, which this system neither opens nor runs, so the program
    // stays open and says the file was downloaded.
    ShowStatusInAllLanguages(wizard, StatusTextUpdateDownloaded, 0);
    platform::Trace("job", "the installer was saved, not opened: " + download.path.ToUtf8());
  }
  wizard->m_busy = 0;
  wizard->m_progress = -1;
  wizard->RefreshControls();
  Relayout();
}
