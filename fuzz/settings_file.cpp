// The settings file beside the program: its bytes decoded as the reader
// decodes them, read over the start-up values, then written and read again
// as the program does on its next start.
#include <cstddef>
#include <cstdint>

#include "app/updater_dlg.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in(data, size);
  const CUpdaterDlg::StoredSettings read = CUpdaterDlg::ParseSettingsText(fuzz::Text(in.Rest()), {});
  CUpdaterDlg::ParseSettingsText(CUpdaterDlg::ComposeSettingsText(read), {});
  return 0;
}
