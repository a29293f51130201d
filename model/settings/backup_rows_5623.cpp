// The settings list of the second chain's groups 0x5623 to 0x5410.
#include "model/settings/backup_rows.h"

std::span<const BackupGroup> BackupRows5623() { return {}; }
