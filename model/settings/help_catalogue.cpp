// Every help text a rule table may name: what fills its placeholders and
// how high its box usually is.
#include "model/settings/help_catalogue.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// This is the only fill of HelpTextMotionSensorSensitivity; it names kModelNameFill rather than a
// g_text label.
constexpr TextRef kModelName{kModelNameFill};

// Sorted by getter.
constexpr HelpCatalogueEntry kEntries[] = {
    {"HelpTextAdaptiveLight", {}, 160},
    {"HelpTextAdvancedFeatures", {}, 240},
    {"HelpTextAudioBoost", {{"g_textAudioBoost"}}, 150},
    {"HelpTextAudioBoostVolume", {}, 150},
    {"HelpTextAudioBoostWithEqualizer", {}, 150},
    {"HelpTextAudioMix", {{"g_textAudioMix"}, {"g_textFmRadio"}}, 260},
    {"HelpTextAudioMixMusicOnly", {}, 280},
    {"HelpTextAudioMixPlain", {}, 260},
    {"HelpTextAudioMixWithRadio", {}, 280},
    {"HelpTextAudioSourcePriority", {}, 230},
    {"HelpTextAutoCameraSleep", {{"g_textAutoCameraSleep"}, {"g_textAutoCameraSleep"}}, 200},
    {"HelpTextAutoOff", {}, 180},
    {"HelpTextAutoOnOff", {}, 180},
    {"HelpTextAutoStartRecording", {}, 160},
    {"HelpTextAutomaticPowerOff", {}, 180},
    {"HelpTextBackgroundAudio", {}, 280},
    {"HelpTextBackgroundAudioSensitivity", {{"g_textAudioMix"}}, 240},
    {"HelpTextBackgroundAudioSensitivityMusicOnly", {}, 240},
    {"HelpTextBackgroundAudioSensitivityWithRadio", {}, 240},
    {"HelpTextBackgroundAudioVolumeManagement", {}, 220},
    {"HelpTextBackgroundAudioVolumeManagementWithRadio", {}, 220},
    {"HelpTextBackgroundAudioWithRadio", {}, 280},
    {"HelpTextBackgroundVolume", {}, 280},
    {"HelpTextChannelSetting", {}, 200},
    {"HelpTextDateCaption", {}, 170},
    {"HelpTextEdr", {}, 200},
    {"HelpTextEightWayIntercom", {{"g_textEightWayIntercom"}, {"g_textEightWayIntercom"}}, 190},
    {"HelpTextEqualizer", {}, 270},
    {"HelpTextEqualizerMusicPresets", {}, 270},
    {"HelpTextEqualizerMusicPresetsShort", {}, 270},
    {"HelpTextEssConfiguration", {}, 200},
    {"HelpTextEssSensitivity", {}, 200},
    {"HelpTextFmRadio", {}, 240},
    {"HelpTextFmStationGuide", {}, 190},
    {"HelpTextGuestMode", {}, 260},
    {"HelpTextHdIntercom", {{"g_textHdIntercom"}}, 160},
    {"HelpTextHdSpeakerAccessory", {}, 180},
    {"HelpTextHdVoice", {}, 160},
    {"HelpTextHeadsetLanguage", {}, 180},
    {"HelpTextHeadsetLanguageWithVoiceCommand", {}, 180},
    {"HelpTextHighQualityA2dp", {}, 160},
    {"HelpTextIntercomAudioMix", {}, 280},
    {"HelpTextLanguage", {}, 180},
    {"HelpTextLoopRecordingInterval", {}, 160},
    {"HelpTextMeshReachOut", {}, 240},
    {"HelpTextMeshVoxSensitivity", {}, 240},
    {"HelpTextMicSensitivity", {}, 240},
    {"HelpTextMotionSensorSensitivity", {kModelName}, 170},
    {"HelpTextNavigationAppSupport", {{"g_textAudioMix"}, {"g_textAudioMix"}}, 190},
    {"HelpTextNavigationInterrupt", {}, 180},
    {"HelpTextNoiseReduction", {{"g_textNoiseReduction"}}, 160},
    {"HelpTextPartnerMicrophone", {}, 150},
    {"HelpTextPhotoMode", {}, 170},
    {"HelpTextSidetone", {}, 160},
    {"HelpTextSimpleMode", {}, 180},
    {"HelpTextSmartVolumeControl", {}, 170},
    {"HelpTextSmartphoneConnection", {}, 240},
    {"HelpTextSpeakerSoundRecording", {{"g_textSpeakerSoundRecording"}, {"g_textSpeakerSoundRecording"}}, 190},
    {"HelpTextSpeakers", {}, 180},
    {"HelpTextTimelapseInterval", {}, 160},
    {"HelpTextUnitLanguage", {}, 180},
    {"HelpTextVideoMicGain", {}, 160},
    {"HelpTextVideoMode", {}, 250},
    {"HelpTextVideoResolution", {}, 160},
    {"HelpTextVideoTaggingInterval", {}, 160},
    {"HelpTextVoiceAssistant", {}, 240},
    {"HelpTextVoiceCommand", {}, 180},
    {"HelpTextVoicePrompt", {}, 130},
    {"HelpTextVoxIntercom", {{"g_textVoxIntercom"}, {"g_textVoxIntercom"}}, 230},
    {"HelpTextVoxPhone", {}, 150},
    {"HelpTextVoxSensitivity", {}, 180},
    {"HelpTextVoxSensitivityHighMediumLow", {}, 180},
    {"HelpTextVoxSensitivityPhone", {}, 180},
    {"HelpTextVoxSensitivityShort", {}, 180},
    {"HelpTextWhiteLedAlwaysOn", {}, 180},
};

}  // namespace

// A view of every entry in the static table, in table order; the span never dangles, since
// kEntries has static storage.
std::span<const HelpCatalogueEntry> HelpCatalogue() { return kEntries; }

// This is a linear search that compares getters by their characters, not their pointers, so any
// buffer holding the same text finds the entry. getter must not be null, since it becomes a
// std::string_view. The table's sort order is not used here.
const HelpCatalogueEntry* FindHelpCatalogueEntry(const char* getter) {
  const std::string_view name = getter;
  // find_if stops at the first entry whose getter equals name. The whole string must match, so
  // HelpTextAudioMix never finds HelpTextAudioMixPlain or the reverse.
  const auto it = std::find_if(std::begin(kEntries), std::end(kEntries),
                               [&](const HelpCatalogueEntry& entry) { return name == entry.getter; });
  // For example, "HelpTextHdIntercom" yields the entry with one fill, g_textHdIntercom, and usual
  // height 160, while a getter absent from the table yields nullptr. The pointer refers into
  // kEntries, so it outlives the call.
  return it != std::end(kEntries) ? &*it : nullptr;
}
