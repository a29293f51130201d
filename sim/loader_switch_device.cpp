/*
 * Simulates a two-part product: a main USB device whose block-channel vendor collection is
 * answered by DevicePersonality, and a separate loader USB device whose personality depends on the
 * configured loader channel. Both personalities share one State through a shared_ptr, which holds
 * the params, the main device's image receiver, the short-report loader's receiver and, for the
 * report channel, the command-family personality. The main personality holds the loader only
 * weakly and drives it through the bus: command 15 plugs it, and a finished image unplugs it. The
 * accessors read what the receivers took while holding the simulator lock.
 */
#include "sim/loader_switch_device.h"


#include "sim/command_family_device.h"
#include "sim/sim_lock.h"
#include "sim/vendor_blocks.h"

namespace sim {

namespace {

constexpr BYTE kSwitchQuery = 18;
constexpr BYTE kSwitch = 15;
constexpr BYTE kMainStart = 16;
// A block read is answered only for this block, with kVersionDataBytes bytes of reply data.
constexpr BYTE kVersionBlock = 62;
constexpr std::size_t kVersionDataBytes = 14;
// Only the short-report loader answers this command, before its image commands are tried.
constexpr BYTE kLoaderHello = 0;

}  // namespace

// reportLoader is set only when the loader uses the report channel; otherwise shortLoader collects
// the loader's images.
struct LoaderSwitchDevice::State {
  LoaderSwitchDeviceParams params;
  ImageReceiver receiver;
  ImageReceiver shortLoader;
  std::shared_ptr<CommandFamilyPersonality> reportLoader;
};

namespace {

class DevicePersonality final : public Personality {
 public:
  DevicePersonality(std::shared_ptr<LoaderSwitchDevice::State> state, std::weak_ptr<UsbDevice> loader)
      : m_state(std::move(state)), m_loader(std::move(loader)) {}

  Reply Answer(const Request& request, DeviceControl& control) override {
    const LoaderSwitchDeviceParams& params = m_state->params;
    // The loader may already be gone; a null pointer here skips every plug and unplug below.
    const std::shared_ptr<UsbDevice> loader = m_loader.lock();
    bool finished = false;
    // The receiver sees every request first, so a command it claims never reaches the switch
    // below.
    if (auto reply = m_state->receiver.Answer(request, &finished)) {
      if (finished) {
        // The restart is only scheduled, so this reply is read before the device leaves the bus.
        control.bus.Reenumerate(control.device, {params.restartLeaveMs, params.restartReturnMs, std::nullopt});
        if (loader && loader->Attached()) control.bus.Unplug(loader);
      }
      return *reply;
    }
    switch (request.command) {
      case kSwitchQuery: return Reply::Done({params.switchState});
      case kSwitch:
        // The loader is plugged only when it exists, is meant to appear and is not already
        // attached, so repeated switch commands plug it once.
        if (loader && params.loaderAppears && !loader->Attached()) control.bus.Plug(loader, params.loaderAppearsMs);
        // No later Plug is scheduled here, so the device stays off the bus.
        if (params.leavesOnSwitch) control.bus.Unplug(control.device, params.restartLeaveMs);
        return Reply::Done();
      case kMainStart: return Reply::Done();
      case kBlockReadCommand: {
        // At(2) is the first parameter byte of a block report; any other block is refused.
        if (request.At(2) != kVersionBlock) return Reply::Refused();
        std::vector<BYTE> data(kVersionDataBytes, 0);
        // With installedVersionCode 42 the data is 13 zeros followed by 42.
        data.back() = params.installedVersionCode;
        return Reply::Done(std::move(data));
      }
      default: return Reply::Refused();
    }
  }

 private:
  std::shared_ptr<LoaderSwitchDevice::State> m_state;
  std::weak_ptr<UsbDevice> m_loader;
};

// The loader on 65-byte reports: a hello, then an image; its finish restarts it.
class ShortReportLoaderPersonality final : public Personality {
 public:
  explicit ShortReportLoaderPersonality(std::shared_ptr<LoaderSwitchDevice::State> state) : m_state(std::move(state)) {}

  Reply Answer(const Request& request, DeviceControl& control) override {
    // The hello is checked before the receiver, so command 0 never reaches the receiver.
    if (request.command == kLoaderHello) return Reply::Done();
    bool finished = false;
    if (auto reply = m_state->shortLoader.Answer(request, &finished)) {
      if (finished) {
        const LoaderSwitchDeviceParams& params = m_state->params;
        // The loader restarts under its own timings, not the main device's.
        control.bus.Reenumerate(control.device,
                                {params.loaderRestartLeaveMs, params.loaderRestartReturnMs, std::nullopt});
      }
      return *reply;
    }
    return Reply::Refused();
  }

 private:
  std::shared_ptr<LoaderSwitchDevice::State> m_state;
};

}  // namespace

LoaderSwitchDevice::LoaderSwitchDevice(const LoaderSwitchDeviceParams& params)
    : m_state(std::make_shared<State>()), m_device(std::make_shared<UsbDevice>(kMakerVendorId, params.productId)) {
  // State is filled before either personality is made, so both see the same params.
  m_state->params = params;
  if (params.loaderChannel == LoaderChannel::Report) {
    CommandFamilyParams loader;
    loader.productId = params.loaderProductId;
    loader.restartLeaveMs = params.loaderRestartLeaveMs;
    loader.restartReturnMs = params.loaderRestartReturnMs;
    loader.swappedCrcBlock = params.swappedCrcBlock;
    m_state->reportLoader = std::make_shared<CommandFamilyPersonality>(loader);
    m_loader = MakeFamilyDevice(m_state->reportLoader);
  } else {
    m_loader = MakeVendorDevice(params.loaderProductId, Channel::ShortBlock,
                                std::make_shared<ShortReportLoaderPersonality>(m_state), false);
  }
  m_device->AddHid(HidFunctionConfig::Vendor(Channel::Block), std::make_shared<DevicePersonality>(m_state, m_loader));
}

std::vector<ReceivedImage> LoaderSwitchDevice::Images() const {
  // The lock is taken because Answer changes the receiver under the same simulator lock.
  Guard guard;
  return m_state->receiver.Images();
}

int LoaderSwitchDevice::Finishes() const {
  Guard guard;
  return m_state->receiver.Finishes();
}

std::vector<std::vector<BYTE>> LoaderSwitchDevice::LoaderImages() const {
  // The report loader keeps its own images and lock; otherwise only the data bytes of each
  // received image are copied out.
  if (m_state->reportLoader) return m_state->reportLoader->Images();
  Guard guard;
  std::vector<std::vector<BYTE>> images;
  for (const ReceivedImage& image : m_state->shortLoader.Images()) images.push_back(image.data);
  return images;
}

}  // namespace sim
