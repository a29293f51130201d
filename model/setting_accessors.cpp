// The accessors of the configuration words: a table of bit fields with one
// generic getter and setter, and the named members over them.
#include <cstdint>
#include <iterator>

#include "model/device_settings.h"
#include "model/product_ids.h"

namespace {

// How a setter turns its argument into the field's code.
enum class Store : std::uint8_t {
  Whole,    // the whole word takes the argument
  Switch,   // one bit: set for any non-zero argument
  LowBits,  // the field takes the argument's low bits
  Choice,   // accepted choices [setMin, setMax] store choice + setOffset;
            // others store outOfRange, or leave the word alone (kKeep)
};

// Sentinel in outOfRange: the setter returns without touching the word. SetField tests for it
// before storing, so it never becomes a code.
constexpr int kKeep = -1;

// One row of kFields. word indexes m_words, while shift and width place the field's bits, and
// store picks the setter's rule. The set values apply only to Store::Choice, and the read values
// to every store but Whole, whose getter returns the word before any range check.
struct FieldSpec {
  SettingField id;
  std::uint8_t word;
  std::uint8_t shift;
  std::uint8_t width;
  Store store;
  int setMin = 0;
  int setMax = 0;
  int setOffset = 0;
  int outOfRange = kKeep;
  // The getter returns codes in [readMin, readMax] as they are, others as
  // readOther.
  int readMin = 0;
  int readMax = 0;
  int readOther = 0;
};

// The largest code a field of this width holds, e.g. 15 for width 4; it is only called with widths
// below 32 here.
constexpr int MaxCode(int width) { return static_cast<int>((1u << width) - 1u); }

// A one-bit Switch field. readMax 1 covers both codes, so the getter always returns the bit
// itself.
constexpr FieldSpec Bit(SettingField id, int word, int bit) {
  return {id, static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(bit), 1, Store::Switch, 0, 1, 0,
          kKeep, 0, 1, 0};
}

// Has width 32 and zero read limits, because GetField and SetField handle Whole before looking at
// any range.
constexpr FieldSpec WholeWord(SettingField id, int word) {
  return {id, static_cast<std::uint8_t>(word), 0, 32, Store::Whole};
}

// A number in bits first..last; the setter keeps the low bits of its argument.
constexpr FieldSpec Number(SettingField id, int word, int first, int last) {
  // For bits 4 to 7 the width is 4 and readMax is 15, so every stored code reads back unchanged;
  // setting 18 stores 18 & 15 = 2.
  const int width = last - first + 1;
  return {id, static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(first),
          static_cast<std::uint8_t>(width), Store::LowBits, 0, 0, 0, kKeep, 0, MaxCode(width), 0};
}

// Choices setMin..setMax stored as themselves in bits first..last, other
// arguments leave the word alone; codes above readMax read as readOther.
constexpr FieldSpec Coded(SettingField id, int word, int first, int last, int setMin, int setMax,
                          int readMax, int readOther) {
  // readMin is 0, so only codes above readMax fall to readOther, and setOffset 0 stores each
  // choice as its own code.
  return {id, static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(first),
          static_cast<std::uint8_t>(last - first + 1), Store::Choice, setMin, setMax, 0, kKeep, 0,
          readMax, readOther};
}

// Choices 0..4 stored as accessory codes 8..12; the getter reads the raw code.
constexpr FieldSpec Accessory(SettingField id, int word, int first) {
  // Choice 2 stores 10 in the four bits. readMax 15 lets the getter return 10 as is, so callers
  // see the stored code, not the choice. Choice 5 is outside 0..4 and leaves the word alone.
  FieldSpec spec = Coded(id, word, first, first + 3, 0, 4, 15, 0);
  spec.setOffset = 8;
  return spec;
}

// A two-item language list (English and one other): choice 1 stores code,
// any other choice 0; the getter reads the raw code.
constexpr FieldSpec OneLanguage(SettingField id, int word, int first, int last, int code) {
  // The Hindi row passes code 14, so setOffset is 13 and choice 1 stores 14; the Chinese row
  // passes 7 over 16 bits and stores 7. Any other choice stores outOfRange 0, clearing the field.
  // readMax spans the full width, so every code reads back raw.
  FieldSpec spec = Coded(id, word, first, last, 1, 1, MaxCode(last - first + 1), 0);
  spec.setOffset = code - 1;
  spec.outOfRange = 0;
  return spec;
}

using F = SettingField;

// SpecOf indexes this array by the SettingField value, so the rows must stay in enum order, one
// per field. Several rows overlap bits of one word: word 1 bits 4 to 7 are covered in whole or
// part by several rows, and MicSensitivityW2 spans every word-2 row. A write through one row
// therefore changes what the others read. Example: word 1 bits 0 to 2 holding 7 read as 3, since 7
// is above readMax 5.
constexpr FieldSpec kFields[] = {
    Bit(F::VoxPhoneW0At0, 0, 0),
    Bit(F::VoicePromptW0At1, 0, 1),
    Bit(F::FmStationGuideW0At3, 0, 3),
    Bit(F::VeilmixVolumeW0At4, 0, 4),
    Bit(F::MeshReachOutW0At5, 0, 5),
    Bit(F::AdaptiveLightW0At6, 0, 6),
    Bit(F::AudioBoostW0At7, 0, 7),
    Bit(F::AutoOnOffW0At8, 0, 8),
    Bit(F::AutoPowerOffW0At9, 0, 9),
    Bit(F::HdSpeakerW1At9, 1, 9),
    Bit(F::Word1Bit10, 1, 10),
    Bit(F::Word1Bit11, 1, 11),
    Bit(F::Word1Bit12, 1, 12),
    Bit(F::VoiceCommandW2At0, 2, 0),
    Bit(F::FmStationGuideW2At5, 2, 5),
    Bit(F::EightWayIntercomW2At6, 2, 6),
    Bit(F::AudioBoostW2At7, 2, 7),
    Bit(F::HushmarkControlW2At8, 2, 8),
    Bit(F::Word2Bit9, 2, 9),
    Bit(F::VoicePromptW2At10, 2, 10),
    Bit(F::AudioTandrelW2At11, 2, 11),
    Bit(F::SidetoneW2At12, 2, 12),
    Bit(F::HdIntercomW2At13, 2, 13),
    Bit(F::VoxPhoneW2At15, 2, 15),
    Bit(F::Word4Bit15, 4, 15),
    Bit(F::PhotoModeW10At0, 10, 0),
    Bit(F::VideoModeW10At1, 10, 1),
    Bit(F::TimelapseIntervalW10At4, 10, 4),
    Bit(F::DateCaptionW10At5, 10, 5),
    Bit(F::SoundRecordingW10At6, 10, 6),
    Bit(F::AutoCameraSleepW10At7, 10, 7),
    Bit(F::RecordMusicW10At8, 10, 8),
    Bit(F::RecordFmRadioW10At9, 10, 9),
    Bit(F::RecordIntercomW10At10, 10, 10),
    Bit(F::RecordPhoneW10At11, 10, 11),

    WholeWord(F::Word0, 0),
    WholeWord(F::VolumeW1, 1),
    WholeWord(F::MicSensitivityW2, 2),
    WholeWord(F::MotionSensorSensitivityW3, 3),
    WholeWord(F::VoxSensitivityW14, 14),
    WholeWord(F::SmartVolumeW16, 16),
    WholeWord(F::BackgroundVolumeW25, 25),

    Number(F::AudioEqualizerW1At4To7, 1, 4, 7),
    Number(F::VoxSensitivityW1At8To11, 1, 8, 11),
    Number(F::VeilmixSensitivityW1At12To15, 1, 12, 15),
    Number(F::RecordingSourcesW10At8To11, 10, 8, 11),
    Number(F::DeviceLanguageW2, 2, 0, 15),

    //     field                             word bits    set range  read: max, other
    Coded(F::VoxSensitivityW1At0To2,         1, 0, 2,     0, 5,      5, 3),
    Coded(F::VeilmixSensitivityW1At7To9,     1, 7, 9,     0, 5,      5, 3),
    Coded(F::VoxSensitivityW1At9To11,        1, 9, 11,    0, 5,      5, 3),
    Coded(F::VeilmixSensitivityW1At11To13,   1, 11, 13,   0, 5,      5, 3),
    Coded(F::AudioEqualizerW1At4To6,         1, 4, 6,     0, 5,      5, 3),
    Coded(F::SmartVolumeW1At3To5,            1, 3, 5,     0, 3,      3, 3),
    Coded(F::SmartVolumeW2At1To4,            2, 1, 4,     0, 3,      3, 0),
    Coded(F::AudioEqualizerW1At5To8,         1, 5, 8,     0, 4,      4, 0),
    Coded(F::AudioEqualizerW3At11To14,       3, 11, 14,   0, 4,      4, 0),
    Coded(F::AudioEqualizerW3At11To13,       3, 11, 13,   0, 4,      4, 0),
    Coded(F::AudioEqualizerW4At12To14,       4, 12, 14,   0, 4,      4, 0),
    Coded(F::ChannelSettingW3At6To9,         3, 6, 9,     1, 9,      9, 0),
    Coded(F::SpeakerAccessoryW3At14To15,     3, 14, 15,   0, 3,      3, 0),
    Coded(F::SpeakerAccessoryW4At10To11,     4, 10, 11,   0, 3,      3, 0),
    Accessory(F::SpeakerAccessoryW4At0To3,   4, 0),
    Accessory(F::MicAccessoryW4At4To7,       4, 4),
    Coded(F::VideoResolutionW10At2To3,       10, 2, 3,    0, 2,      2, 0),
    Coded(F::VideoTaggingIntervalW12At0To1,  12, 0, 1,    0, 2,      2, 0),
    Coded(F::LoopRecordingIntervalW12At2To3, 12, 2, 3,    0, 2,      2, 0),
    Coded(F::VideoMicGainW12At4To5,          12, 4, 5,    0, 2,      2, 0),
    Coded(F::VideoModeW12At6To7,             12, 6, 7,    0, 2,      2, 0),
    // Any other choice clears both bits.
    {.id = F::EssConfigurationW2At0To1, .word = 2, .shift = 0, .width = 2, .store = Store::Choice,
     .setMin = 0, .setMax = 3, .outOfRange = 0, .readMax = 3},
    // Code 1 bit 2, 2 bit 3, 3 both; any other choice stores 2, no bit reads 2.
    {.id = F::EssSensitivityW2At2To3, .word = 2, .shift = 2, .width = 2, .store = Store::Choice,
     .setMin = 1, .setMax = 3, .outOfRange = 2, .readMin = 1, .readMax = 3, .readOther = 2},
    Coded(F::DeviceLanguageW1At4To7,         1, 4, 7,     0, 10,     10, 0),

    Coded(F::DeviceLanguageCodeW3At0To3,     3, 0, 3,     0, 12,     15, 0),
    Coded(F::DeviceLanguageCodeW1At0To3,     1, 0, 3,     0, 13,     13, 0),
    Coded(F::DeviceLanguageCodeW2At0To3,     2, 0, 3,     0, 12,     12, 0),
    OneLanguage(F::DeviceLanguageHindiW1At0To3,  1, 0, 3, 14),
    OneLanguage(F::DeviceLanguageChineseW2Low16, 2, 0, 15, 7),
};

// Runs at compile time. The array must have exactly SettingField::Count rows, each at its own enum
// index, with a non-zero width whose shift plus width stays within 32 bits. A failing row stops
// the build through the static_assert below.
consteval bool FieldsInEnumOrder() {
  if (std::size(kFields) != static_cast<std::size_t>(SettingField::Count)) return false;
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    if (static_cast<std::size_t>(kFields[i].id) != i) return false;
    if (kFields[i].width == 0 || kFields[i].shift + kFields[i].width > 32) return false;
  }
  return true;
}
static_assert(FieldsInEnumOrder(), "one row per field, in the order of SettingField");

