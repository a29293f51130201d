// Recognition over the DFU engine: the walk over the engine's devices that
// finds the maker's device, reads its identity, address, name, version and
// settings from its persistent store, fixes batches, writes an archived
// record back after a restore, gives an unconfigured device its USB identity,
// and checks the counts of attached devices. UI-free: the recognition page
// passes the wizard's state in and shows the result.
#pragma once

#include "model/device_settings.h"

// The wizard's state the walk reads and writes.
struct PsRecognitionState {
  int& productId;    // the target product; 0 lets the walk take the first device's
  int& usbStatus;    // the recognised device's USB product id (bit 15: boot form)
  BOOL& recognized;
  CDeviceSettings& record;
  // The settings sub-page list, filled for the recorded device.
  int& subPageCount;
  int* subPageKinds;
  int& subPageIndex;
  int& deviceState;
};

struct PsRecognitionOutcome {
  int result;               // a RecognitionResult
  bool restoreWriteFailed;  // an archived record was given and not every key took it
};

// The walk. target is the archived record to write back after a restore, or
// null. The engine is released before it returns.
PsRecognitionOutcome RecognizeOverDfuEngine(PsRecognitionState& state, const CDeviceSettings* target);

// The name of the marker file the 0x3020 camera keeps on its removable drive.
constexpr const wchar_t* kCameraMarkerFile = L"lumak.bin";

// The root ("E:\\") of the first removable drive holding the camera's marker
// file in its root: the camera's storage card. Empty when none is attached.
CString CameraCardRoot();
