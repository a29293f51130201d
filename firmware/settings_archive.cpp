/*
 * Builds the settings archive text from a device record and writes it beside the program. A fixed
 * key table drives the text: each key becomes one line, or a numbered run of lines, according to
 * its field kind, and the lines are joined in table order. Writing resolves the path from the
 * product's model name, opens the file in text mode, dates the record, writes the whole text in
 * one call and traces the outcome.
 */
#include "firmware/settings_archive.h"

#include "model/product_catalogue.h"
#include "model/settings_archive_keys.h"
#include "platform/diagnostics.h"
#include "platform/file.h"
#include "platform/paths.h"
#include "text/common_words.h"

namespace {

// The reader splits the file at line feeds and trims blanks, so a value keeps
// only characters that cannot end or start a line.
CString WithoutControlCharacters(const CString& value) {
  CString clean;
  for (int i = 0; i < value.GetLength(); ++i) {
    const wchar_t c = value[i];
    // Drops every character below space, and DEL as well. A tab or carriage return inside a device
    // name therefore vanishes instead of splitting the line.
    if (c >= 0x20 && c != 0x7F) clean += c;
  }
  return clean;
}

CString NumberLine(const wchar_t* key, int value) { return CString::Formatted(L"%s=%d\n", key, value); }
CString TextLine(const wchar_t* key, const CString& value) {
  return CString::Formatted(L"%s=%s\n", key, WithoutControlCharacters(value));
}
CString VersionLine(const wchar_t* key, int major, int minor) {
  return CString::Formatted(L"%s=%d.%d\n", key, major, minor);
}

// The line or lines of one key.
CString KeyLines(const ArchiveKey& key, const CDeviceSettings& record, const CTime& when) {
  switch (key.field) {
    case ArchiveField::ManagerVersion: return VersionLine(key.key, record.m_managerMajor, record.m_managerMinor);
    case ArchiveField::ProductId: return NumberLine(key.key, record.m_recognizedId);
    case ArchiveField::DeviceName: return TextLine(key.key, record.m_deviceName);
    case ArchiveField::FirmwareVersion: return VersionLine(key.key, record.m_firmware.major, record.m_firmware.minor);
    case ArchiveField::FirmwareType: return NumberLine(key.key, record.m_firmware.secondaryType);
    case ArchiveField::FirmwareNumber: return NumberLine(key.key, record.m_firmware.secondary);
    case ArchiveField::Date: return TextLine(key.key, when.Format(TextFileDateTimeFormat()));
    case ArchiveField::Flag: return NumberLine(key.key, record.*key.flag);
    case ArchiveField::Word:
      // A word key with no count makes a single line. Otherwise control falls to the loop below,
      // as it does for speed dials.
      if (key.count == 0) return NumberLine(key.key, record.m_words[key.first]);
      break;
    case ArchiveField::SpeedDial: break;
  }
  CString lines;
  for (int entry = 0; entry < key.count; ++entry) {
    // Numbered keys take a two-digit index from 01. A key K with count 3 and first 10 yields K01,
    // K02 and K03 from words 10, 11 and 12.
    const CString numbered = CString::Formatted(L"%s%02d", key.key, entry + 1);
    lines += key.field == ArchiveField::SpeedDial ? TextLine(numbered, record.m_speedDial[entry])
                                                  : NumberLine(numbered, record.m_words[key.first + entry]);
  }
  return lines;
}

}  // namespace

CString SettingsArchivePath(int productId) {
  const CString folder = platform::ProgramFolder();
  // An unknown program folder gives an empty path, which the writer treats as failure.
  if (folder.IsEmpty()) return CString();
  CString model;
  GetModelName(model, productId, TRUE);
  return CString::Formatted(L"%sIMG\\%s.%s", folder, model, kSettingsArchiveExtension);
}

CString ComposeSettingsArchive(const CDeviceSettings& record, const CTime& when) {
  CString text;
  for (const ArchiveKey& key : SettingsArchiveKeys()) text += KeyLines(key, record, when);
  return text;
}

BOOL WriteSettingsArchive(CDeviceSettings& record, int productId) {
  const CString path = SettingsArchivePath(productId);
  if (path.IsEmpty()) return FALSE;
  CStdioFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
    platform::Trace("job", "settings archive cannot be created: " + path.ToUtf8());
    return FALSE;
  }
  const CTime now = CTime::GetCurrentTime();
  // The record is dated only once the file has opened. It keeps that date even if the write below
  // then throws.
  record.m_archiveTime = now.GetTime();
  try {
    file.WriteString(ComposeSettingsArchive(record, now));
    file.Close();
  } catch (const CFileException&) {
    // Abort closes the handle without raising again; whatever part of the text was written stays
    // in the file.
    file.Abort();
    platform::Trace("job", "settings archive not written whole: " + path.ToUtf8());
    return FALSE;
  }
  platform::Trace("job", "settings archive written: " + path.ToUtf8());
  return TRUE;
}