// Width 32 is special-cased because shifting 1u by 32 is undefined in C++; otherwise width 3 gives
// 0b111.
std::uint32_t Mask(const FieldSpec& spec) {
  return spec.width >= 32 ? 0xFFFFFFFFu : ((1u << spec.width) - 1u);
}

// Does no bounds check, so callers must pass a real field and not SettingField::Count, which
// SettingFieldWord screens out itself.
const FieldSpec& SpecOf(SettingField field) { return kFields[static_cast<std::size_t>(field)]; }

// Remap A: a list without code 6. Remap B: a list whose last two entries are
// codes 11 and 12.
int RemapAToCode(int choice) { return choice > 5 ? choice + 1 : choice; }
// Remap A moves list choices above 5 one code higher, so choice 6 is code 7 and code 7 reads as
// choice 6; values 0 to 5 pass unchanged.
int RemapAToChoice(int code) { return code > 5 ? code - 1 : code; }
// Remap B turns choices 9 and 10 into codes 11 and 12 and back; any other value passes unchanged
// in both directions.
int RemapBToCode(int choice) { return choice == 9 ? 11 : (choice == 10 ? 12 : choice); }
int RemapBToChoice(int code) { return code == 11 ? 9 : (code == 12 ? 10 : code); }

}  // namespace

