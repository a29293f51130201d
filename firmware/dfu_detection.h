// The DFU devices around a firmware job, through the DFU engine's
// persistent store: the device that must be the recognised one, the name a
// DFU image carries, and the address batch of 0x5060. UI-free: the update
// page passes the device record and the target product in.
#pragma once

#include "device/ps_store.h"
#include "model/device_settings.h"
#include "platform/cstring.h"

enum class DfuIdentity { Pass, ProductMismatch, VersionMismatch };

// Every DFU device attached (but those without an identity, 0xFFFF) must be
// the recorded product with the recorded firmware; on the way, the products
// with settings fix-ups get them written.
DfuIdentity CheckDfuIdentity(const CDeviceSettings& record, int productId);

// The version a device's store gives for the update page: key 676, key 659
// for the products that have it, else the product's table version. type and
// number carry over from the device before in the same walk when the keys
// give none.
FirmwareVersion ReadDfuFirmwareVersion(PsStore& store, int psProductId, FirmwareVersion carried);

// The LAP text of the first DFU device attached, empty when it cannot be read.
CString ReadFirstDfuDeviceLap();

// True when the DFU image at path is made for the recorded device: the text
// at offset 16 of its first 1648 bytes names the model and product ("%s#%04X"),
// or an alternative the product accepts. For 0x5060 a device of the address
// batch that became 0x5011 is given that identity on the way.
bool DfuImageNamesDevice(const CString& path, const CDeviceSettings& record, int productId);

// The identification text of a DFU image for a model and product id.
CString DfuImageIdentification(int modelProductId, int productId);

// The smallest DFU image the check reads.
constexpr int kDfuImageHeadBytes = 1648;
constexpr int kDfuImageNameOffset = 16;
