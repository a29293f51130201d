// The version file on a camera's storage card, through the reader the camera
// routes call.
#include <cstddef>
#include <cstdint>

#include "firmware/camera_drive.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in(data, size);
  const fuzz::ScratchFile file(in.Rest(), "QX4.VER");
  ReadCameraVersionFile(file.Path());
  return 0;
}
