// The server's catalogue of archived firmware: lines cut into their fields,
// and the offer of the archived version by the first line that matches it.
#include <gtest/gtest.h>

#include <chrono>

#include <string>
#include <vector>

#include "text/language_names.h"
#include "firmware/revisions_catalogue.h"

namespace {

// Each case gives the field count the splitter must report and, when that count reaches 3, the cut
// strings. The second case shows surrounding spaces and the trailing carriage return trimmed, the
// leading v dropped from the version, and a path keeping its own colons.
TEST(RevisionsCatalogue, LinesAreCutIntoTheirFields) {
  struct Case {
    const wchar_t* line;
    int fields;
    const wchar_t* model;
    const wchar_t* version;
    const wchar_t* language;
    const wchar_t* path;
  };
  const Case cases[] = {
      {L"DXQ40:v4.2:fw/DXQ40-v4.2.img", 3, L"DXQ40", L"4.2", L"", L"fw/DXQ40-v4.2.img"},
      {L" DXQ40 : v4.2 : French : fw/a:b.img\r", 4, L"DXQ40", L"4.2", L"French", L"fw/a:b.img"},
      {L"DXQ40::fw/x.img", 1, L"", L"", L"", L""},
      {L"DXQ40:v4.2::fw/x.img", 2, L"", L"", L"", L""},
      {L":v4.2:fw/x.img", 0, L"", L"", L"", L""},
      {L"DXQ40:v4.2", 2, L"", L"", L"", L""},
      {L"", 1, L"", L"", L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.line).ToUtf8());
    const RevisionLine line = SplitRevisionLine(c.line);
    EXPECT_EQ(line.fields, c.fields);
    // A count below 3 marks a line that is not used, so its strings are left unchecked.
    if (line.fields < 3) continue;
    EXPECT_STREQ(line.model, c.model);
    EXPECT_STREQ(line.version, c.version);
    EXPECT_STREQ(line.language, c.language);
    EXPECT_STREQ(line.path, c.path);
  }
}

// Builds a record whose firmware is major.minor with every other part zero; it is the archived
// version the catalogue is searched for.
CDeviceSettings Archived(int major, int minor) {
  CDeviceSettings record;
  record.m_firmware = FirmwareVersion{major, minor, 0, 0, 0};
  return record;
}

// Holds the outcome of one scan: the returned selection, whether a restore was offered, the server
// image path and the edition languages offered.
struct Scan {
  int selected;
  bool offered;
  std::wstring path;
  std::vector<std::wstring> languages;
};

// Scans the text for model DXQ40 against archived version major.minor, which is 4.2 by default.
// The ready flag is cleared first, so a 1 afterwards comes from the scan. An offer counts only if
// the job is also finished. The languages are the first m_choiceCount choices of the job.
Scan RunScan(const CString& text, const CString& firmwareLanguage = L"", int major = 4, int minor = 2) {
  CFirmwareJobContext job;
  job.Reset(4);
  job.m_restoreReady = 0;
  Scan scan;
  scan.selected = ScanRevisionsCatalogue(text, L"DXQ40", false, Archived(major, minor), firmwareLanguage, job);
  scan.offered = job.m_restoreReady == 1 && job.m_finished == 1;
  scan.path = job.m_serverImagePath.str();
  for (int i = 0; i < job.m_choiceCount; ++i) scan.languages.push_back(job.m_choiceLanguages[i].str());
  return scan;
}

// The same for the archived version's editions: one pass, well under a
// second; the bound leaves room for a sanitised build on a busy machine.
TEST(RevisionsCatalogue, EditionsStopAtTheLanguagesThatExist) {
  std::wstring text;
  // Builds 65536 matching v4.2 lines, each with its own language name. The offered choices must
  // still number exactly kLanguageIdCount.
  for (int i = 0; i < 65536; ++i) text += L"DXQ40:v4.2:lang" + std::to_wstring(i) + L":fw/" + std::to_wstring(i) + L".img\n";
  const auto start = std::chrono::steady_clock::now();
  const Scan scan = RunScan(CString(text));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
  EXPECT_TRUE(scan.offered);
  EXPECT_EQ(scan.languages.size(), static_cast<std::size_t>(kLanguageIdCount));
}

