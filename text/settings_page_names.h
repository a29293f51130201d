// The names of the settings sub-pages, as their tab buttons show them.
#pragma once

#include "platform/cstring.h"

// out = the name of a sub-page kind (SUBPAGE_BASIC to SUBPAGE_SECOND) in an
// interface language (0..12); empty for any other kind or language.
CString& GetSettingsPageName(CString& out, int kind, int language);
