// The products whose older firmware must take an intermediate image before
// the new one: below which firmware, and the image's file on the server for
// each of its two voice-prompt editions.
#pragma once

struct PreUpdateImage {
  int productId;
  int belowMajor;  // needed while the device's firmware is older than this
  int belowMinor;
  const wchar_t* firstEdition;   // "lp1": voice-prompt editions 0 to 9
  const wchar_t* secondEdition;  // "lp2": editions from 10 on
};

// The row of a product, or null when it never needs one.
const PreUpdateImage* FindPreUpdateImage(int productId);

// The edition index from which the second image serves.
constexpr int kSecondPreUpdateEdition = 10;
