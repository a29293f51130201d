/*
 * Simulates a helmet that, on its loader command, re-enumerates as its DFU loader, and after a
 * manifest comes back under its own product id. The constructor builds one shared State that both
 * the vendor HID personality and the manifest callback hold. That sharing lets a manifest change
 * the version that later version commands and Version() report.
 */
#include "sim/dfu_loader_helmet.h"

#include "sim/dfu_function.h"
#include "sim/sim_lock.h"
#include "sim/vendor_blocks.h"

namespace sim {

struct DfuLoaderHelmet::State {
  DfuLoaderHelmetParams params;
  // The current version, seeded from params.version and replaced by params.versionAfterUpdate when
  // a manifest runs.
  std::array<BYTE, 4> version;
};

namespace {

constexpr BYTE kLoaderCommand = 14;

class DfuLoaderHelmetPersonality final : public Personality {
 public:
  explicit DfuLoaderHelmetPersonality(std::shared_ptr<DfuLoaderHelmet::State> state) : m_state(std::move(state)) {}

  Reply Answer(const Request& request, DeviceControl& control) override {
    const DfuLoaderHelmetParams& params = m_state->params;
    switch (request.command) {
      case kVersionCommand: return Reply::Done({m_state->version.begin(), m_state->version.end()});
      case kLoaderCommand:
        if (params.switches) {
          // Reenumerate gets the delay before leaving, the time until return and the loader's
          // product id; with switches false the command still succeeds but the device stays on the
          // bus.
          control.bus.Reenumerate(control.device, {params.leaveMs, params.returnMs, params.loaderProductId});
        }
        return Reply::Done();
      default: return Reply::Refused();
    }
  }

 private:
  std::shared_ptr<DfuLoaderHelmet::State> m_state;
};

}  // namespace

DfuLoaderHelmet::DfuLoaderHelmet(const DfuLoaderHelmetParams& params)
    : m_state(std::make_shared<State>(State{params, params.version})),
      m_device(std::make_shared<UsbDevice>(kMakerVendorId, params.productId)) {
  m_device->AddHid(HidFunctionConfig::Vendor(Channel::Block), std::make_shared<DfuLoaderHelmetPersonality>(m_state));
  DfuFunction& dfu = m_device->EnableDfu();
  dfu.ReturnAfterManifestAs(params.productId);
  dfu.OnManifest([state = m_state](UsbDevice&, const std::vector<BYTE>&) {
    if (state->params.versionAfterUpdate) state->version = *state->params.versionAfterUpdate;
  });
}

std::array<BYTE, 4> DfuLoaderHelmet::Version() const {
  // Reads the shared version under the simulator's Guard and returns a copy.
  Guard guard;
  return m_state->version;
}

}  // namespace sim
