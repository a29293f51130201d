// The widths of the settings grid's three columns: the help buttons', the
// setting names' and the values'.
#pragma once

// What the longest name and the widest value cell need, in pixels.
struct GridColumnNeeds {
  int name = 0;
  int value = 0;
};

struct GridColumnWidths {
  int help;
  int name;
  int value;
};

// The columns within a grid this wide: the help column keeps its width, the
// name and value columns take their usual widths or what their texts need,
// whichever is more, and what is left stays at the right. Where that is too
// wide, the usual widths give way first (the value column's, then the
// names'), and only then the names' own need.
GridColumnWidths FitGridColumns(int width, const GridColumnNeeds& needs);