// The camera's four-part versions: a line is the archived firmware when all
// four parts agree, on a three-field line as on a four-field one (the type
// and number tell one build of a major.minor from another).
TEST(RevisionsCatalogue, FourPartVersionsMatchOnAllFourParts) {
  CDeviceSettings archived;
  archived.m_firmware = FirmwareVersion{3, 4, 1, 2, 0};  // type 1, number 2, version 3.4
  struct Case {
    const char* name;
    const wchar_t* text;
    bool offered;
  };
  const Case cases[] = {
      {"three fields, all four parts", L"LUMAK:v1.2.3.4:cam.img\n", true},
      {"three fields, another type", L"LUMAK:v9.2.3.4:cam.img\n", false},
      {"three fields, another number", L"LUMAK:v1.9.3.4:cam.img\n", false},
      {"four fields, all four parts", L"LUMAK:v1.2.3.4:English:cam.img\n", true},
      {"four fields, another number", L"LUMAK:v1.9.3.4:English:cam.img\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFirmwareJobContext job;
    job.Reset(4);
    job.m_restoreReady = 0;
    ScanRevisionsCatalogue(c.text, L"LUMAK", true, archived, L"English", job);
    // Here the ready flag alone decides the offer; the finished flag is not checked.
    EXPECT_EQ(job.m_restoreReady == 1, c.offered);
    if (c.offered) {
      EXPECT_EQ(job.m_offeredType, 1);
      EXPECT_EQ(job.m_offeredNumber, 2);
      EXPECT_EQ(job.m_offeredMajor, 3);
      EXPECT_EQ(job.m_offeredMinor, 4);
    }
  }
}

TEST(RevisionsCatalogue, TheFirstLineOfTheArchivedVersionDecides) {
  struct Case {
    const char* name;
    const wchar_t* text;
    const wchar_t* firmwareLanguage;
    int selected;
    bool offered;
    const wchar_t* path;
    std::vector<std::wstring> languages;
  };
  // Selected is the index of the chosen language among those offered. It is -1 when a three-field
  // line decides or nothing matches. The cases show languages compared without regard to case,
  // both when a repeat is skipped and when the remembered language is found.
  const Case cases[] = {
      {"a three-field line; a run after it is never looked at",
       L"DXQ40:v4.1:old.img\nDXQ40:v4.2:one.img\nDXQ40:v4.2:French:fr.img\n", L"", -1, true, L"one.img", {}},
      {"a run of languages, a repeated one skipped",
       L"OTHER:v4.2:English:o.img\nDXQ40:v4.2:English:en.img\nDXQ40:v4.2:French:fr.img\nDXQ40:v4.2:english:en2.img\n",
       L"", 0, true, L"en.img", {L"English", L"French"}},
      {"the remembered language later in the run is selected",
       L"DXQ40:v4.2:English:en.img\nDXQ40:v4.2:German:de.img\n", L"german", 1, true, L"de.img",
       {L"English", L"German"}},
      {"a run interrupted by another model", L"DXQ40:v4.2:English:en.img\nOTHER:v1.0:x.img\nDXQ40:v4.2:French:fr.img",
       L"", 0, true, L"en.img", {L"English"}},
      {"other versions only", L"DXQ40:v4.1:a.img\nDXQ40:v4.1:French:b.img\n", L"", -1, false, L"", {}},
      {"nothing but noise", L"\n\n:::\nno separators\r\n", L"", -1, false, L"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Scan scan = RunScan(c.text, c.firmwareLanguage);
    EXPECT_EQ(scan.selected, c.selected);
    EXPECT_EQ(scan.offered, c.offered);
    EXPECT_EQ(scan.path, c.path);
    EXPECT_EQ(scan.languages, c.languages);
  }
}

}  // namespace
