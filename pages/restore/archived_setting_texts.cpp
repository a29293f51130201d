/*
 * Turns archived settings into the restore panel's display strings in a chosen interface language:
 * row labels and values, and the FM block's radio region, presets and RDS AF state. Each value
 * that ArchivePresence marks as not held by the archive reads "-", while a held region number
 * outside the six names reads as an empty string.
 */
#include "pages/restore/archived_setting_texts.h"

#include "text/audio_choice_texts.h"
#include "text/audio_setting_texts.h"
#include "text/common_words.h"
#include "text/radio_page_texts.h"
#include "text/text_lookup.h"

namespace {

constexpr const wchar_t* kAbsent = L"-";
// Bounds the index into g_textRadioRegions.
constexpr int kRegionCount = 6;

CString OnOff(bool on, int language) { return on ? TextEnabled(language) : TextDisabled(language); }

}  // namespace

CString ArchivedRowLabel(const ArchivedRow& row, int language) {
  // The row chooses between "Name :" and "Name:".
  return CString::Formatted(row.spaceBeforeColon ? L"%s :" : L"%s:", TextOf(TextRef{row.label}, language));
}

CString ArchivedRowValue(const ArchivedRow& row, int language) {
  switch (row.value) {
    case ArchivedRow::Value::Enabled:
      return TextEnabled(language);
    case ArchivedRow::Value::Disabled:
      return TextDisabled(language);
    case ArchivedRow::Value::Gain:
      // row.number selects the entry of g_textLowMediumHigh.
      return g_textLowMediumHigh.At(language, row.number);
    case ArchivedRow::Value::Seconds:
      return CString::Formatted(L"%d %s", row.number, TextSeconds(language));
    case ArchivedRow::Value::Absent:
      break;
  }
  // Absent, and any value the switch does not list, reads "-".
  return kAbsent;
}

CString RadioRegionText(const CDeviceSettings& archived, const ArchivePresence& presence, int language) {
  if (!presence.words[kWordFmRegion]) return kAbsent;
  const int region = archived.m_words[kWordFmRegion];
  // A held region of 6 or -1, for example, gives an empty string rather than "-".
  return region >= 0 && region < kRegionCount ? CString(g_textRadioRegions.At(language, region)) : CString();
}

CString FmPresetText(int n, const CDeviceSettings& archived, const ArchivePresence& presence, int language) {
  // Preset 1 reads the word kWordFmFirstPreset, and preset 10 reads the word nine places after it.
  const int word = kWordFmFirstPreset + n - 1;
  const int stored = archived.m_words[word];
  CString frequency;
  if (!presence.words[word]) {
    frequency = kAbsent;
  } else if (stored == 0) {
    frequency = g_textEmpty.At(language, 0);
  } else {
    // The stored value is divided by 100, so 8750 gives "  87.5 MHz" and 10170 gives "101.7 MHz".
    // The two spaces line up the shorter frequencies with the longer ones.
    frequency = CString::Formatted(L"%s%0.1f MHz", stored < 10000 ? L"  " : L"", stored / 100.0);
  }
  const wchar_t* column = n % 2 != 0 ? L"                         " : L"";
  // A single-digit number gets a leading space so that it lines up with "10:". Preset 3, for
  // example, becomes 25 spaces, " 3: " and its frequency.
  return CString::Formatted(L"%s%s%d: %s", column, n < 10 ? L" " : L"", n, frequency);
}

CString RdsText(const CDeviceSettings& archived, const ArchivePresence& presence, int language) {
  return presence.words[kWordFmRds] ? OnOff(archived.m_words[kWordFmRds] != 0, language) : CString(kAbsent);
}
