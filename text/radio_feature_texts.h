// Names of a group of audio and intercom settings, as the settings grid, the
// fixed layout of the device setting page and the backup settings list show
// them. One text per interface language (n = 1), read as table[language].
// This header also brings in the radio page and camera tables and lists the
// whole group for checks that run over every table.
#pragma once

#include <vector>

#include "text/radio_camera_texts.h"
#include "text/radio_page_texts.h"
#include "text/text_scheme.h"

extern const TextTable g_textMotionSensorSensitivity;
extern const TextTable g_textAudioMix;       // trade-marked: one text in every language
extern const TextTable g_textAudioMixPlain;
extern const TextTable g_textBackgroundAudioSensitivity;
extern const TextTable g_textMeshVoxSensitivity;
extern const TextTable g_textMicSensitivity;
extern const TextTable g_textVoxSensitivity;
extern const TextTable g_textFmRadioSetting;  // the FM Radio feature switch
extern const TextTable g_textSmartphoneConnection;
extern const TextTable g_textAdvancedFeatures;
extern const TextTable g_textNavigationAppSupport;
extern const TextTable g_textHdIntercom;
extern const TextTable g_textEightWayIntercom;

// Every table of the radio page, feature and camera group, each with one
// choice.
std::vector<NamedTextTable> RadioFeatureTextTables();
