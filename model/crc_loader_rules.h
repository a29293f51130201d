// The products of the CRC loader route: which container entry is the
// loader's image, how many main images follow it, and whether the
// voice-prompt language is also written into configuration block 4.
#pragma once

enum class BlockLanguage {
  None,
  Always,
  FromVersion2_1,  // when the device reports major 2 or more and minor 1 or more
};

struct CrcLoaderRule {
  int loaderImage;
  int mainImages;
  BlockLanguage blockLanguage;
};

// The rule of a product of the route; null for any other.
const CrcLoaderRule* CrcLoaderRuleOf(int productId);
