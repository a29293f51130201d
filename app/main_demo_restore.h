// The demonstration's --restore: the wizard keeps its FIRMWARE RESTORE page
// buttons hidden, so the demonstration enters that page itself once the
// simulated device is recognised.
#pragma once

// Writes the settings archive an earlier update of the product would have
// left, holding firmware major.minor.
void WriteDemoSettingsArchive(int productId, int major, int minor);

// Watches the wizard from a thread of its own and clicks its (hidden)
// FIRMWARE RESTORE page button once the button is enabled, that is once a
// device is recognised and the wizard idle; gives up after two minutes.
void OpenRestorePageWhenReady();
