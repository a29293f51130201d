// The settings list of the first chain's groups 0x6112 to 0x5510.
#include "model/settings/backup_rows.h"

std::span<const BackupGroup> BackupRows6112() { return {}; }