// Returns the m_words index the field lives in, or -1 for the Count marker.
int SettingFieldWord(SettingField field) { return field == SettingField::Count ? -1 : SpecOf(field).word; }

// Whole fields return the stored word as is. Otherwise the word is cast to unsigned before the
// shift, so a set top bit is not sign-extended into the field, and then masked. Codes outside
// [readMin, readMax] read as readOther. Example: word 1 = 0x70 gives (0x70 >> 4) & 7 = 7 for
// AudioEqualizerW1At4To6, which is above readMax 5, so the getter returns 3.
int CDeviceSettings::GetField(SettingField field) const {
  const FieldSpec& spec = SpecOf(field);
  const int word = m_words[spec.word];
  if (spec.store == Store::Whole) return word;
  const int code = static_cast<int>((static_cast<std::uint32_t>(word) >> spec.shift) & Mask(spec));
  return code >= spec.readMin && code <= spec.readMax ? code : spec.readOther;
}

// Builds the field's code from value by its store rule, then merges the code into the word.
// Besides the Whole path, only the Choice branch returns early: an out-of-range value with
// outOfRange kKeep leaves the word untouched. Example: EssConfigurationW2At0To1 with choice 5
// stores outOfRange 0, clearing bits 0 and 1.
void CDeviceSettings::SetField(SettingField field, int value) {
  const FieldSpec& spec = SpecOf(field);
  int& word = m_words[spec.word];
  // Whole fields overwrite the entire word, including every bit that other rows of the same word
  // describe.
  if (spec.store == Store::Whole) {
    word = value;
    return;
  }
  std::uint32_t code = 0;
  switch (spec.store) {
    case Store::Switch:
      code = value != 0 ? 1u : 0u;
      break;
    case Store::LowBits:
      code = static_cast<std::uint32_t>(value) & Mask(spec);
      break;
    case Store::Choice:
      if (value >= spec.setMin && value <= spec.setMax) {
        code = static_cast<std::uint32_t>(value + spec.setOffset);
      } else if (spec.outOfRange != kKeep) {
        code = static_cast<std::uint32_t>(spec.outOfRange);
      } else {
        return;
      }
      break;
    // Never reached, since Whole returned above; the switch lists every Store value.
    case Store::Whole:
      break;
  }
  // The shifted mask is also applied to the shifted code, so a code wider than the field cannot
  // spill into neighbouring bits. All other bits of the word keep their values.
  const std::uint32_t mask = Mask(spec) << spec.shift;
  const std::uint32_t bits = static_cast<std::uint32_t>(word);
  word = static_cast<int>((bits & ~mask) | ((code << spec.shift) & mask));
}

