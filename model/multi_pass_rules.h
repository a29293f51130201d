// The product groups of the multi-pass route: who asks the user to hold
// controls, who takes a second image, whose status after a restart is asked
// through busy replies, and which container another product may take.
#pragma once

#include <cstdint>

// The products that wait for one control held before the main image and two
// after it (the job watch shows the prompts).
bool AsksToHoldControls(int productId);
// The product whose container carries a second image, written unless the
// device already holds it.
bool TakesSecondImage(int productId);
// The products whose status after a restart is asked through busy replies:
// those with a pre-update image and the second-image product.
bool AsksStatusThroughBusyReplies(int productId);
// True when a device takes a container made for this product id: its own,
// or the one product another shares.
bool AcceptsContainerOf(int deviceProductId, std::uint32_t containerProductId);
