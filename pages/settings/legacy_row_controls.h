// The controls of the DEVICE SETTING page's fixed rows: which label, help
// button, Enable/Disable pair and other value controls make up each row,
// the row's caption, and what each help button shows.
#pragma once

#include <array>
#include <span>

#include "model/legacy_layouts.h"
#include "platform/cstring.h"
#include "platform/types.h"

struct LegacyRowControls {
  LegacyRow row;
  int label;  // a static (the EDR note is a row of its own)
  CString (*caption)(int language);
  int help;    // 0: none
  int enable;  // 0: no pair
  int disable;
  std::array<int, 3> values;  // other value controls; 0 where there are fewer
};
std::span<const LegacyRowControls> LegacyRowControlTable();
const LegacyRowControls& ControlsOf(LegacyRow row);

// The restart note row, shown with every product's rows, and its button.
constexpr int kRestartNoteControls[] = {1069, 1075};

// The Low, Medium and High buttons of the gain row, and the gain each stores.
struct GainButton {
  int id;
  int gain;
};
constexpr GainButton kGainButtons[] = {{1062, 12}, {1063, 15}, {1064, 17}};

// What a help button of the fixed rows shows: its text (the product's model
// name may go into it) and the box's size in pixels.
struct LegacyHelp {
  int button;
  CString (*text)(int language, const CString& modelName);
  SIZE size;
  SIZE japaneseSize;
  bool offersEmail;  // a second button, SEND Email, opens the support address
};
const LegacyHelp* FindLegacyHelp(int button);
