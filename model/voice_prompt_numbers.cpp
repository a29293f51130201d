/*
 * Looks voice-prompt languages up in two fixed tables. kNames maps an English name to a plain and
 * an extended index; kFileCodes maps a file code to a language id, and that id to its command
 * number. Each lookup is a linear scan in which the first match wins, and no match gives 0.
 */
#include "model/voice_prompt_numbers.h"

namespace {

struct NamedIndex {
  const wchar_t* name;
  int index;
  int extended;
};
constexpr NamedIndex kNames[] = {
    {L"French", 1, 1},    {L"Spanish", 2, 2},   {L"Italian", 3, 3},   {L"German", 4, 4},
    {L"Dutch", 5, 5},     {L"Russian", 6, 6},   {L"Chinese", 7, 7},   {L"Korean", 8, 8},
    {L"Japanese", 9, 9},  {L"Finnish", 10, 10}, {L"Czech", 0, 11},    {L"Danish", 0, 1},
    {L"Norwegian", 0, 2}, {L"Swedish", 0, 3},   {L"Polish", 0, 4},    {L"Turkish", 0, 5},
    {L"Hungarian", 0, 6}, {L"Portuguese", 0, 7}, {L"Hebrew", 0, 8},   {L"Greek", 0, 9},
};

struct FileCode {
  const wchar_t* code;
  int languageId;
  // The two numberings differ: "de" is language id 2 but command number 4, and "es" is id 6 but
  // number 2.
  int commandNumber;
};
constexpr FileCode kFileCodes[] = {
    {L"fr", 1, 1}, {L"de", 2, 4}, {L"it", 3, 3}, {L"jp", 4, 6}, {L"kr", 5, 5},
    {L"es", 6, 2}, {L"dc", 7, 7}, {L"rs", 8, 8}, {L"cn", 9, 9}, {L"fn", 10, 10},
};

// Returns a pointer into the static table, or null when no name matches exactly.
const NamedIndex* FindName(const CString& name) {
  for (const NamedIndex& entry : kNames) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

}  // namespace

int VoicePromptIndexFromName(const CString& englishName) {
  const NamedIndex* entry = FindName(englishName);
  return entry != nullptr ? entry->index : 0;
}

int VoicePromptIndexFromNameExtended(const CString& englishName) {
  const NamedIndex* entry = FindName(englishName);
  return entry != nullptr ? entry->extended : 0;
}

int LanguageIdFromFileCode(const CString& code) {
  for (const FileCode& entry : kFileCodes) {
    if (code == entry.code) return entry.languageId;
  }
  return 0;
}

int LanguageCommandNumberFromLanguageId(int languageId) {
  for (const FileCode& entry : kFileCodes) {
    if (languageId == entry.languageId) return entry.commandNumber;
  }
  return 0;
}
