// The settings list of the first chain's groups 0x5580 to 0x3540.
#include "model/settings/backup_rows.h"

std::span<const BackupGroup> BackupRows5580() { return {}; }
