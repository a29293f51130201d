// Writing the speed-dial page's three numbers to the recognised device over
// the product's route (model/speed_dial_routes.h): word blocks, command
// reports carrying the number as text, or the persistent store's keys. The
// routes reach the device as the FM write does; every write is checked, and
// the first refused one ends the save as a failure.
#pragma once

#include "device/settings_write_channels.h"
#include "model/device_settings.h"
#include "platform/types.h"

bool WriteSpeedDialNumbers(const SettingsWriteTarget& target, const CDeviceSettings& recorded,
                           const CDeviceSettings& working);

// A number as a word block carries it (one character a word, 20 words, the
// rest zero); returns the word count: the characters used, or emptyCount
// for an empty number.
int SpeedDialWords(const CString& number, int emptyCount, WORD words[kDeviceTextWords]);
// The command report of a number: {1, 0, 4, block, the number as 8-bit text
// and its terminating zero}, the rest zero (62 bytes). The sending function
// sets byte 1.
void BuildSpeedDialReport(BYTE block, const CString& number, BYTE* report);
