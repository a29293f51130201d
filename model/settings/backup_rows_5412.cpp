// The settings list of the second and third chains' groups 0x5412 to 0x6024.
#include "model/settings/backup_rows.h"

std::span<const BackupGroup> BackupRows5412() { return {}; }