// --- voice-prompt language fields with their per-product remaps ----------

int CDeviceSettings::LanguageChoiceFromCode(int code, bool remapA, bool remapB) const {
  // Remap A applies only when the first identity byte is 0. Otherwise the call falls through to
  // remap B, so with both flags set and a non-zero identity byte, remap B is used. Example under
  // remap A: code 7 gives choice 6.
  if (remapA && m_identityBytes[0] == 0) return RemapAToChoice(code);
  if (remapB) return RemapBToChoice(code);
  return code;
}

int CDeviceSettings::LanguageCodeFromChoice(int choice, bool remapA, bool remapB) const {
  // Mirrors LanguageChoiceFromCode with the same precedence, so the getter and setter pick the
  // same remap for a record.
  if (remapA && m_identityBytes[0] == 0) return RemapAToCode(choice);
  if (remapB) return RemapBToCode(choice);
  return choice;
}

// Only the word-3 field consults the W3 remap-A set and the remap-B set. Both lookups use
// m_recognizedId, so that id must be in place before the language is read or written.
int CDeviceSettings::GetDeviceLanguageW3At0To3() const {
  return LanguageChoiceFromCode(GetField(F::DeviceLanguageCodeW3At0To3),
                                kLanguageRemapAW3Products.Contains(m_recognizedId),
                                kLanguageRemapBProducts.Contains(m_recognizedId));
}

// The choice becomes a code first, and a code outside 0 to 12 then leaves the word unchanged;
// remap B choice 10 stores 12, which is accepted.
void CDeviceSettings::SetDeviceLanguageW3At0To3(int choice) {
  SetField(F::DeviceLanguageCodeW3At0To3,
           LanguageCodeFromChoice(choice, kLanguageRemapAW3Products.Contains(m_recognizedId),
                                  kLanguageRemapBProducts.Contains(m_recognizedId)));
}

// The word-1 and word-2 language fields use the general remap-A set and never remap B; code 14 or
// 15 reads as 0 before any remap.
int CDeviceSettings::GetDeviceLanguageW1At0To3() const {
  return LanguageChoiceFromCode(GetField(F::DeviceLanguageCodeW1At0To3),
                                kLanguageRemapAProducts.Contains(m_recognizedId), false);
}

// Returns the stored code with no remap; codes 14 and 15 read as 0 because readMax is 13.
int CDeviceSettings::GetDeviceLanguageCodeW1At0To3() const { return GetField(F::DeviceLanguageCodeW1At0To3); }

// With remap A active, choice 6 becomes code 7 before the range check against 0 to 13.
void CDeviceSettings::SetDeviceLanguageW1At0To3(int choice) {
  SetField(F::DeviceLanguageCodeW1At0To3,
           LanguageCodeFromChoice(choice, kLanguageRemapAProducts.Contains(m_recognizedId), false));
}

// Codes 13 to 15 in the word-2 field read as 0 before any remap.
int CDeviceSettings::GetDeviceLanguageW2At0To3() const {
  return LanguageChoiceFromCode(GetField(F::DeviceLanguageCodeW2At0To3),
                                kLanguageRemapAProducts.Contains(m_recognizedId), false);
}

void CDeviceSettings::SetDeviceLanguageW2At0To3(int choice) {
  SetField(F::DeviceLanguageCodeW2At0To3,
           LanguageCodeFromChoice(choice, kLanguageRemapAProducts.Contains(m_recognizedId), false));
}

// Bits 0 to 3 of word 1 read raw, so the result is 1 only when they hold 14; every other code
// gives 0.
int CDeviceSettings::IsDeviceLanguageHindi() const {
  return GetField(F::DeviceLanguageHindiW1At0To3) == 14 ? 1 : 0;
}
// Choice 1 stores 14 in bits 0 to 3 of word 1; any other choice stores 0, clearing those bits.
void CDeviceSettings::SetDeviceLanguageHindi(int choice) { SetField(F::DeviceLanguageHindiW1At0To3, choice); }

// Compares all 16 low bits of word 2 with 7, so any other code or stray bit in that range gives 0.
int CDeviceSettings::IsDeviceLanguageChinese() const {
  return GetField(F::DeviceLanguageChineseW2Low16) == 7 ? 1 : 0;
}
// Choice 1 writes 7 to the low 16 bits of word 2 and any other value writes 0; the upper 16 bits
// stay.
void CDeviceSettings::SetDeviceLanguageChinese(int choice) { SetField(F::DeviceLanguageChineseW2Low16, choice); }

