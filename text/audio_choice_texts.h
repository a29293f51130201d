// Choice words of the audio settings: the level words, the FM radio regions,
// the speaker accessories and the equalizer presets, and the lists that the
// settings grid builds from them.
#pragma once

#include <array>
#include <span>

#include "platform/cstring.h"
#include "text/text_scheme.h"

// "Low", "Medium", "High" (3 choices).
extern const TextTable g_textLowMediumHigh;
// FM radio regions by region number 0..5: "Worldwide" … "Japan" (6 choices).
extern const TextTable g_textRadioRegions;

// Speaker accessories (1 choice each).
extern const TextTable g_textBasicSpeakers;
extern const TextTable g_textZoltaHdSpeakers;
extern const TextTable g_textPartnerSpeakers;
extern const TextTable g_textPartnerSpeakersA;
extern const TextTable g_textPartnerSpeakersB;
extern const TextTable g_textPartnerSpeakersC;
extern const TextTable g_textMotorcycleAudioSpeakers;

// Equalizer presets of the standard list (1 choice each).
extern const TextTable g_textOff;
extern const TextTable g_textEqBalance;
extern const TextTable g_textEqBassBoost;
extern const TextTable g_textEqMidBoost;
extern const TextTable g_textEqTrebleBoost;
// Equalizer presets of the music list (1 choice each). The last two read as
// the standard list's boosts in English but carry their own translations.
extern const TextTable g_textEqMusicBalance;
extern const TextTable g_textEqMusicEnhanced;
extern const TextTable g_textEqVoice;
extern const TextTable g_textEqBassBoostB;
extern const TextTable g_textEqTrebleBoostB;

// A combo box's options, one single-text table per option, in list order.
using TextChoiceList = std::span<const TextTable* const>;

// The speaker-accessory lists, choice 0 first.
// Basic, motorcycle partner: the speaker accessory of word 4, bits 10..11.
extern const std::array<const TextTable*, 2> kSpeakersBasicMotorcycle;
// Basic, motorcycle partner, Zolta HD: the accessory of word 3, bits 14..15.
extern const std::array<const TextTable*, 3> kSpeakersBasicMotorcycleZolta;
// Zolta HD, partner brand: speaker codes 8 and 9.
extern const std::array<const TextTable*, 2> kSpeakersZoltaPartner;
// The partner brand's three models: speaker codes 8, 9 and 10.
extern const std::array<const TextTable*, 3> kSpeakersPartnerModels;

// The two equalizer lists of five presets each; the music list has no "Off".
constexpr int kEqualizerChoiceCount = 5;
extern const std::array<const TextTable*, kEqualizerChoiceCount> kEqualizerStandardList;
extern const std::array<const TextTable*, kEqualizerChoiceCount> kEqualizerMusicList;

// The options of a list in a language, joined with line feeds as the
// settings grid's combo cells take them.
CString JoinedChoices(TextChoiceList list, int language);
// A stored equalizer choice shown through a list: a choice outside the list
// (a value read from a device or an archive) shows the list's choice 0.
CString EqualizerChoiceText(TextChoiceList list, int choice, int language);
