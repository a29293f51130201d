// Per-product rules of the recognition routine's first probes.
#pragma once

// Before the recognition chooses its path, some target products are asked
// for their state (block request, command 18): the state byte (reply byte 3)
// keeps a device on the HID path when it is non-zero for group A and when it
// is zero for group B; a failed request sends both to the persistent-store
// path. Other products are not asked.
enum class StateQuery {
  None,
  StayOnHidWhenNonZero,  // group A
  StayOnHidWhenZero,     // group B
};

StateQuery StateQueryFor(int productId);
