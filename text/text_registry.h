// Every translated text of the program, module by module, for the checks
// every text must pass in every interface language (tests and reviews).
#pragma once

#include <string>
#include <vector>

#include "text/text_scheme.h"

// One text in the thirteen interface languages, English first.
struct RegisteredText {
  std::string name;  // a table's choice n is "name[n]"
  Translations text;
};

struct TextModule {
  const char* name;
  std::vector<RegisteredText> texts;
  // False where a language may fill a placeholder with its own words (some
  // help texts name a setting in the text where English leaves it open).
  bool placeholdersAsInEnglish = true;
};

std::vector<TextModule> TextModules();
