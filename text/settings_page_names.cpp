#include "text/settings_page_names.h"

#include <iterator>

#include "model/product_catalogue.h"
#include "text/radio_page_texts.h"

namespace {

// The name table of each sub-page kind, indexed by kind.
const TextTable* const kSubPageNames[] = {
    nullptr,            // SUBPAGE_NONE
    &g_textBasic,       // SUBPAGE_BASIC
    &g_textSpeedDial,   // SUBPAGE_SPEED_DIAL
    &g_textFmRadio,     // SUBPAGE_SECOND
};
static_assert(std::size(kSubPageNames) == kMaxSubPages + 1);

}  // namespace

CString& GetSettingsPageName(CString& out, int kind, int language) {
  out.Empty();
  if (kind < SUBPAGE_BASIC || kind > SUBPAGE_SECOND) return out;
  if (language < 0 || language >= kUiLanguageCount) return out;
  out = kSubPageNames[kind]->At(language, 0);
  return out;
}
