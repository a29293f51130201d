// The server's catalogue "Firmware": which firmware is the latest for each
// model, in which voice-prompt editions, and where the image files lie.
//
// One entry a line (LF; an empty line is skipped), split at its first three
// colons into trimmed fields (a colon right at the start of what is left is
// no separator):
//   model:version:path           one image for every language
//   model:version:language:path  one edition of the model's latest firmware
//   model:number                 the secondary number of the entry before
// The version is "v" and major.minor (type.number.major.minor for the
// camera). The first block of the model's entries counts; the parse stops at
// the first line after it that belongs elsewhere.
#pragma once

#include <vector>

#include "platform/cstring.h"

struct CatalogueEdition {
  CString path;
  CString language;  // English name
};

struct CatalogueOffer {
  int major = 0;
  int minor = 0;
  int type = 0;
  int number = 0;
  CString serverPath;  // of the one image, or of the selected edition
  std::vector<CatalogueEdition> editions;  // one per language, in catalogue order
  int selected = -1;                       // the edition chosen, -1 without editions
};

// model: the device's file-form model name (an empty one matches nothing);
// fourPart: the version has four parts; firmwareLanguage: the voice-prompt
// language chosen last, whose edition is selected when the catalogue has it.
CatalogueOffer ParseFirmwareCatalogue(const CString& text, const CString& model, bool fourPart,
                                      const CString& firmwareLanguage);