// Without entry 6 the list skips code 6, so codes 7 and above read one index lower (code 8 gives
// index 7), while codes up to 6 pass unchanged.
int CDeviceSettings::GetDeviceLanguageIndexW2(BOOL withEntry6) const {
  const int code = GetField(F::DeviceLanguageW2);
  return !withEntry6 && code >= 7 ? code - 1 : code;
}

// Applies the inverse shift: without entry 6, index 6 stores code 7. The 16-bit LowBits field then
// drops any bits above bit 15.
void CDeviceSettings::SetDeviceLanguageIndexW2(int index, BOOL withEntry6) {
  SetField(F::DeviceLanguageW2, !withEntry6 && index >= 6 ? index + 1 : index);
}

// --- video mode, which moved from w10 to w12 with firmware 2.0 ------------

namespace {

// Records whose firmware lies in this range keep the video mode in word 12.
constexpr FirmwareRange kVideoModeInW12 = FromFirmware(2, 0);

// From 2.0 the field is the Coded word-12 bits 6 and 7, with choices 0 to 2. Before 2.0 it is the
// single Switch bit 1 of word 10, so choice 2 on older firmware just sets that bit.
SettingField VideoModeField(const CDeviceSettings& record) {
  return record.IsFirmwareIn(kVideoModeInW12) ? F::VideoModeW12At6To7 : F::VideoModeW10At1;
}

}  // namespace

// The field follows the firmware version the record holds at the time of the call, so that version
// must be set before the mode is read or written.
int CDeviceSettings::GetVideoMode() const { return GetField(VideoModeField(*this)); }

void CDeviceSettings::SetVideoMode(int choice) { SetField(VideoModeField(*this), choice); }

// Returns 1 when bits 8 to 11 of word 10 are all clear. Those are the bits of the four Record*
// switches, so turning any of them on makes this 0.
int CDeviceSettings::HasNoRecordingSource() const {
  return GetField(F::RecordingSourcesW10At8To11) == 0 ? 1 : 0;
}

// --- the named accessors ----------------------------------------------------

