// The settings list of the first chain's groups 0x3110 to 0x3112.
#include "model/settings/backup_rows.h"

std::span<const BackupGroup> BackupRows3110() { return {}; }
