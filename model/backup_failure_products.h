// Products whose firmware route goes on by itself once the user has seen the
// failed-settings-backup message: for them the message box only clears the
// wizard's pending flag, for every other product it restarts the update.
#pragma once

// True for a product whose route worker continues on its own after the
// failed-backup flag is cleared.
bool ContinuesAfterFailedBackup(int productId);