int CDeviceSettings::GetVoxPhoneW0At0() const { return GetField(F::VoxPhoneW0At0); }
// Switch setters store 1 for any non-zero argument, so 2 or -1 turn the bit on, and the getters
// return only 0 or 1.
void CDeviceSettings::SetVoxPhoneW0At0(int on) { SetField(F::VoxPhoneW0At0, on); }
int CDeviceSettings::GetVoicePromptW0At1() const { return GetField(F::VoicePromptW0At1); }
void CDeviceSettings::SetVoicePromptW0At1(int on) { SetField(F::VoicePromptW0At1, on); }
int CDeviceSettings::GetFmStationGuideW0At3() const { return GetField(F::FmStationGuideW0At3); }
void CDeviceSettings::SetFmStationGuideW0At3(int on) { SetField(F::FmStationGuideW0At3, on); }
int CDeviceSettings::GetVeilmixVolumeW0At4() const { return GetField(F::VeilmixVolumeW0At4); }
void CDeviceSettings::SetVeilmixVolumeW0At4(int on) { SetField(F::VeilmixVolumeW0At4, on); }
int CDeviceSettings::GetMeshReachOutW0At5() const { return GetField(F::MeshReachOutW0At5); }
void CDeviceSettings::SetMeshReachOutW0At5(int on) { SetField(F::MeshReachOutW0At5, on); }
int CDeviceSettings::GetAdaptiveLightW0At6() const { return GetField(F::AdaptiveLightW0At6); }
void CDeviceSettings::SetAdaptiveLightW0At6(int on) { SetField(F::AdaptiveLightW0At6, on); }
// Audio boost exists as two separate fields, word 0 bit 7 and word 2 bit 7, and each accessor
// touches only its own word.
int CDeviceSettings::GetAudioBoostW0At7() const { return GetField(F::AudioBoostW0At7); }
void CDeviceSettings::SetAudioBoostW0At7(int on) { SetField(F::AudioBoostW0At7, on); }
int CDeviceSettings::GetAutoOnOffW0At8() const { return GetField(F::AutoOnOffW0At8); }
void CDeviceSettings::SetAutoOnOffW0At8(int on) { SetField(F::AutoOnOffW0At8, on); }
int CDeviceSettings::GetAutoPowerOffW0At9() const { return GetField(F::AutoPowerOffW0At9); }
void CDeviceSettings::SetAutoPowerOffW0At9(int on) { SetField(F::AutoPowerOffW0At9, on); }
int CDeviceSettings::GetHdSpeakerW1At9() const { return GetField(F::HdSpeakerW1At9); }
void CDeviceSettings::SetHdSpeakerW1At9(int on) { SetField(F::HdSpeakerW1At9, on); }
// These setters write word 1 bits 10 to 12, which lie inside the bit ranges of the word-1 number
// and coded sensitivity fields, so they change what those getters read.
void CDeviceSettings::SetWord1Bit10(int on) { SetField(F::Word1Bit10, on); }
void CDeviceSettings::SetWord1Bit11(int on) { SetField(F::Word1Bit11, on); }
void CDeviceSettings::SetWord1Bit12(int on) { SetField(F::Word1Bit12, on); }
int CDeviceSettings::GetVoiceCommandW2At0() const { return GetField(F::VoiceCommandW2At0); }
void CDeviceSettings::SetVoiceCommandW2At0(int on) { SetField(F::VoiceCommandW2At0, on); }
int CDeviceSettings::GetFmStationGuideW2At5() const { return GetField(F::FmStationGuideW2At5); }
void CDeviceSettings::SetFmStationGuideW2At5(int on) { SetField(F::FmStationGuideW2At5, on); }
int CDeviceSettings::GetEightWayIntercomW2At6() const { return GetField(F::EightWayIntercomW2At6); }
void CDeviceSettings::SetEightWayIntercomW2At6(int on) { SetField(F::EightWayIntercomW2At6, on); }
int CDeviceSettings::GetAudioBoostW2At7() const { return GetField(F::AudioBoostW2At7); }
void CDeviceSettings::SetAudioBoostW2At7(int on) { SetField(F::AudioBoostW2At7, on); }
int CDeviceSettings::GetHushmarkControlW2At8() const { return GetField(F::HushmarkControlW2At8); }
void CDeviceSettings::SetHushmarkControlW2At8(int on) { SetField(F::HushmarkControlW2At8, on); }
int CDeviceSettings::GetWord2Bit9() const { return GetField(F::Word2Bit9); }
void CDeviceSettings::SetWord2Bit9(int on) { SetField(F::Word2Bit9, on); }
int CDeviceSettings::GetVoicePromptW2At10() const { return GetField(F::VoicePromptW2At10); }
void CDeviceSettings::SetVoicePromptW2At10(int on) { SetField(F::VoicePromptW2At10, on); }
int CDeviceSettings::GetAudioTandrelW2At11() const { return GetField(F::AudioTandrelW2At11); }
void CDeviceSettings::SetAudioTandrelW2At11(int on) { SetField(F::AudioTandrelW2At11, on); }
int CDeviceSettings::GetSidetoneW2At12() const { return GetField(F::SidetoneW2At12); }
void CDeviceSettings::SetSidetoneW2At12(int on) { SetField(F::SidetoneW2At12, on); }
int CDeviceSettings::GetHdIntercomW2At13() const { return GetField(F::HdIntercomW2At13); }
void CDeviceSettings::SetHdIntercomW2At13(int on) { SetField(F::HdIntercomW2At13, on); }
// VoxPhone exists as two separate fields, word 0 bit 0 and word 2 bit 15.
int CDeviceSettings::GetVoxPhoneW2At15() const { return GetField(F::VoxPhoneW2At15); }
void CDeviceSettings::SetVoxPhoneW2At15(int on) { SetField(F::VoxPhoneW2At15, on); }
int CDeviceSettings::GetWord4Bit15() const { return GetField(F::Word4Bit15); }
void CDeviceSettings::SetWord4Bit15(int on) { SetField(F::Word4Bit15, on); }
int CDeviceSettings::GetPhotoModeW10At0() const { return GetField(F::PhotoModeW10At0); }
void CDeviceSettings::SetPhotoModeW10At0(int on) { SetField(F::PhotoModeW10At0, on); }
// TimelapseInterval is a single Switch bit here, so the setter keeps only on or off.
int CDeviceSettings::GetTimelapseIntervalW10At4() const { return GetField(F::TimelapseIntervalW10At4); }
void CDeviceSettings::SetTimelapseIntervalW10At4(int on) { SetField(F::TimelapseIntervalW10At4, on); }
int CDeviceSettings::GetDateCaptionW10At5() const { return GetField(F::DateCaptionW10At5); }
void CDeviceSettings::SetDateCaptionW10At5(int on) { SetField(F::DateCaptionW10At5, on); }
int CDeviceSettings::GetSoundRecordingW10At6() const { return GetField(F::SoundRecordingW10At6); }
void CDeviceSettings::SetSoundRecordingW10At6(int on) { SetField(F::SoundRecordingW10At6, on); }
int CDeviceSettings::GetAutoCameraSleepW10At7() const { return GetField(F::AutoCameraSleepW10At7); }
void CDeviceSettings::SetAutoCameraSleepW10At7(int on) { SetField(F::AutoCameraSleepW10At7, on); }
// Bits 8 to 11 of word 10 are also the RecordingSourcesW10At8To11 number, so these switches and
// that field write the same bits.
int CDeviceSettings::GetRecordMusicW10At8() const { return GetField(F::RecordMusicW10At8); }
void CDeviceSettings::SetRecordMusicW10At8(int on) { SetField(F::RecordMusicW10At8, on); }
int CDeviceSettings::GetRecordFmRadioW10At9() const { return GetField(F::RecordFmRadioW10At9); }
void CDeviceSettings::SetRecordFmRadioW10At9(int on) { SetField(F::RecordFmRadioW10At9, on); }
int CDeviceSettings::GetRecordIntercomW10At10() const { return GetField(F::RecordIntercomW10At10); }
void CDeviceSettings::SetRecordIntercomW10At10(int on) { SetField(F::RecordIntercomW10At10, on); }
int CDeviceSettings::GetRecordPhoneW10At11() const { return GetField(F::RecordPhoneW10At11); }
void CDeviceSettings::SetRecordPhoneW10At11(int on) { SetField(F::RecordPhoneW10At11, on); }

