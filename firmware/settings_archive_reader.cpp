/*
 * Parses archive text back into a device settings record. The text is cut at line feeds, and each
 * line is split at its first '=' and trimmed. The key is matched against the same key table the
 * writer uses, and the first matching row decides where the value goes, while the optional
 * presence record notes the words and flags seen. The file reader loads the bytes under a size
 * cap, decodes them as ANSI and parses them, falling back to a fresh record on any failure.
 */
#include "firmware/settings_archive_reader.h"

#include <cwchar>
#include <string>
#include <string_view>

#include "model/firmware_version.h"
#include "model/settings_archive_keys.h"
#include "platform/ctime.h"
#include "platform/file.h"

namespace {

constexpr int kLowestFmRegion = 0;
constexpr int kHighestFmRegion = 5;
constexpr UINT kReadChunk = 1024;
constexpr const wchar_t* kBlanks = L" \t\r\n";

std::wstring_view Trimmed(std::wstring_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::wstring_view::npos) return {};
  // Once a non-blank is found, a last non-blank also exists, so the length never comes from npos.
  // For example, "  K " becomes "K".
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// "mm/dd/yyyy hh:mm:ss" by position, the separators not looked at; 0 when a
// field is out of its range.
std::int64_t ParseArchiveDate(const CString& value) {
  const auto field = [&](int at, int length) { return _wtoi(value.Mid(at, length)); };
  // Fields sit at fixed offsets. "03/15/2020 08:05:09" gives month 3 at 0, day 15 at 3 and year
  // 2020 at 6, then 8, 5 and 9 at 11, 14 and 17. Text that is not digits reads as 0, so it fails
  // the month, day or year test.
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
  // "K07" with count 10 gives 7. "K7" takes "K7" as its last two characters, which reads as 0, so
  // the key is dropped.
  const int entry = _wtoi(key.Right(2));
  return entry >= 1 && entry <= count ? entry : 0;
}

// A numbered key begins with its group's name; the test looks no further
// into the key than the name is long.
bool Matches(std::wstring_view key, const ArchiveKey& row) {
  const std::wstring_view name = row.key;
  return row.count == 0 ? key == name : key.substr(0, name.size()) == name;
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
      // Each flag is listed once however often its key repeats, while the stored value is the last
      // one read.
      if (presence != nullptr && !presence->HoldsFlag(row.flag)) presence->flags.push_back(row.flag);
      break;
    case ArchiveField::Word: {
      // A single word key stores at first, and a numbered one at first plus its entry less one, so
      // entry 1 lands on first.
      const int word = row.first + (entry == 0 ? 0 : entry - 1);
      record.m_words[word] = _wtoi(value);
      if (presence != nullptr) presence->words[word] = true;
      break;
    }
    case ArchiveField::SpeedDial: record.m_speedDial[entry - 1] = value; break;
  }
}

void ApplyLine(CDeviceSettings& record, ArchivePresence* presence, std::wstring_view line) {
  const std::size_t equals = line.find(L'=');
  // A line with no '=', or with '=' as its first character, is skipped.
  if (equals == 0 || equals == std::wstring_view::npos) return;
  const std::wstring_view key = Trimmed(line.substr(0, equals));
  for (const ArchiveKey& row : SettingsArchiveKeys()) {
    // The first matching row wins, so a group row whose name begins a later row's key would take
    // that key's lines. Trimming the value also removes the CR of a CR LF line.
    if (Matches(key, row)) return Apply(record, presence, row, CString(key), CString(Trimmed(line.substr(equals + 1))));
  }
}

}  // namespace

CDeviceSettings ParseSettingsArchive(const CString& text, ArchivePresence* presence) {
  CDeviceSettings record;
  if (presence != nullptr) *presence = ArchivePresence();
  // One pass over the text, each line looked at where it stands.
  const std::wstring_view all = text.str();
  std::size_t start = 0;
  // A file saved again by an editor may start with a byte-order mark.
  for (const std::wstring_view mark : {L"\xEF\xBB\xBF", L"\xFEFF"}) {
    if (all.substr(0, mark.size()) == mark) start = mark.size();
  }
  while (start < all.size()) {
    const std::size_t end = all.find(L'\n', start);
    // A last line without a line feed is still applied.
    ApplyLine(record, presence, all.substr(start, end == std::wstring_view::npos ? end : end - start));
    if (end == std::wstring_view::npos) break;
    start = end + 1;
  }
  int& region = record.m_words[kWordFmRegion];
  // The region is checked after all lines, so only the last region line read is bounded.
  if (region < kLowestFmRegion || region > kHighestFmRegion) region = 0;
  return record;
}

bool ReadSettingsArchiveFile(const CString& path, CDeviceSettings& record, ArchivePresence* presence) {
  // Every refusal leaves record and presence as an empty text would, so callers never see part of
  // a file.
  const auto refuse = [&] {
    record = ParseSettingsArchive(CString(), presence);
    return false;
  };
  CFile file;
  // Other processes may read the file but not write it while it is loaded.
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) return refuse();
  std::string bytes;
  try {
    // Refused by its size before anything is read, and again should it grow
    // while it is read.
    if (file.GetLength() > kLargestSettingsArchiveBytes) return refuse();
    char chunk[kReadChunk];
    while (const UINT n = file.Read(chunk, kReadChunk)) {
      bytes.append(chunk, n);
      if (bytes.size() > kLargestSettingsArchiveBytes) return refuse();
    }
  } catch (const CFileException&) {
    return refuse();
  }
  file.Abort();
  record = ParseSettingsArchive(CString(platform::DecodeAnsi(bytes)), presence);
  return true;
}
