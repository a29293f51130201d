// The help texts of the settings grid: for each getter, the texts that fill
// its placeholders (in order) and its box's usual height.
#pragma once

#include <array>
#include <span>

#include "model/settings/vocabulary.h"

// A fill that stands for the product's display name.
constexpr const char* kModelNameFill = "model name";

struct HelpCatalogueEntry {
  const char* getter;
  TextRef fills[2];  // unused ones have an empty name
  int usualHeight;
};

std::span<const HelpCatalogueEntry> HelpCatalogue();
const HelpCatalogueEntry* FindHelpCatalogueEntry(const char* getter);