// Word0 reads and writes the whole of word 0, so setting it replaces every word-0 switch at once.
int CDeviceSettings::GetWord0() const { return GetField(F::Word0); }
void CDeviceSettings::SetWord0(int value) { SetField(F::Word0, value); }
int CDeviceSettings::GetVolumeW1() const { return GetField(F::VolumeW1); }
void CDeviceSettings::SetVolumeW1(int value) { SetField(F::VolumeW1, value); }
// MicSensitivityW2 is the whole of word 2, so it likewise covers all the word-2 switches and the
// language and ESS fields there.
int CDeviceSettings::GetMicSensitivityW2() const { return GetField(F::MicSensitivityW2); }
void CDeviceSettings::SetMicSensitivityW2(int value) { SetField(F::MicSensitivityW2, value); }
int CDeviceSettings::GetMotionSensorSensitivityW3() const { return GetField(F::MotionSensorSensitivityW3); }
void CDeviceSettings::SetMotionSensorSensitivityW3(int value) { SetField(F::MotionSensorSensitivityW3, value); }
int CDeviceSettings::GetVoxSensitivityW14() const { return GetField(F::VoxSensitivityW14); }
void CDeviceSettings::SetVoxSensitivityW14(int value) { SetField(F::VoxSensitivityW14, value); }
int CDeviceSettings::GetSmartVolumeW16() const { return GetField(F::SmartVolumeW16); }
void CDeviceSettings::SetSmartVolumeW16(int value) { SetField(F::SmartVolumeW16, value); }
int CDeviceSettings::GetBackgroundVolumeW25() const { return GetField(F::BackgroundVolumeW25); }
void CDeviceSettings::SetBackgroundVolumeW25(int value) { SetField(F::BackgroundVolumeW25, value); }

// The Number setters keep only the field's low bits (17 in the four-bit equalizer field stores 1),
// and the getters return every code as is.
int CDeviceSettings::GetAudioEqualizerW1At4To7() const { return GetField(F::AudioEqualizerW1At4To7); }
void CDeviceSettings::SetAudioEqualizerW1At4To7(int value) { SetField(F::AudioEqualizerW1At4To7, value); }
int CDeviceSettings::GetVoxSensitivityW1At8To11() const { return GetField(F::VoxSensitivityW1At8To11); }
void CDeviceSettings::SetVoxSensitivityW1At8To11(int value) { SetField(F::VoxSensitivityW1At8To11, value); }
int CDeviceSettings::GetVeilmixSensitivityW1At12To15() const { return GetField(F::VeilmixSensitivityW1At12To15); }
void CDeviceSettings::SetVeilmixSensitivityW1At12To15(int value) {
  SetField(F::VeilmixSensitivityW1At12To15, value);
}

