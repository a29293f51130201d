// The settings list of the first chain's groups 0x3114 to 0x6804.
#include "model/settings/backup_rows.h"

std::span<const BackupGroup> BackupRows3114() { return {}; }
