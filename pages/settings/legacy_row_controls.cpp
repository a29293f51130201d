/*
 * Describes each fixed row of the DEVICE SETTING page as one table entry: its label, caption
 * function, help button, Enable/Disable pair and up to three other value controls. A compile-time
 * check keeps the entries in the same order as the LegacyRow values, so ControlsOf can index the
 * table directly. A second table gives each help button its text builder, box sizes and whether it
 * offers email. FindLegacyHelp searches that table by button id.
 */
#include "pages/settings/legacy_row_controls.h"

#include <algorithm>
#include <iterator>

#include "res/resource_ids.h"
#include "text/audio_setting_texts.h"
#include "text/help_texts_1.h"
#include "text/radio_feature_texts.h"
#include "text/radio_page_texts.h"

namespace {

using R = LegacyRow;
using namespace help;

// The caption is a table's first column in the asked language. Being a template lets each row
// store a plain function pointer.
template <const TextTable& kTable>
CString TableCaption(int language) {
  return kTable.At(language, 0);
}

// Entries must stay in LegacyRow order, one per row; an id of 0 means the row has no such control.
// The EDR note row has only its static, and its text comes from a note function rather than a text
// table.
constexpr LegacyRowControls kRows[] = {
    {R::VoxPhone,
     IDC_VOX_PHONE_LABEL,
     TableCaption<g_textVoxPhone>,
     0,
     IDC_VOX_PHONE_ENABLE,
     IDC_VOX_PHONE_DISABLE,
     {}},
    {R::VoxIntercom,
     IDC_VOX_INTERCOM_LABEL,
     TableCaption<g_textVoxIntercom>,
     0,
     IDC_VOX_INTERCOM_ENABLE,
     IDC_VOX_INTERCOM_DISABLE,
     {}},
    {R::Edr, IDC_EDR_LABEL, TableCaption<g_textEdrLong>, IDC_EDR_HELP, IDC_EDR_ENABLE, IDC_EDR_DISABLE, {}},
    {R::EdrNote, IDC_EDR_NOTE, NoteTextEdrOnboardAudio, 0, 0, 0, {}},
    {R::PacketLossConcealment,
     IDC_PLC_LABEL,
     TableCaption<g_textPacketLossConcealment>,
     IDC_PLC_HELP,
     IDC_PLC_ENABLE,
     IDC_PLC_DISABLE,
     {}},
    {R::HighQualityA2dp,
     IDC_A2DP_LABEL,
     TableCaption<g_textHighQualityA2dp>,
     IDC_A2DP_HELP,
     IDC_A2DP_ENABLE,
     IDC_A2DP_DISABLE,
     {}},
    {R::MicrophoneBoosting,
     IDC_MIC_BOOST_LABEL,
     TableCaption<g_textMicrophoneBoosting>,
     IDC_MIC_BOOST_HELP,
     IDC_MIC_BOOST_ENABLE,
     IDC_MIC_BOOST_DISABLE,
     {}},
    {R::Sidetone,
     IDC_SIDETONE_LABEL,
     TableCaption<g_textSidetone>,
     IDC_SIDETONE_HELP,
     IDC_SIDETONE_ENABLE,
     IDC_SIDETONE_DISABLE,
     {}},
    {R::HushmarkControl,
     IDC_HUSHMARK_LABEL,
     TableCaption<g_textNoiseReduction>,
     IDC_HUSHMARK_HELP,
     IDC_HUSHMARK_ENABLE,
     IDC_HUSHMARK_DISABLE,
     {}},
    {R::AutoGainControl,
     IDC_AGC_LABEL,
     TableCaption<g_textAutoGainControl>,
     IDC_AGC_HELP,
     IDC_AGC_ENABLE,
     IDC_AGC_DISABLE,
     {}},
    {R::RadioTransmitGain,
     IDC_GAIN_LABEL,
     TableCaption<g_textRadioTransmitGain>,
     IDC_GAIN_HELP,
     0,
     0,
     {IDC_GAIN_LOW, IDC_GAIN_MEDIUM, IDC_GAIN_HIGH}},
    {R::AudioChannelTimeout,
     IDC_TIMEOUT_LABEL,
     TableCaption<g_textAudioChannelTimeout>,
     IDC_TIMEOUT_HELP,
     0,
     0,
     {IDC_TIMEOUT_EDIT, IDC_TIMEOUT_SPIN, IDC_TIMEOUT_UNIT}},
    {R::AudioBoost,
     IDC_AUDIO_BOOST_LABEL,
     TableCaption<g_textAudioBoost>,
     IDC_AUDIO_BOOST_HELP,
     IDC_AUDIO_BOOST_ENABLE,
     IDC_AUDIO_BOOST_DISABLE,
     {}},
    {R::MotionSensorSensitivity,
     IDC_MOTION_LABEL,
     TableCaption<g_textMotionSensorSensitivity>,
     IDC_MOTION_HELP,
     0,
     0,
     {IDC_MOTION_LIST}},
    {R::AudioTandrel,
     IDC_TANDREL_LABEL,
     TableCaption<g_textAudioMix>,
     IDC_TANDREL_HELP,
     IDC_TANDREL_ENABLE,
     IDC_TANDREL_DISABLE,
     {}},
    {R::VeilmixSensitivity,
     IDC_VEILMIX_LABEL,
     TableCaption<g_textBackgroundAudioSensitivity>,
     IDC_VEILMIX_HELP,
     0,
     0,
     {IDC_VEILMIX_LIST}},
    {R::NavigationAppSupport,
     IDC_NAVIGATION_LABEL,
     TableCaption<g_textNavigationAppSupport>,
     IDC_NAVIGATION_HELP,
     IDC_NAVIGATION_ENABLE,
     IDC_NAVIGATION_DISABLE,
     {}},
};
// Each row's entry sits at its own index.
consteval bool InRowOrder() {
  // Compared as ints so that a row out of place fails the static_assert below, instead of being
  // found only when ControlsOf returns the wrong row.
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
    if (static_cast<int>(kRows[i].row) != i) return false;
  }
  // The count check catches a LegacyRow value that has no entry after the last one listed.
  return std::size(kRows) == kLegacyRowCount;
}
static_assert(InRowOrder(), "one entry per row, in the rows' order");