// Coded setters ignore choices outside their set range, and in the three-bit sensitivity fields
// codes 6 and 7 read back as 3.
int CDeviceSettings::GetVoxSensitivityW1At0To2() const { return GetField(F::VoxSensitivityW1At0To2); }
void CDeviceSettings::SetVoxSensitivityW1At0To2(int choice) { SetField(F::VoxSensitivityW1At0To2, choice); }
int CDeviceSettings::GetVeilmixSensitivityW1At7To9() const { return GetField(F::VeilmixSensitivityW1At7To9); }
void CDeviceSettings::SetVeilmixSensitivityW1At7To9(int choice) { SetField(F::VeilmixSensitivityW1At7To9, choice); }
int CDeviceSettings::GetVoxSensitivityW1At9To11() const { return GetField(F::VoxSensitivityW1At9To11); }
void CDeviceSettings::SetVoxSensitivityW1At9To11(int choice) { SetField(F::VoxSensitivityW1At9To11, choice); }
int CDeviceSettings::GetVeilmixSensitivityW1At11To13() const { return GetField(F::VeilmixSensitivityW1At11To13); }
void CDeviceSettings::SetVeilmixSensitivityW1At11To13(int choice) {
  SetField(F::VeilmixSensitivityW1At11To13, choice);
}
int CDeviceSettings::GetAudioEqualizerW1At4To6() const { return GetField(F::AudioEqualizerW1At4To6); }
void CDeviceSettings::SetAudioEqualizerW1At4To6(int choice) { SetField(F::AudioEqualizerW1At4To6, choice); }
// SmartVolume in word 1 reads codes 4 to 7 as 3, while the word-2 field reads codes above 3 as 0.
int CDeviceSettings::GetSmartVolumeW1At3To5() const { return GetField(F::SmartVolumeW1At3To5); }
void CDeviceSettings::SetSmartVolumeW1At3To5(int choice) { SetField(F::SmartVolumeW1At3To5, choice); }
int CDeviceSettings::GetSmartVolumeW2At1To4() const { return GetField(F::SmartVolumeW2At1To4); }
void CDeviceSettings::SetSmartVolumeW2At1To4(int choice) { SetField(F::SmartVolumeW2At1To4, choice); }
int CDeviceSettings::GetAudioEqualizerW1At5To8() const { return GetField(F::AudioEqualizerW1At5To8); }
void CDeviceSettings::SetAudioEqualizerW1At5To8(int choice) { SetField(F::AudioEqualizerW1At5To8, choice); }
int CDeviceSettings::GetAudioEqualizerW3At11To14() const { return GetField(F::AudioEqualizerW3At11To14); }
void CDeviceSettings::SetAudioEqualizerW3At11To14(int choice) { SetField(F::AudioEqualizerW3At11To14, choice); }
int CDeviceSettings::GetAudioEqualizerW3At11To13() const { return GetField(F::AudioEqualizerW3At11To13); }
void CDeviceSettings::SetAudioEqualizerW3At11To13(int choice) { SetField(F::AudioEqualizerW3At11To13, choice); }
int CDeviceSettings::GetAudioEqualizerW4At12To14() const { return GetField(F::AudioEqualizerW4At12To14); }
void CDeviceSettings::SetAudioEqualizerW4At12To14(int choice) { SetField(F::AudioEqualizerW4At12To14, choice); }
// Choices 1 to 9 are stored. Choice 0 is outside the set range and leaves the word unchanged, yet
// a stored 0 reads as 0, as do codes 10 to 15.
int CDeviceSettings::GetChannelSettingW3At6To9() const { return GetField(F::ChannelSettingW3At6To9); }
void CDeviceSettings::SetChannelSettingW3At6To9(int choice) { SetField(F::ChannelSettingW3At6To9, choice); }
int CDeviceSettings::GetSpeakerAccessoryW3At14To15() const { return GetField(F::SpeakerAccessoryW3At14To15); }
void CDeviceSettings::SetSpeakerAccessoryW3At14To15(int choice) { SetField(F::SpeakerAccessoryW3At14To15, choice); }
int CDeviceSettings::GetSpeakerAccessoryW4At10To11() const { return GetField(F::SpeakerAccessoryW4At10To11); }
void CDeviceSettings::SetSpeakerAccessoryW4At10To11(int choice) { SetField(F::SpeakerAccessoryW4At10To11, choice); }
// Accessory getters return the stored code (8 to 12 after a valid set, or any raw 0 to 15), not
// the 0 to 4 choice the setters take.
int CDeviceSettings::GetSpeakerAccessoryW4At0To3() const { return GetField(F::SpeakerAccessoryW4At0To3); }
void CDeviceSettings::SetSpeakerAccessoryW4At0To3(int choice) { SetField(F::SpeakerAccessoryW4At0To3, choice); }
int CDeviceSettings::GetMicAccessoryW4At4To7() const { return GetField(F::MicAccessoryW4At4To7); }
void CDeviceSettings::SetMicAccessoryW4At4To7(int choice) { SetField(F::MicAccessoryW4At4To7, choice); }
int CDeviceSettings::GetVideoResolutionW10At2To3() const { return GetField(F::VideoResolutionW10At2To3); }
void CDeviceSettings::SetVideoResolutionW10At2To3(int choice) { SetField(F::VideoResolutionW10At2To3, choice); }
int CDeviceSettings::GetVideoTaggingIntervalW12At0To1() const { return GetField(F::VideoTaggingIntervalW12At0To1); }
void CDeviceSettings::SetVideoTaggingIntervalW12At0To1(int choice) {
  SetField(F::VideoTaggingIntervalW12At0To1, choice);
}
int CDeviceSettings::GetLoopRecordingIntervalW12At2To3() const { return GetField(F::LoopRecordingIntervalW12At2To3); }
void CDeviceSettings::SetLoopRecordingIntervalW12At2To3(int choice) {
  SetField(F::LoopRecordingIntervalW12At2To3, choice);
}
int CDeviceSettings::GetVideoMicGainW12At4To5() const { return GetField(F::VideoMicGainW12At4To5); }
void CDeviceSettings::SetVideoMicGainW12At4To5(int choice) { SetField(F::VideoMicGainW12At4To5, choice); }
// Every two-bit code is within readMax 3, so the getter returns the bits as stored.
int CDeviceSettings::GetEssConfigurationW2At0To1() const { return GetField(F::EssConfigurationW2At0To1); }
void CDeviceSettings::SetEssConfigurationW2At0To1(int choice) { SetField(F::EssConfigurationW2At0To1, choice); }
int CDeviceSettings::GetEssSensitivityW2At2To3() const { return GetField(F::EssSensitivityW2At2To3); }
void CDeviceSettings::SetEssSensitivityW2At2To3(int choice) { SetField(F::EssSensitivityW2At2To3, choice); }

// Codes 11 to 15 read as 0. The same bits are covered by AudioEqualizerW1At4To7, so either setter
// changes the other's reading.
int CDeviceSettings::GetDeviceLanguageW1At4To7() const { return GetField(F::DeviceLanguageW1At4To7); }
void CDeviceSettings::SetDeviceLanguageW1At4To7(int code) { SetField(F::DeviceLanguageW1At4To7, code); }
// This is the 16-bit LowBits field: setting 0x12345 keeps 0x2345 and leaves the top 16 bits of
// word 2 as they were.
int CDeviceSettings::GetDeviceLanguageW2() const { return GetField(F::DeviceLanguageW2); }
void CDeviceSettings::SetDeviceLanguageW2(int value) { SetField(F::DeviceLanguageW2, value); }
