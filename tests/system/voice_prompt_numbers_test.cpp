// The devices' language numberings, and the CRC-16 of the report channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firmware/crc16.h"
#include "model/voice_prompt_numbers.h"

namespace {

// Names up to Finnish get the same number in both mappings. Czech has a number only in the
// extended one. Danish to Greek reuse extended numbers 1 to 9 and get 0 in the basic mapping.
// Matching is case-sensitive ("french" gives 0). Empty and unlisted names give 0 in both, the same
// value as English.
TEST(VoicePromptNumbers, EveryNameInBothMappings) {
  struct Case {
    const wchar_t* name;
    int index, extended;
  };
  const Case cases[] = {
      {L"English", 0, 0},    {L"French", 1, 1},     {L"Spanish", 2, 2},    {L"Italian", 3, 3},
      {L"German", 4, 4},     {L"Dutch", 5, 5},      {L"Russian", 6, 6},    {L"Chinese", 7, 7},
      {L"Korean", 8, 8},     {L"Japanese", 9, 9},   {L"Finnish", 10, 10},  {L"Czech", 0, 11},
      {L"Danish", 0, 1},     {L"Norwegian", 0, 2},  {L"Swedish", 0, 3},    {L"Polish", 0, 4},
      {L"Turkish", 0, 5},    {L"Hungarian", 0, 6},  {L"Portuguese", 0, 7}, {L"Hebrew", 0, 8},
      {L"Greek", 0, 9},      {L"", 0, 0},           {L"french", 0, 0},     {L"Brazilian Portuguese", 0, 0},
      {L"European Portuguese", 0, 0}, {L"Slovene", 0, 0}, {L"Hindi", 0, 0},
  };
  // Each name is checked against both mappings, with the name printed on failure to tell the rows
  // apart.
  for (const Case& c : cases) {
    EXPECT_EQ(VoicePromptIndexFromName(c.name), c.index) << CString(c.name).ToUtf8();
    EXPECT_EQ(VoicePromptIndexFromNameExtended(c.name), c.extended) << CString(c.name).ToUtf8();
  }
}

// Codes map to language ids 1 to 10 only on an exact, case-sensitive match with no trailing blank.
// The command number equals the id except for three swaps: de 2→4, jp 4→6 and es 6→2. An unknown
// code yields id 0 and so command 0.
TEST(VoicePromptNumbers, FileCodesAndCommandNumbers) {
  struct Case {
    const wchar_t* code;
    int languageId, commandNumber;
  };
  const Case cases[] = {
      {L"fr", 1, 1}, {L"de", 2, 4}, {L"it", 3, 3}, {L"jp", 4, 6}, {L"kr", 5, 5}, {L"es", 6, 2},
      {L"dc", 7, 7}, {L"rs", 8, 8}, {L"cn", 9, 9}, {L"fn", 10, 10}, {L"du", 0, 0}, {L"ru", 0, 0},
      {L"fi", 0, 0}, {L"FR", 0, 0}, {L"fr ", 0, 0}, {L"", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageIdFromFileCode(c.code), c.languageId) << CString(c.code).ToUtf8();
    EXPECT_EQ(LanguageCommandNumberFromLanguageId(c.languageId), c.commandNumber) << CString(c.code).ToUtf8();
  }
  // Ids outside 1 to 10, 0 included, give command number 0.
  for (int outside : {0, 11, -1}) EXPECT_EQ(LanguageCommandNumberFromLanguageId(outside), 0) << outside;
}

// A zero start value shows in the empty case giving 0. One byte 0x01 giving 0x1021 means the bits
// are shifted in most significant first through 0x1021, with no final inversion.
TEST(Crc16, XmodemCheckValueAndPieces) {
  const std::string digits = "123456789";
  const auto* bytes = reinterpret_cast<const BYTE*>(digits.data());
  EXPECT_EQ(Crc16Ccitt(bytes, 9), 0x31C3);
  // The update function takes the earlier CRC as its running value: 4 bytes and then the other 5
  // give the same result as all 9 at once.
  EXPECT_EQ(Crc16CcittUpdate(Crc16Ccitt(bytes, 4), bytes + 4, 5), 0x31C3);
  EXPECT_EQ(Crc16Ccitt(bytes, 0), 0);
  // A zero length hands back the seed unchanged.
  EXPECT_EQ(Crc16CcittUpdate(0x1234, bytes, 0), 0x1234);
  EXPECT_EQ(Crc16Ccitt(bytes, -1), 0);
  // A negative length returns 0, even with a seed of 0x1234, rather than the seed.
  EXPECT_EQ(Crc16CcittUpdate(0x1234, bytes, -1), 0);
  const BYTE one = 1;
  EXPECT_EQ(Crc16Ccitt(&one, 1), 0x1021);
}

}  // namespace
