// How the speed-dial page's SAVE reaches a product: the route, the version
// the device must still report, the first of the three blocks (numbers 1, 2
// and 3 go to it and the next two) and how an empty number travels. One row
// per product group; every other product is written through its persistent
// store.
#pragma once

#include "model/unit_version_check.h"
#include "platform/cstring.h"
#include "platform/types.h"

enum class SpeedDialRoute {
  SecondUnit,       // word blocks after both units' versions
  WordBlocks,       // word blocks on the product's interface
  TimedReports,     // text in command reports, each with a 10 s time-out
  CommandReports,   // text in command reports
  PersistentStore,  // keys 0x2280 to 0x2282 through the DFU engine
};

struct SpeedDialRule {
  SpeedDialRoute route;
  UnitVersionCheck versions;
  BYTE firstBlock;
  int emptyCount;    // the word count an empty number is sent with
  bool statusFirst;  // a status request must answer 0 first
};

const SpeedDialRule& SpeedDialRuleOf(int productId);

// The characters a number may hold, and how many.
constexpr const wchar_t* kSpeedDialCharacters = L"0123456789#*+";
constexpr int kSpeedDialLength = 20;
// The text with every character outside kSpeedDialCharacters dropped.
CString FilterSpeedDialNumber(const CString& text);
