// The archived-firmware catalogue ("Revisions") as the restore panel reads
// it: the text up to its first NUL, a product from the input, and an
// archived record whose version the input gives.
#include <cstddef>
#include <cstdint>

#include "firmware/revisions_catalogue.h"
#include "fuzz/fuzz_input.h"
#include "model/product_ids.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const int productId = fuzz::ProductId(in);
  const CString language = fuzz::LanguageName(in);
  CDeviceSettings archived;
  archived.m_firmware = FirmwareVersion{in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte()};
  const std::string_view bytes = in.Rest();
  CFirmwareJobContext job;
  ScanRevisionsCatalogue(fuzz::Text(bytes.substr(0, bytes.find('\0'))), fuzz::ModelFileName(productId),
                         productId == kFourPartVersionProduct, archived, language, job);
  return 0;
}
