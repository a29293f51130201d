// Every text table, choice word and help text the settings rule tables may
// name, by that name.
#include "text/text_lookup.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "text/audio_choice_texts.h"
#include "text/audio_setting_texts.h"
#include "text/common_words.h"
#include "text/help_texts_1.h"
#include "text/help_texts_2.h"
#include "text/help_texts_3.h"
#include "text/label_texts.h"
#include "text/radio_camera_texts.h"
#include "text/radio_feature_texts.h"
#include "text/radio_page_texts.h"

namespace {

// Ties a name to the text table it stands for; the name is the table's own identifier spelled as a
// string, so renaming a table means changing its entry here as well, or the rule tables that name
// it stop finding it.
struct TableName {
  // Find compares these byte by byte, so kTables must stay in that order: digits before capitals
  // before small letters, which is why g_text1080p30 comes before g_text10Secs and
  // g_textAutoStartRecording before g_textAutomaticPowerOff.
  std::string_view name;
  // Points at a namespace-scope table, which has static storage, so the pointer stays valid for
  // the whole run.
  const TextTable* table;
};

// Sorted by name.
const TableName kTables[] = {
    {"g_text1080p30", &g_text1080p30},
    {"g_text10Secs", &g_text10Secs},
    {"g_text1Min", &g_text1Min},
    {"g_text1Sec", &g_text1Sec},
    {"g_text3Mins", &g_text3Mins},
    {"g_text5Mins", &g_text5Mins},
    {"g_text720p30", &g_text720p30},
    {"g_text720p60", &g_text720p60},
    {"g_textAdaptiveLight", &g_textAdaptiveLight},
    {"g_textAdvancedFeatures", &g_textAdvancedFeatures},
    {"g_textAudioBoost", &g_textAudioBoost},
    {"g_textAudioChannelTimeout", &g_textAudioChannelTimeout},
    {"g_textAudioEqualizer", &g_textAudioEqualizer},
    {"g_textAudioMix", &g_textAudioMix},
    {"g_textAudioMixPlain", &g_textAudioMixPlain},
    {"g_textAudioSourcePriority", &g_textAudioSourcePriority},
    {"g_textAutoCameraSleep", &g_textAutoCameraSleep},
    {"g_textAutoGainControl", &g_textAutoGainControl},
    {"g_textAutoOff", &g_textAutoOff},
    {"g_textAutoOnOff", &g_textAutoOnOff},
    {"g_textAutoStartRecording", &g_textAutoStartRecording},
    {"g_textAutomaticPowerOff", &g_textAutomaticPowerOff},
    {"g_textBackgroundAudio", &g_textBackgroundAudio},
    {"g_textBackgroundAudioSensitivity", &g_textBackgroundAudioSensitivity},
    {"g_textBackgroundAudioVolumeManagement", &g_textBackgroundAudioVolumeManagement},
    {"g_textBackgroundVolume", &g_textBackgroundVolume},
    {"g_textBasic", &g_textBasic},
    {"g_textBasicSpeakers", &g_textBasicSpeakers},
    {"g_textBurstShot", &g_textBurstShot},
    {"g_textChannel", &g_textChannel},
    {"g_textChannelSetting", &g_textChannelSetting},
    {"g_textChannels1To9", &g_textChannels1To9},
    {"g_textDate", &g_textDate},
    {"g_textDateCaption", &g_textDateCaption},
    {"g_textDisabledFunction", &g_textDisabledFunction},
    {"g_textEdrLong", &g_textEdrLong},
    {"g_textEightWayIntercom", &g_textEightWayIntercom},
    {"g_textEmpty", &g_textEmpty},
    {"g_textEqBalance", &g_textEqBalance},
    {"g_textEqBassBoost", &g_textEqBassBoost},
    {"g_textEqBassBoostB", &g_textEqBassBoostB},
    {"g_textEqMidBoost", &g_textEqMidBoost},
    {"g_textEqMusicBalance", &g_textEqMusicBalance},
    {"g_textEqMusicEnhanced", &g_textEqMusicEnhanced},
    {"g_textEqTrebleBoost", &g_textEqTrebleBoost},
    {"g_textEqTrebleBoostB", &g_textEqTrebleBoostB},
    {"g_textEqVoice", &g_textEqVoice},
    {"g_textEssConfiguration", &g_textEssConfiguration},
    {"g_textEssLight", &g_textEssLight},
    {"g_textEssSensitivity", &g_textEssSensitivity},
    {"g_textFlashingLightAndEss", &g_textFlashingLightAndEss},
    {"g_textFmPresetsInactiveNote", &g_textFmPresetsInactiveNote},
    {"g_textFmRadio", &g_textFmRadio},
    {"g_textFmRadioPresets", &g_textFmRadioPresets},
    {"g_textFmRadioSetting", &g_textFmRadioSetting},
    {"g_textFmStationGuide", &g_textFmStationGuide},
    {"g_textGuestMode", &g_textGuestMode},
    {"g_textHdIntercom", &g_textHdIntercom},
    {"g_textHdSpeakerAccessory", &g_textHdSpeakerAccessory},
    {"g_textHdVoice", &g_textHdVoice},
    {"g_textHeadlightAndEss", &g_textHeadlightAndEss},
    {"g_textHeadsetLanguage", &g_textHeadsetLanguage},
    {"g_textHighQualityA2dp", &g_textHighQualityA2dp},
    {"g_textIntercom", &g_textIntercom},
    {"g_textIntercomAudioMix", &g_textIntercomAudioMix},
    {"g_textLanguage", &g_textLanguage},
    {"g_textLevels", &g_textLevels},
    {"g_textLoopRecordingInterval", &g_textLoopRecordingInterval},
    {"g_textLoopRecordingMode", &g_textLoopRecordingMode},
    {"g_textLowMediumHigh", &g_textLowMediumHigh},
    {"g_textMeshReachOut", &g_textMeshReachOut},
    {"g_textMeshVoxSensitivity", &g_textMeshVoxSensitivity},
    {"g_textMicSensitivity", &g_textMicSensitivity},
    {"g_textMicSensitivity2", &g_textMicSensitivity2},
    {"g_textMicrophoneBoosting", &g_textMicrophoneBoosting},
    {"g_textMore", &g_textMore},
    {"g_textMotionSensorSensitivity", &g_textMotionSensorSensitivity},
    {"g_textMotorcycleAudioSpeakers", &g_textMotorcycleAudioSpeakers},
    {"g_textMusic", &g_textMusic},
    {"g_textNavigationAppSupport", &g_textNavigationAppSupport},
    {"g_textNavigationInterrupt", &g_textNavigationInterrupt},
    {"g_textNoiseReduction", &g_textNoiseReduction},
    {"g_textOff", &g_textOff},
    {"g_textPacketLossConcealment", &g_textPacketLossConcealment},
    {"g_textPartnerMicrophone", &g_textPartnerMicrophone},
    {"g_textPartnerSpeakers", &g_textPartnerSpeakers},
    {"g_textPartnerSpeakersA", &g_textPartnerSpeakersA},
    {"g_textPartnerSpeakersB", &g_textPartnerSpeakersB},
    {"g_textPartnerSpeakersC", &g_textPartnerSpeakersC},
    {"g_textPhotoMode", &g_textPhotoMode},
    {"g_textRadioRegion", &g_textRadioRegion},
    {"g_textRadioRegions", &g_textRadioRegions},
    {"g_textRadioTransmitGain", &g_textRadioTransmitGain},
    {"g_textRdsAf", &g_textRdsAf},
    {"g_textRegion", &g_textRegion},
    {"g_textSidetone", &g_textSidetone},
    {"g_textSimpleMode", &g_textSimpleMode},
    {"g_textSingleShot", &g_textSingleShot},
    {"g_textSmartVolumeControl", &g_textSmartVolumeControl},
    {"g_textSmartphoneConnection", &g_textSmartphoneConnection},
    {"g_textSpeakerSoundRecording", &g_textSpeakerSoundRecording},
    {"g_textSpeakers", &g_textSpeakers},
    {"g_textSpeedDial", &g_textSpeedDial},
    {"g_textSpeedDialInactiveNote", &g_textSpeedDialInactiveNote},
    {"g_textSubRowFmRadio", &g_textSubRowFmRadio},
    {"g_textSubRowIntercom", &g_textSubRowIntercom},
    {"g_textSubRowMusic", &g_textSubRowMusic},
    {"g_textSubRowPhone", &g_textSubRowPhone},
    {"g_textTimelapseInterval", &g_textTimelapseInterval},
    {"g_textTimelapseMode", &g_textTimelapseMode},
    {"g_textTitleFirmware", &g_textTitleFirmware},
    {"g_textTitleManagement", &g_textTitleManagement},
    {"g_textTitleNoDevice", &g_textTitleNoDevice},
    {"g_textTitleRecognized", &g_textTitleRecognized},
    {"g_textUnitLanguage", &g_textUnitLanguage},
    {"g_textVideoMicGain", &g_textVideoMicGain},
    {"g_textVideoMode", &g_textVideoMode},
    {"g_textVideoResolution", &g_textVideoResolution},
    {"g_textVideoTaggingInterval", &g_textVideoTaggingInterval},
    {"g_textVoiceAssistant", &g_textVoiceAssistant},
    {"g_textVoiceCommand", &g_textVoiceCommand},
    {"g_textVoicePrompt", &g_textVoicePrompt},
    {"g_textVoicePromptLanguages", &g_textVoicePromptLanguages},
    {"g_textVolume", &g_textVolume},
    {"g_textVoxIntercom", &g_textVoxIntercom},
    {"g_textVoxPhone", &g_textVoxPhone},
    {"g_textVoxSensitivity", &g_textVoxSensitivity},
    {"g_textWhiteLedAlwaysOn", &g_textWhiteLedAlwaysOn},
    {"g_textZoltaHdSpeakers", &g_textZoltaHdSpeakers},
};

// Pairs a name with a getter that needs only the language; the same shape serves both the choice
// words and the help texts, so one Find searches both arrays.
struct GetterName {
  std::string_view name;
  // A plain function pointer taking only the language: a getter that needs more, such as the Video
  // Mode help, cannot be listed here and is handled apart below.
  CString (*text)(int language);
};

// The choice words a table may list as an option, sorted by name.
const GetterName kWords[] = {
    {"TextDisable", TextDisable},
    {"TextDisabled", TextDisabled},
    {"TextEnable", TextEnable},
    {"TextEnabled", TextEnabled},
};

// Sorted by name.
const GetterName kHelps[] = {
    {"HelpTextAdaptiveLight", help::HelpTextAdaptiveLight},
    {"HelpTextAdvancedFeatures", help::HelpTextAdvancedFeatures},
    {"HelpTextAudioBoost", help::HelpTextAudioBoost},
    {"HelpTextAudioBoostVolume", help::HelpTextAudioBoostVolume},
    {"HelpTextAudioBoostWithEqualizer", help::HelpTextAudioBoostWithEqualizer},
    {"HelpTextAudioChannelTimeout", help::HelpTextAudioChannelTimeout},
    {"HelpTextAudioMix", help::HelpTextAudioMix},
    {"HelpTextAudioMixMusicOnly", help::HelpTextAudioMixMusicOnly},
    {"HelpTextAudioMixPlain", help::HelpTextAudioMixPlain},
    {"HelpTextAudioMixWithRadio", help::HelpTextAudioMixWithRadio},
    {"HelpTextAudioSourcePriority", help::HelpTextAudioSourcePriority},
    {"HelpTextAutoCameraSleep", help::HelpTextAutoCameraSleep},
    {"HelpTextAutoGainControl", help::HelpTextAutoGainControl},
    {"HelpTextAutoOff", help::HelpTextAutoOff},
    {"HelpTextAutoOnOff", help::HelpTextAutoOnOff},
    {"HelpTextAutoStartRecording", help::HelpTextAutoStartRecording},
    {"HelpTextAutomaticPowerOff", help::HelpTextAutomaticPowerOff},
    {"HelpTextBackgroundAudio", help::HelpTextBackgroundAudio},
    {"HelpTextBackgroundAudioSensitivity", help::HelpTextBackgroundAudioSensitivity},
    {"HelpTextBackgroundAudioSensitivityMusicOnly", help::HelpTextBackgroundAudioSensitivityMusicOnly},
    {"HelpTextBackgroundAudioSensitivityWithRadio", help::HelpTextBackgroundAudioSensitivityWithRadio},
    {"HelpTextBackgroundAudioVolumeManagement", help::HelpTextBackgroundAudioVolumeManagement},
    {"HelpTextBackgroundAudioVolumeManagementWithRadio", help::HelpTextBackgroundAudioVolumeManagementWithRadio},
    {"HelpTextBackgroundAudioWithRadio", help::HelpTextBackgroundAudioWithRadio},
    {"HelpTextBackgroundVolume", help::HelpTextBackgroundVolume},
    {"HelpTextChannelSetting", help::HelpTextChannelSetting},
    {"HelpTextDateCaption", help::HelpTextDateCaption},
    {"HelpTextEdr", help::HelpTextEdr},
    {"HelpTextEightWayIntercom", help::HelpTextEightWayIntercom},
    {"HelpTextEqualizer", help::HelpTextEqualizer},
    {"HelpTextEqualizerMusicPresets", help::HelpTextEqualizerMusicPresets},
    {"HelpTextEqualizerMusicPresetsShort", help::HelpTextEqualizerMusicPresetsShort},
    {"HelpTextEssConfiguration", help::HelpTextEssConfiguration},
    {"HelpTextEssSensitivity", help::HelpTextEssSensitivity},
    {"HelpTextFmRadio", help::HelpTextFmRadio},
    {"HelpTextFmStationGuide", help::HelpTextFmStationGuide},
    {"HelpTextGuestMode", help::HelpTextGuestMode},
    {"HelpTextHdIntercom", help::HelpTextHdIntercom},
    {"HelpTextHdSpeakerAccessory", help::HelpTextHdSpeakerAccessory},
    {"HelpTextHdVoice", help::HelpTextHdVoice},
    {"HelpTextHeadsetLanguage", help::HelpTextHeadsetLanguage},
    {"HelpTextHeadsetLanguageWithVoiceCommand", help::HelpTextHeadsetLanguageWithVoiceCommand},
    {"HelpTextHighQualityA2dp", help::HelpTextHighQualityA2dp},
    {"HelpTextIntercomAudioMix", help::HelpTextIntercomAudioMix},
    {"HelpTextLanguage", help::HelpTextLanguage},
    {"HelpTextLoopRecordingInterval", help::HelpTextLoopRecordingInterval},
    {"HelpTextMeshReachOut", help::HelpTextMeshReachOut},
    {"HelpTextMeshVoxSensitivity", help::HelpTextMeshVoxSensitivity},
    {"HelpTextMicSensitivity", help::HelpTextMicSensitivity},
    {"HelpTextMicrophoneBoosting", help::HelpTextMicrophoneBoosting},
    {"HelpTextMotionSensorSensitivity", help::HelpTextMotionSensorSensitivity},
    {"HelpTextNavigationAppSupport", help::HelpTextNavigationAppSupport},
    {"HelpTextNavigationInterrupt", help::HelpTextNavigationInterrupt},
    {"HelpTextNoiseReduction", help::HelpTextNoiseReduction},
    {"HelpTextPacketLossConcealment", help::HelpTextPacketLossConcealment},
    {"HelpTextPartnerMicrophone", help::HelpTextPartnerMicrophone},
    {"HelpTextPhotoMode", help::HelpTextPhotoMode},
    {"HelpTextRadioTransmitGain", help::HelpTextRadioTransmitGain},
    {"HelpTextSidetone", help::HelpTextSidetone},
    {"HelpTextSimpleMode", help::HelpTextSimpleMode},
    {"HelpTextSmartVolumeControl", help::HelpTextSmartVolumeControl},
    {"HelpTextSmartphoneConnection", help::HelpTextSmartphoneConnection},
    {"HelpTextSpeakerSoundRecording", help::HelpTextSpeakerSoundRecording},
    {"HelpTextSpeakers", help::HelpTextSpeakers},
    {"HelpTextTimelapseInterval", help::HelpTextTimelapseInterval},
    {"HelpTextUnitLanguage", help::HelpTextUnitLanguage},
    {"HelpTextVideoMicGain", help::HelpTextVideoMicGain},
    {"HelpTextVideoResolution", help::HelpTextVideoResolution},
    {"HelpTextVideoTaggingInterval", help::HelpTextVideoTaggingInterval},
    {"HelpTextVoiceAssistant", help::HelpTextVoiceAssistant},
    {"HelpTextVoiceCommand", help::HelpTextVoiceCommand},
    {"HelpTextVoicePrompt", help::HelpTextVoicePrompt},
    {"HelpTextVoxIntercom", help::HelpTextVoxIntercom},
    {"HelpTextVoxPhone", help::HelpTextVoxPhone},
    {"HelpTextVoxSensitivity", help::HelpTextVoxSensitivity},
    {"HelpTextVoxSensitivityHighMediumLow", help::HelpTextVoxSensitivityHighMediumLow},
    {"HelpTextVoxSensitivityPhone", help::HelpTextVoxSensitivityPhone},
    {"HelpTextVoxSensitivityShort", help::HelpTextVoxSensitivityShort},
    {"HelpTextWhiteLedAlwaysOn", help::HelpTextWhiteLedAlwaysOn},
    {"NoteTextAppliedAfterRestart", help::NoteTextAppliedAfterRestart},
    {"NoteTextEdrOnboardAudio", help::NoteTextEdrOnboardAudio},
};

// Binary search over any name-sorted array whose entries have a name member; it costs about log2 N
// string comparisons instead of a scan of every entry.
template <class Entry, std::size_t N>
const Entry* Find(const Entry (&entries)[N], std::string_view name) {
  // lower_bound needs the array ascending by name under exactly the comparison the lambda makes;
  // an entry out of order can make a present name unfindable, with no error at build or run time.
  const auto it = std::lower_bound(std::begin(entries), std::end(entries), name,
                                   [](const Entry& entry, std::string_view key) { return entry.name < key; });
  // lower_bound gives the first entry not below the name, which may be a different one: looking up
  // g_textPartnerSpeakersD lands on g_textPhotoMode, so the equality test is what turns a near
  // miss into nullptr. With duplicate names the first of them wins.
  return it != std::end(entries) && it->name == name ? &*it : nullptr;
}

}  // namespace

