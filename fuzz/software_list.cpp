// The program's own update list ("Software") as the update check reads it.
#include <cstddef>
#include <cstdint>

#include "app/own_update_check.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in(data, size);
  const ManagerUpdateOffer offer = ParseManagerUpdateList(fuzz::Text(in.Rest()));
  if (OffersManagerUpdate(offer)) EncodeUrlPathSegment(offer.installerName);
  return 0;
}
