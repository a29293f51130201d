/*
 * Pairs each key of the settings archive with the settings field it carries, in the order the
 * writer emits them, and hands the table out through SettingsArchiveKeys so the writer and the
 * reader walk the same rows. Identity rows come first, then feature flags that name a
 * CDeviceSettings member mixed with configuration words given by a first word and a count, ending
 * with the speed-dial numbers. A row with a count expands to numbered keys: keyBasicSettingNQ5V,
 * with first 0 and count 10, becomes keyBasicSettingNQ5V01 to keyBasicSettingNQ5V10 for words 0 to
 * 9. Likewise keyBasicSettingQX4Camera01 to 04 hold words 10 to 13, written after words 14 to 17,
 * because row order and not word index sets the file order.
 */
#include "model/settings_archive_keys.h"

namespace {

using S = CDeviceSettings;

// The whole record that the restore page shows goes into the file: the words
// of audio source priority, audio mix, the navigation switch, automatic on-off
// and the second half of the camera group included.
constexpr ArchiveKey kArchiveKeys[] = {
    {L"keyManagerVersion", ArchiveField::ManagerVersion},
    {L"keyDeviceRecognized", ArchiveField::ProductId},
    {L"keyDeviceName", ArchiveField::DeviceName},
    {L"keyDeviceVersion", ArchiveField::FirmwareVersion},
    {L"keyDeviceSecondaryVersionType", ArchiveField::FirmwareType},
    {L"keyDeviceSecondaryVersion", ArchiveField::FirmwareNumber},
    {L"keyDateArchived", ArchiveField::Date},
    {L"keyIntercomVOX", ArchiveField::Flag, &S::m_intercomVox},
    {L"keyHandsfreeVOX", ArchiveField::Flag, &S::m_handsfreeVox},
    {L"keyEDR", ArchiveField::Flag, &S::m_edr},
    {L"keyVoicePrompt", ArchiveField::Flag, &S::m_voicePrompt},
    {L"keyPLC", ArchiveField::Flag, &S::m_plc},
    {L"keyBitpoolRate", ArchiveField::Flag, &S::m_bitpoolRate},
    {L"keyMicrophoneBoost", ArchiveField::Flag, &S::m_microphoneBoost},
    {L"keySidetone", ArchiveField::Flag, &S::m_sidetone},
    {L"keyHushmarkControl", ArchiveField::Flag, &S::m_hushmarkControl},
    {L"keyAutoGainControl", ArchiveField::Flag, &S::m_autoGainControl},
    {L"keyBasicSettingNQ5V", ArchiveField::Word, nullptr, 0, 10},
    {L"keyBasicSettingVB3MVOXSensitivity", ArchiveField::Word, nullptr, 14, 2},
    {L"keyBasicSettingLRM7SmartVolumeControl", ArchiveField::Word, nullptr, 16, 2},
    {L"keyBasicSettingQX4Camera", ArchiveField::Word, nullptr, 10, 4},
    {L"keyRadioTransmitGain", ArchiveField::Flag, &S::m_radioTransmitGain},
    {L"keyAudioChannelTimeout", ArchiveField::Flag, &S::m_audioChannelTimeout},
    {L"keyAudioBoost", ArchiveField::Word, nullptr, kWordAudioBoost},
    {L"keyAutoStartRecording", ArchiveField::Word, nullptr, kWordAutoStartRecording},
    {L"keyHDIntercom", ArchiveField::Word, nullptr, kWordHdIntercom},
    {L"keyFMStationGuide", ArchiveField::Word, nullptr, kWordFmStationGuide},
    {L"keyHDVoice", ArchiveField::Word, nullptr, kWordHdVoice},
    {L"keyAudioSourcePriority", ArchiveField::Word, nullptr, kWordAudioSourcePriority},
    {L"keyAudioVeilmix", ArchiveField::Word, nullptr, kWordAudioVeilmix},
    {L"keyQuillroute", ArchiveField::Word, nullptr, kWordNavigationInterrupt},
    {L"keyAutoOnOff", ArchiveField::Word, nullptr, kWordAutoOnOff},
    {L"keyFMRadioRegion", ArchiveField::Word, nullptr, kWordFmRegion},
    {L"keyFMRadioMagicCode", ArchiveField::Word, nullptr, kWordFmMagic},
    {L"keyFMRadioCurrentFrequency", ArchiveField::Word, nullptr, kWordFmCurrentFrequency},
    {L"keyFMRadioCurrentPreset", ArchiveField::Word, nullptr, kWordFmCurrentPreset},
    {L"keyFMRadioPreset", ArchiveField::Word, nullptr, kWordFmFirstPreset, kFmPresetCount},
    {L"keyFMRadioRDS", ArchiveField::Word, nullptr, kWordFmRds},
    {L"keySpeedDial", ArchiveField::SpeedDial, nullptr, 0, kSpeedDialCount},
};

}  // namespace

// The span views a namespace-scope constant array that lives for the whole program, so callers may
// keep it; its length follows the table, so a new row needs no other change here.
std::span<const ArchiveKey> SettingsArchiveKeys() { return kArchiveKeys; }
