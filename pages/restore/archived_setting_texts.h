// The restore panel's row texts in the interface language: an archived
// setting's label and value, and the FM block's region and presets.
#pragma once

#include "model/archived_setting_rows.h"
#include "platform/cstring.h"

CString ArchivedRowLabel(const ArchivedRow& row, int language);
// Enabled or Disabled, Low/Medium/High, "30 seconds", or "-" for a setting
// the archive did not hold.
CString ArchivedRowValue(const ArchivedRow& row, int language);

// The radio region's name; empty for a number outside the six regions, "-"
// when the archive held none.
CString RadioRegionText(const CDeviceSettings& archived, const ArchivePresence& presence, int language);
// Preset n (1 to 10) as its static shows it: odd presets stand in the label
// column, indented by 25 spaces; "Empty" for a stored 0.
CString FmPresetText(int n, const CDeviceSettings& archived, const ArchivePresence& presence, int language);
// RDS AF: Enabled, Disabled or "-".
CString RdsText(const CDeviceSettings& archived, const ArchivePresence& presence, int language);
