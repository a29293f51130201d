// Per-product rules of the USB DFU path of a firmware job.
#pragma once

// Products whose persistent-store settings are cleared before an update
// (VOX keys, and the version key at firmware 3.2).
bool HasDfuUpdateFixUps(int productId);

// A DFU image may name this product instead of the recorded one; 0 when
// there is none.
int AlternativeImageProduct(int recordedProductId);
// Products whose image names the target product instead of the recorded one.
bool ImageNamesTargetProduct(int recordedProductId);
// Products that also take an image named for 0x5060.
bool TakesBatchImage(int recordedProductId);

// Products that switch to a loader before the DFU path, and the loader's USB
// id (0 for any other product or id).
bool IsLoaderSwitchProduct(int productId);
int LoaderUsbIdOf(int usbStatus);

// Products without the pop-up that asks to hold a button during a DFU job.
bool ShowsNoDfuPopup(int productId);

// The product of two DFU devices.
