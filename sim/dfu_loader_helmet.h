// The helmets that switch into a DFU loader of their own before an update
// (0x6020, 0x6022 and 0x6024, with the loaders 0x6021, 0x6023 and 0x6025).
// The helmet's vendor collection on the block channel answers:
//   command 1, version: data {major, minor, type, number};
//   command 14, loader: no data; the device leaves the bus leaveMs later and
//     is back returnMs after that as its loader (never, when it does not
//     switch);
//   anything else is refused (status 2).
// The loader is the same device under the loader's product id: it takes the
// DFU engine's activities (sim/dfu_function.h); its manifest gives the
// helmet its version after the update and brings it back under its own
// product id. The loader shows the helmet's collection too; the host never
// opens it under the loader's id.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "sim/usb_bus.h"

namespace sim {

struct DfuLoaderHelmetParams {
  WORD productId = 0x6020;
  WORD loaderProductId = 0x6021;
  std::array<BYTE, 4> version{4, 2, 0, 0};  // major, minor, type, number
  // The version a written image leaves (none: the version stays).
  std::optional<std::array<BYTE, 4>> versionAfterUpdate = std::nullopt;
  bool switches = true;
  DWORD leaveMs = 300;
  DWORD returnMs = 2000;
};

class DfuLoaderHelmet {
 public:
  explicit DfuLoaderHelmet(const DfuLoaderHelmetParams& params = {});

  const std::shared_ptr<UsbDevice>& Device() const { return m_device; }
  std::array<BYTE, 4> Version() const;

  struct State;

 private:
  std::shared_ptr<State> m_state;
  std::shared_ptr<UsbDevice> m_device;
};

}  // namespace sim
