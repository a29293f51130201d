// The settings archive the restore panel reads back, through the file
// reader the panel calls.
#include <cstddef>
#include <cstdint>

#include "firmware/settings_archive_reader.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in(data, size);
  const fuzz::ScratchFile file(in.Rest(), "archive");
  CDeviceSettings record;
  ReadSettingsArchiveFile(file.Path(), record);
  return 0;
}
