// The firmware catalogue ("Firmware") as the update page reads it, for the
// model of a product from the input and a chosen voice-prompt language.
#include <cstddef>
#include <cstdint>

#include "firmware/firmware_catalogue.h"
#include "fuzz/fuzz_input.h"
#include "model/product_ids.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const int productId = fuzz::ProductId(in);
  const CString language = fuzz::LanguageName(in);
  ParseFirmwareCatalogue(fuzz::Text(in.Rest()), fuzz::ModelFileName(productId),
                         productId == kFourPartVersionProduct, language);
  return 0;
}
