// The demonstration's firmware server: newer firmware for every headset but
// the FM radio one, and the versions an earlier update replaced, kept for
// FIRMWARE RESTORE. A headset takes its version from the image written to
// it, as a real one does, so writing the same version again leaves it as it
// was.
#pragma once

#include <array>

#include "platform/types.h"

namespace sim {
class FirmwareServer;
}

// The block channel's headset (0x6042) before and after its update.
inline constexpr std::array<BYTE, 5> kKelvoVersion{1, 6, 0, 12, 0};
inline constexpr std::array<BYTE, 5> kKelvoVersionAfterUpdate{1, 7, 0, 3, 0};
// The persistent-store headset (0x4D10) before and after its update, as
// version codes: v4.2 and v4.3.
inline constexpr int kHelmetCode = 42;
inline constexpr int kHelmetCodeAfterUpdate = 43;

// The server's catalogues and images, and the block channel's image in IMG
// beside the program for Browse on FIRMWARE UPDATE. With slowCatalogueSeconds
// above 0 the firmware catalogue takes that long to arrive.
void OfferDemoFirmware(sim::FirmwareServer& server, int slowCatalogueSeconds = 0);
