// The settings file beside the program, and the reset of the wizard state.
//
// One setting per line, "key=value", in the ANSI code page. The file is read
// as bytes and split at LF (a CR before it goes with the trimming); it is
// written in text mode, so every line ends in CR LF.
#include <string>

#include "app/settings_lines.h"
#include "app/updater_dlg.h"
#include "platform/file.h"
#include "platform/paths.h"
#include "text/language_names.h"

namespace {

using Settings = CUpdaterDlg::StoredSettings;

constexpr const wchar_t* kSettingsFileName = L"IMG\\VARLOHelmetsDeviceManager.kvtprconf";
constexpr UINT kReadChunk = 1024;
// What trimming removes from both ends of a key and of a value.
constexpr const wchar_t* kBlanks = L" \t\r\n";
// The version this program writes into the file.
constexpr int kWrittenMajor = 1;
constexpr int kWrittenMinor = 0;

int ReadInteger(const CString& value) { return _wtoi(value); }

// A language name outside the interface languages (a voice-prompt language
// such as Danish, or no language at all) gives English.
int ReadInterfaceLanguage(const CString& value) {
  const int id = FindLanguageByEnglishName(value, TRUE);
  return id >= 0 && id < kUiLanguageCount ? id : kLanguageEnglish;
}

CString TextLine(const wchar_t* key, const CString& value) { return CString::Formatted(L"%s=%s\n", key, value); }
CString NumberLine(const wchar_t* key, int value) { return CString::Formatted(L"%s=%d\n", key, value); }

// One key of the file: how a value is read and how its line is written (an
// empty line text leaves the line out). Written in this order.
struct SettingKey {
  const wchar_t* key;
  void (*read)(Settings& settings, const CString& value);
  CString (*write)(const wchar_t* key, const Settings& settings);
};

const SettingKey kSettingKeys[] = {
    {L"keyManagerVersion", [](Settings& s, const CString& v) { s.managerVersion = v; },
     [](const wchar_t* key, const Settings&) {
       return CString::Formatted(L"%s=v%d.%d%s\n", key, kWrittenMajor, kWrittenMinor, L"");
     }},
    {L"keyManagerLanguage", [](Settings& s, const CString& v) { s.language = ReadInterfaceLanguage(v); },
     [](const wchar_t* key, const Settings& s) {
       const int language = s.language >= 0 && s.language < kUiLanguageCount ? s.language : kLanguageEnglish;
       return TextLine(key, TextLanguageNameEnglish(language));
     }},
    {L"keyApplyToFirmwareLanguage",
     [](Settings& s, const CString& v) { s.applyToFirmwareLanguage = ReadInteger(v) != 0 ? 1 : 0; },
     [](const wchar_t* key, const Settings& s) { return NumberLine(key, s.applyToFirmwareLanguage ? 1 : 0); }},
    {L"keyDeviceTarget", [](Settings& s, const CString& v) { s.productId = ReadInteger(v); },
     [](const wchar_t* key, const Settings& s) { return NumberLine(key, s.productId); }},
    {L"keyFirmwareLanguage", [](Settings& s, const CString& v) { s.firmwareLanguage = v; },
     [](const wchar_t* key, const Settings& s) {
       return s.firmwareLanguage.IsEmpty() ? CString() : TextLine(key, s.firmwareLanguage);
     }},
    {L"keyCurrentPath", [](Settings& s, const CString& v) { s.currentPath = v; },
     [](const wchar_t* key, const Settings& s) {
       return s.currentPath.IsEmpty() ? CString() : TextLine(key, s.currentPath);
     }},
};

// The whole file as text; false when it cannot be opened or read.
bool ReadSettingsFile(const CString& path, CString* text) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return false;
  std::string bytes;
  try {
    char buffer[kReadChunk];
    while (const UINT n = file.Read(buffer, kReadChunk)) bytes.append(buffer, n);
  } catch (const CFileException&) {
    file.Abort();
    return false;
  }
  file.Abort();
  // Decoded in one piece, so a character that spans two reads stays whole.
  *text = CString(platform::DecodeAnsi(bytes));
  return true;
}

}  // namespace

CString CUpdaterDlg::SettingsFilePath() {
  const CString folder = platform::ProgramFolder();
  return folder.IsEmpty() ? CString() : folder + kSettingsFileName;
}

namespace {

std::wstring_view TrimmedBlanks(std::wstring_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

CUpdaterDlg::StoredSettings CUpdaterDlg::ParseSettingsText(const CString& text, StoredSettings start) {
  StoredSettings settings = std::move(start);
  ForEachSettingsLine(text.str(), [&](std::wstring_view line) {
    const std::size_t equals = line.find(L'=');
    if (equals == 0 || equals == std::wstring_view::npos) return;
    const std::wstring_view key = TrimmedBlanks(line.substr(0, equals));
    for (const SettingKey& entry : kSettingKeys) {
      if (key == entry.key) return entry.read(settings, CString(TrimmedBlanks(line.substr(equals + 1))));
    }
  });
  return settings;
}

CString CUpdaterDlg::ComposeSettingsText(const StoredSettings& settings) {
  CString text;
  for (const SettingKey& entry : kSettingKeys) text += entry.write(entry.key, settings);
  return text;
}

void CUpdaterDlg::LoadSettings() {
  m_currentPage = PAGE_NONE;
  m_recognized = 0;
  ResetDeviceHandles();
  ResetSubPages();

  StoredSettings settings;
  settings.firmwareLanguage = TextLanguageNameEnglish(kLanguageEnglish);
  m_okDelayPending = 0;
  m_backupFailedPending = 0;
  m_secondPath.Empty();
  m_usbStatus = 0;
  m_busy = 0;
  m_statusNormal = 1;

  m_progressBar.ShowWindow(SW_HIDE);
  m_progressBar.SetRange(0, 100);
  m_progressBar.SetStep(1);
  m_progressBar.SetPos(0);
  m_progress = -1;
  m_percentSign.ShowWindow(SW_HIDE);
  m_percentValue.ShowWindow(SW_HIDE);

  const CString path = SettingsFilePath();
  CString text;
  if (!path.IsEmpty() && ReadSettingsFile(path, &text)) settings = ParseSettingsText(text, settings);

  m_managerVersion = settings.managerVersion;
  m_language = settings.language;
  m_applyToFirmwareLanguage = settings.applyToFirmwareLanguage;
  m_productId = settings.productId;
  m_firmwareLanguage = settings.firmwareLanguage;
  m_currentPath = settings.currentPath;
}

// FALSE keeps the window open: a device operation runs or the sub-page list
// is open. Otherwise the file is written as far as possible and closing may go on.
BOOL CUpdaterDlg::SaveSettings() {
  if (m_busy || m_subPageListOpen) return FALSE;
  CloseDeviceHandles();

  const CString path = SettingsFilePath();
  if (path.IsEmpty()) return TRUE;
  StoredSettings settings;
  settings.language = m_language;
  settings.applyToFirmwareLanguage = m_applyToFirmwareLanguage;
  settings.productId = m_productId;
  settings.firmwareLanguage = m_firmwareLanguage;
  settings.currentPath = m_currentPath;

  CStdioFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return TRUE;
  try {
    file.WriteString(ComposeSettingsText(settings));
    file.Close();
  } catch (const CFileException&) {
    file.Abort();
  }
  return TRUE;
}