// Looks only in the tables, not in the choice words or help texts, and gives nullptr for an
// unknown name; name must be a non-null C string, since it becomes a std::string_view for the
// search.
const TextTable* FindTextTable(const char* name) {
  const TableName* entry = Find(kTables, name);
  return entry != nullptr ? entry->table : nullptr;
}

// Follows the same order as TextOf, so a true answer means TextOf resolves the reference through a
// literal, a table choice or a word; ref.number is not looked at, since TextOf only appends it to
// the base text.
bool TextExists(const TextRef& ref) {
  // A literal carries its own text in name, so there is nothing to look up.
  if (ref.literal) return true;
  // A table name decides the answer by itself: an index outside 0..ChoiceCount()-1 gives false and
  // the word list is not tried. A table of three choices, for example, accepts only indexes 0, 1
  // and 2.
  if (const TextTable* table = FindTextTable(ref.name)) return ref.index >= 0 && ref.index < table->ChoiceCount();
  // Choice words have one text each, so their index is not checked at all.
  return Find(kWords, ref.name) != nullptr;
}

// Resolves a reference in a fixed order: literal, numbered, table choice, choice word, and an
// empty string when none of these answers.
CString TextOf(const TextRef& ref, int language) {
  // The name itself is the text, untranslated whatever the language; a literal returns here, so
  // any number it carries is never appended.
  if (ref.literal) return CString(ref.name);
  // A positive number is appended to the resolved base text; zero and negative numbers add
  // nothing.
  if (ref.number > 0) {
    // The inner reference is built from the name and index only, so it resolves through the table
    // or word paths: a table choice with number 3 gives that choice's text, a space and 3.
    return CString::Formatted(L"%s %d", TextOf(TextRef{ref.name, ref.index}, language), ref.number);
  }
  // The index goes to At unchecked here; TextExists is where an out-of-range index shows up.
  if (const TextTable* table = FindTextTable(ref.name)) return table->At(language, ref.index);
  // The word's getter gets only the language; ref.index plays no part for words.
  if (const GetterName* word = Find(kWords, ref.name)) return word->text(language);
  // An unknown name gives an empty CString, not an error.
  return CString();
}

namespace {
// The one help getter that also takes the device firmware; its signature does not fit GetterName,
// so it is matched by name before kHelps is searched and has no entry there.
constexpr std::string_view kVideoModeHelp = "HelpTextVideoMode";
}  // namespace

// Comparing the C string with a std::string_view compares contents, not pointers; getter must not
// be null, as it is turned into a std::string_view.
bool HelpTextExists(const char* getter) { return getter == kVideoModeHelp || Find(kHelps, getter) != nullptr; }

// firmware reaches only the Video Mode help; every other getter ignores it, which is why the
// header lets callers leave it defaulted.
CString HelpTextOf(const char* getter, int language, const FirmwareVersion& firmware) {
  // Must come first, since kHelps has no entry for this name and the search below would give an
  // empty text.
  if (getter == kVideoModeHelp) return help::HelpTextVideoMode(language, firmware);
  const GetterName* entry = Find(kHelps, getter);
  // An unknown getter name gives an empty CString.
  return entry != nullptr ? entry->text(language) : CString();
}
