#include "firmware/settings_archive_reader.h"

#include <cwchar>
#include <string>

#include "model/firmware_version.h"
#include "model/settings_archive_keys.h"
#include "platform/ctime.h"
#include "platform/file.h"

namespace {

constexpr int kLowestFmRegion = 0;
constexpr int kHighestFmRegion = 5;
constexpr UINT kReadChunk = 1024;

// "mm/dd/yyyy hh:mm:ss" by position, the separators not looked at; 0 when a
// field is out of its range.
std::int64_t ParseArchiveDate(const CString& value) {
  const auto field = [&](int at, int length) { return _wtoi(value.Mid(at, length)); };
  const int month = field(0, 2), day = field(3, 2), year = field(6, 4);
  const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
  const bool valid = year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour <= 23 &&
                     minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
  if (!valid) return 0;
  const std::int64_t time = CTime(year, month, day, hour, minute, second, -1).GetTime();
  return time < 0 ? 0 : time;
}

// The entry number of a numbered key (its last two characters); nothing
// outside 1 to count.
int EntryOf(const CString& key, int count) {
  const int entry = _wtoi(key.Right(2));
  return entry >= 1 && entry <= count ? entry : 0;
}

bool Matches(const CString& key, const ArchiveKey& row) {
  return row.count == 0 ? key == row.key : key.Find(row.key) == 0;
}

void Apply(CDeviceSettings& record, ArchivePresence* presence, const ArchiveKey& row, const CString& key,
           const CString& value) {
  int entry = 0;
  if (row.count != 0) {
    entry = EntryOf(key, row.count);
    if (entry == 0) return;
  }
  switch (row.field) {
    case ArchiveField::ManagerVersion: ParseVersion2(value, &record.m_managerMajor, &record.m_managerMinor); break;
    case ArchiveField::ProductId: record.m_recognizedId = _wtoi(value); break;
    case ArchiveField::DeviceName: record.m_deviceName = value; break;
    case ArchiveField::FirmwareVersion: record.SetFirmwareVersionString(value); break;
    case ArchiveField::FirmwareType: record.m_firmware.secondaryType = _wtoi(value); break;
    case ArchiveField::FirmwareNumber: record.m_firmware.secondary = _wtoi(value); break;
    case ArchiveField::Date: record.m_archiveTime = ParseArchiveDate(value); break;
    case ArchiveField::Flag:
      record.*row.flag = _wtoi(value);
      if (presence != nullptr) presence->flags.push_back(row.flag);
      break;
    case ArchiveField::Word: {
      const int word = row.first + (entry == 0 ? 0 : entry - 1);
      record.m_words[word] = _wtoi(value);
      if (presence != nullptr) presence->words[word] = true;
      break;
    }
    case ArchiveField::SpeedDial: record.m_speedDial[entry - 1] = value; break;
  }
}

void ApplyLine(CDeviceSettings& record, ArchivePresence* presence, const CString& line) {
  const int equals = line.Find(L'=');
  if (equals <= 0) return;
  CString key = line.Left(equals);
  CString value = line.Mid(equals + 1);
  key.Trim(L" \t\r\n");
  value.Trim(L" \t\r\n");
  for (const ArchiveKey& row : SettingsArchiveKeys()) {
    if (Matches(key, row)) return Apply(record, presence, row, key, value);
  }
}

}  // namespace

CDeviceSettings ParseSettingsArchive(const CString& text, ArchivePresence* presence) {
  CDeviceSettings record;
  if (presence != nullptr) *presence = ArchivePresence();
  // A file saved again by an editor may start with a byte-order mark.
  int start = 0;
  for (const wchar_t* mark : {L"\xEF\xBB\xBF", L"\xFEFF"}) {
    if (text.Find(mark) == 0) start = static_cast<int>(std::wcslen(mark));
  }
  while (start < text.GetLength()) {
    const int end = text.Find(L'\n', start);
    ApplyLine(record, presence, end < 0 ? text.Mid(start) : text.Mid(start, end - start));
    if (end < 0) break;
    start = end + 1;
  }
  int& region = record.m_words[kWordFmRegion];
  if (region < kLowestFmRegion || region > kHighestFmRegion) region = 0;
  return record;
}

bool ReadSettingsArchiveFile(const CString& path, CDeviceSettings& record, ArchivePresence* presence) {
  record = CDeviceSettings();
  if (presence != nullptr) *presence = ArchivePresence();
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) {
    record = ParseSettingsArchive(CString(), presence);
    return false;
  }
  std::string bytes;
  try {
    char chunk[kReadChunk];
    while (const UINT n = file.Read(chunk, kReadChunk)) bytes.append(chunk, n);
  } catch (const CFileException&) {
    return false;
  }
  file.Abort();
  record = ParseSettingsArchive(CString(platform::DecodeAnsi(bytes)), presence);
  return true;
}
