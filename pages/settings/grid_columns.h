// The widths of a settings row's three columns: the help buttons', the
// setting names' and the values', in the settings grid and in the fixed
// rows of the older products.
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

// The columns within a row this wide: the help column keeps its width, the
// name and value columns take their usual widths or what their texts need,
// whichever is more, and what is left stays at the right. Where that is too
// wide, the usual widths give way first (the value column's, then the
// names'), and only then the names' own need.
GridColumnWidths FitColumns(int width, const GridColumnWidths& usual, const GridColumnNeeds& needs);

// The settings grid's columns: 30, 310 and 170 pixels as usual.
GridColumnWidths FitGridColumns(int width, const GridColumnNeeds& needs);
