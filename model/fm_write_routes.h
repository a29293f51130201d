// How the FM presets page's SAVE reaches a product: the route, the version
// the device must still report, the block's marker and what follows the
// write. One row per product group; the products of all rows are the
// products that have the page.
#pragma once

#include <vector>

#include "model/unit_version_check.h"
#include "platform/types.h"

class CDeviceSettings;

enum class FmWriteRoute {
  SecondUnit,       // block 21 to the second unit's interface
  Block21,          // block 21 to the product's interface
  CommandReport,    // block 8 in a command report
  Block44,          // block 0x44 after a status request
  SixPresets,       // block 21 with six presets, then a commit
  PersistentStore,  // key 671 through the DFU engine
};

struct FmWriteRule {
  FmWriteRoute route;
  UnitVersionCheck versions;
  WORD marker;          // word 0 of the block
  bool commit;          // a commit request follows the write
  bool statusFirst;     // a status request must answer 0 first
  bool writesStoreKey;  // the store route writes key 671 (else nothing)
};

// The product's rule; null for a product without the FM presets page.
const FmWriteRule* FmWriteRuleOf(int productId);

constexpr WORD kFmMarker = 0x56E9;         // the block as the factory left it
constexpr WORD kWrittenFmMarker = 0x66E9;  // the block as the program wrote it
constexpr int kFmBlockWordCount = 15;

// The FM block as it travels: marker, w43, w44, the presets (w45 on), w55,
// w41, each the low 16 bits of the record's word.
std::vector<WORD> FmBlockWords(const CDeviceSettings& settings, WORD marker, int presets);
// The record word that word i of a block with that many presets comes from
// and goes back to (word 0, the marker, to w42).
int FmBlockRecordWord(int i, int presets);
// A block read back from a device into the record.
void ApplyFmBlockWords(const WORD* words, int count, int presets, CDeviceSettings& settings);
