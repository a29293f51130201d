// Where DEVICE SETTING's SAVE writes a product's settings: over HID (the
// products whose settings live in configuration blocks behind the vendor HID
// interface) or into the persistent store; and which store keys it writes
// (each only when its value changed).
#pragma once

#include "model/device_settings.h"

bool IsHidSaveProduct(int productId);

// The product whose store holds the radio's gain and the audio channel's
// time-out.
constexpr int kGainTimeoutProduct = 0x5210;

// Key 239 (EDR) is written for every product of the store route.
struct PsSaveKeys {
  bool voxKeys = false;         // 664 intercom VOX, 665 phone VOX
  bool featureWord = false;     // 654 the feature word and a zero word
  bool gainAndTimeout = false;  // 684 gain, 682 time-out in milliseconds
};
// device: the recognised record (its firmware decides for some products).
PsSaveKeys PsSaveKeysOf(int productId, const CDeviceSettings& device);
