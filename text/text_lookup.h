// The texts the settings rule tables name, found by their names: a table's
// choice, a choice word (TextEnable ...) or a help text getter.
#pragma once

#include "model/settings/vocabulary.h"
#include "platform/cstring.h"
#include "text/text_scheme.h"

const TextTable* FindTextTable(const char* name);
// The name is a table and the index one of its choices, or a choice word.
bool TextExists(const TextRef& ref);
// Empty for a name nothing answers to.
CString TextOf(const TextRef& ref, int language);

bool HelpTextExists(const char* getter);
// The firmware is the device's: one help text (Video Mode) words itself by it.
CString HelpTextOf(const char* getter, int language, const FirmwareVersion& firmware = {});