// Every help builder takes the model name so all share LegacyHelp::text's type; this one ignores
// it.
template <CString (*kText)(int)>
CString Plain(int language, const CString&) {
  return kText(language);
}

// A help text with the row's own caption (or another table's) in it.
template <CString (*kText)(int), const TextTable& kFirst>
CString WithCaption(int language, const CString&) {
  return CString::Formatted(kText(language), kFirst.At(language, 0));
}

template <CString (*kText)(int)>
CString WithModel(int language, const CString& model) {
  return CString::Formatted(kText(language), model);
}

template <CString (*kText)(int)>
CString WithModelTwice(int language, const CString& model) {
  return CString::Formatted(kText(language), model, model);
}

// Puts in two captions, the audio mix one first and then the FM radio one, in the order the text's
// placeholders expect.
CString AudioMixHelp(int language, const CString&) {
  return CString::Formatted(HelpTextAudioMix(language), g_textAudioMix.At(language, 0), g_textFmRadio.At(language, 0));
}

CString NavigationHelp(int language, const CString&) {
  // The audio mix caption is fetched once and used for both of the text's placeholders.
  const CString audioMix = g_textAudioMix.At(language, 0);
  return CString::Formatted(HelpTextNavigationAppSupport(language), audioMix, audioMix);
}

constexpr SIZE kSameSize{0, 0};

// Each of the 14 help buttons named in kRows has one entry here, in any order, since
// FindLegacyHelp searches by button id. Only the EDR help offers the SEND Email button. The fourth
// field is the Japanese box size, and only the microphone boosting entry gives one different from
// kSameSize.
constexpr LegacyHelp kHelps[] = {
    {IDC_EDR_HELP, Plain<HelpTextEdr>, {510, 200}, kSameSize, true},
    {IDC_PLC_HELP, Plain<HelpTextPacketLossConcealment>, {510, 260}, kSameSize, false},
    {IDC_A2DP_HELP, Plain<HelpTextHighQualityA2dp>, {520, 160}, kSameSize, false},
    {IDC_MIC_BOOST_HELP, Plain<HelpTextMicrophoneBoosting>, {510, 210}, {550, 250}, false},
    {IDC_SIDETONE_HELP, Plain<HelpTextSidetone>, {520, 160}, kSameSize, false},
    {IDC_HUSHMARK_HELP, WithCaption<HelpTextNoiseReduction, g_textNoiseReduction>, {520, 160}, kSameSize, false},
    {IDC_AGC_HELP, Plain<HelpTextAutoGainControl>, {510, 260}, kSameSize, false},
    {IDC_MOTION_HELP, WithModel<HelpTextMotionSensorSensitivity>, {520, 170}, kSameSize, false},
    {IDC_TANDREL_HELP, AudioMixHelp, {520, 260}, kSameSize, false},
    {IDC_VEILMIX_HELP, WithCaption<HelpTextBackgroundAudioSensitivity, g_textAudioMix>, {520, 240}, kSameSize, false},
    {IDC_NAVIGATION_HELP, NavigationHelp, {520, 190}, kSameSize, false},
    {IDC_GAIN_HELP, WithModelTwice<HelpTextRadioTransmitGain>, {510, 220}, kSameSize, false},
    {IDC_TIMEOUT_HELP, WithModelTwice<HelpTextAudioChannelTimeout>, {510, 220}, kSameSize, false},
    {IDC_AUDIO_BOOST_HELP, WithCaption<HelpTextAudioBoost, g_textAudioBoost>, {520, 150}, kSameSize, false},
};

}  // namespace

std::span<const LegacyRowControls> LegacyRowControlTable() { return kRows; }

// Indexes without a bounds check, which is sound only because of InRowOrder; a value outside
// LegacyRow's range reads past the table.
const LegacyRowControls& ControlsOf(LegacyRow row) { return kRows[static_cast<int>(row)]; }

const LegacyHelp* FindLegacyHelp(int button) {
  const auto it = std::find_if(std::begin(kHelps), std::end(kHelps),
                               [button](const LegacyHelp& help) { return help.button == button; });
  // Null for an id with no help entry, including 0 from a row without a help button.
  return it != std::end(kHelps) ? &*it : nullptr;
}
