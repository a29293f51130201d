// The settings list of the second chain's groups 0x6806 to 0x5710.
#include "model/settings/backup_rows.h"

std::span<const BackupGroup> BackupRows6806() { return {}; }
