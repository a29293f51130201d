/*
 * Simulates a camera that takes firmware in three ways: as a card drive shown in drive mode,
 * through an image receiver, and through a separate loader device it plugs onto the bus on
 * request. Both personalities share one State, so the camera and its loader see the same
 * parameters, card and counters. The camera holds the loader only weakly. The constructor writes
 * the version file and ejects the card; the accessors copy State's records under the simulator
 * lock.
 */
#include "sim/camera_device.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/clock.h"
#include "sim/ps_devices.h"
#include "sim/report_loader.h"
#include "sim/sim_lock.h"
#include "sim/vendor_blocks.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

constexpr WORD kLoaderProductId = 0x3120;

// The device's commands.
constexpr BYTE kDriveModeOn = 0x20;
constexpr BYTE kDriveModeOff = 0x21;
constexpr BYTE kDriveModeQuery = 0x22;
constexpr BYTE kButtonPoll = 0x0D;
constexpr BYTE kLoaderMode = 80;
constexpr BYTE kBetweenEndAndFinish = 82;
constexpr BYTE kBeforeSecondLoader = 83;
constexpr BYTE kImageCheck = 128;
constexpr BYTE kVersion = 0x01;
constexpr BYTE kPromptLanguage = 0x59;

// The loader's commands.
constexpr BYTE kLoaderStatus = 1;
constexpr BYTE kBegin = 5;
constexpr BYTE kData = 6;
constexpr BYTE kEnd = 7;
constexpr BYTE kFinish = 8;
constexpr BYTE kAfterSecondImage = 71;
constexpr BYTE kBlockCheck = 90;
constexpr BYTE kVerifyAll = 91;

// Creates any missing parent folders first, so a write into a fresh card folder does not fail.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<BYTE> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

struct CameraDevice::State {
  CameraDeviceParams params;
  std::unique_ptr<CameraCard> card;
  bool driveMode = false;
  ImageReceiver receiver;
  BlockStore blocks{{{4, {0, 0, 0, 0}}}};
  int buttonPolls = 0;
  int imageChecks = 0;
  int drivesShown = 0;
  // Tick count at which a drive-mode self-install runs; empty when none is due.
  std::optional<std::uint64_t> selfInstallDue;
  std::vector<std::vector<BYTE>> installed;
  std::vector<BYTE> promptLanguages;
  // The loader.
  std::vector<std::vector<BYTE>> loaderImages;
  // Length of the last data block, so that a failed block check can take it back off the image.
  std::size_t lastBlock = 0;
  int blockChecks = 0;
  bool secondImage = false;
  int verifies = 0;

  fs::path CardPath(const std::string& name) const { return fs::path(card->Folder()) / name; }

  // Leaving drive mode, the camera takes a firmware file of the final name.
  void Install() {
    const fs::path image = CardPath(params.imageFile);
    // Nothing happens when installing is off or the card holds no file of that name; otherwise the
    // file is consumed and the version file is rewritten.
    if (!params.installs || !fs::exists(image)) return;
    installed.push_back(ReadBytes(image));
    std::error_code ignored;
    fs::remove(image, ignored);
    WriteText(CardPath(params.versionFile), params.versionAfterInstall);
  }
};

namespace {

class CameraPersonality final : public Personality {
 public:
  CameraPersonality(std::shared_ptr<CameraDevice::State> state, std::weak_ptr<UsbDevice> loader)
      : m_state(std::move(state)), m_loader(std::move(loader)) {}

  Reply Answer(const Request& request, DeviceControl& control) override {
    CameraDevice::State& state = *m_state;
    const CameraDeviceParams& params = state.params;
    // A due self-install runs lazily, on the first request at or after its time, not on a timer.
    if (state.selfInstallDue && GetTickCount64() >= *state.selfInstallDue) {
      state.selfInstallDue.reset();
      state.card->Eject();
      state.driveMode = false;
      state.Install();
    }
    bool finished = false;
    if (auto reply = state.receiver.Answer(request, &finished)) {
      if (finished) {
        control.bus.Reenumerate(control.device, {params.restartLeaveMs, params.restartReturnMs, std::nullopt});
        // A finish also takes the loader off the bus if it was plugged, leaving only the
        // restarting camera.
        if (const auto loader = m_loader.lock(); loader && loader->Attached()) control.bus.Unplug(loader);
      }
      return *reply;
    }
    if (auto reply = state.blocks.Answer(request)) return *reply;
    switch (request.command) {
      case kDriveModeOn:
        state.driveMode = true;
        // The card appears only for the first drivesShown entries into drive mode; with
        // drivesShown 1, the second entry inserts nothing.
        if (++state.drivesShown <= params.drivesShown) state.card->Insert();
        // With a self-install delay, a firmware file already on the card schedules the install
        // instead of waiting for drive mode to be switched off.
        if (params.selfInstallMs != 0 && fs::exists(state.CardPath(params.imageFile))) {
          state.selfInstallDue = GetTickCount64() + params.selfInstallMs;
        }
        return Reply::Done();
      case kDriveModeOff:
        // Only a change out of drive mode ejects the card; a repeated off just answers.
        if (state.driveMode) {
          state.card->Eject();
          if (params.selfInstallMs == 0) state.Install();
        }
        state.driveMode = false;
        return Reply::Done();
      case kDriveModeQuery: return Reply::Done({BYTE{state.driveMode}});
      // Answers 0 for the first buttonPolls polls, then 1: with buttonPolls 2, the third poll
      // answers 1.
      case kButtonPoll: return Reply::Done({BYTE{++state.buttonPolls > params.buttonPolls}});
      case kLoaderMode:
        // The loader is plugged only when it is enabled, not already attached, and the loader
        // object still exists.
        if (const auto loader = m_loader.lock(); loader && params.loaderAppears && !loader->Attached()) {
          control.bus.Plug(loader);
        }
        return Reply::Done();
      case kBetweenEndAndFinish:
      case kBeforeSecondLoader: return Reply::Done();
      case kVersion: return Reply::Done({params.deviceVersion[0], params.deviceVersion[1], 0, 0, 0});
      case kPromptLanguage:
        state.promptLanguages.push_back(request.At(2));
        return Reply::Done();
      case kImageCheck:
        // The first refusedImageChecks checks get status 2 with data byte 1.
        if (++state.imageChecks <= params.refusedImageChecks) return Reply{2, {1}, false, 0};
        return Reply::Done();
      default: return Reply::Refused();
    }
  }

 private:
  std::shared_ptr<CameraDevice::State> m_state;
  std::weak_ptr<UsbDevice> m_loader;
};

class LoaderPersonality final : public Personality {
 public:
  explicit LoaderPersonality(std::shared_ptr<CameraDevice::State> state) : m_state(std::move(state)) {}

  Reply Answer(const Request& request, DeviceControl& control) override {
    CameraDevice::State& state = *m_state;
    const CameraDeviceParams& params = state.params;
    switch (request.command) {
      case kLoaderStatus: return Reply::Done({params.loaderVersion.begin(), params.loaderVersion.end()});
      case kBegin:
        state.loaderImages.emplace_back();
        // A nonzero byte 2 marks the second image, which makes verify use its own refusal count;
        // the verify count restarts with each image.
        state.secondImage = request.At(2) != 0;
        state.verifies = 0;
        return Reply::Done();
      case kData: {
        // The count is big-endian in bytes 2 and 3: 0x01 0x00 means 256 data bytes, which need a
        // report of at least 260 bytes.
        const std::size_t n = static_cast<std::size_t>(request.At(2)) << 8 | request.At(3);
        // Data before any begin, or a count beyond the report, is refused and leaves the image
        // unchanged.
        if (state.loaderImages.empty() || 4 + n > request.report.size()) return Reply::Refused();
        std::vector<BYTE>& image = state.loaderImages.back();
        image.insert(image.end(), request.report.begin() + 4, request.report.begin() + static_cast<std::ptrdiff_t>(4 + n));
        state.lastBlock = n;
        return Reply::Done();
      }
      case kBlockCheck: {
        if (state.loaderImages.empty()) return Reply::Refused();
        std::vector<BYTE>& image = state.loaderImages.back();
        // The check covers only the last data block, found by counting lastBlock bytes back from
        // the image's end.
        const BYTE* block = image.data() + image.size() - state.lastBlock;
        const WORD crc = Crc16(block, state.lastBlock);
        // Forced refusals and CRC mismatches both drop the block, and lastBlock is zeroed so that
        // a second check cannot drop more.
        if (++state.blockChecks <= params.refusedBlockChecks || !MatchesCrc(request, crc)) {
          image.resize(image.size() - state.lastBlock);
          state.lastBlock = 0;
          return Reply::Refused();
        }
        return Reply::Done();
      }
      case kVerifyAll: {
        if (state.loaderImages.empty()) return Reply::Refused();
        std::vector<BYTE>& image = state.loaderImages.back();
        const WORD crc = Crc16(image.data(), image.size());
        const int refused = state.secondImage ? params.refusedSecondVerifies : params.refusedVerifies;
        // A refused verify empties the whole current image, unlike a refused block check.
        if (++state.verifies <= refused || !MatchesCrc(request, crc)) {
          image.clear();
          return Reply::Refused();
        }
        return Reply::Done();
      }
      case kEnd:
      case kAfterSecondImage: return Reply::Done();
      case kFinish:
        control.bus.Unplug(control.device, params.restartLeaveMs);
        return Reply::Done();
      default: return Reply::Refused();
    }
  }

 private:
  static bool MatchesCrc(const Request& request, WORD crc) {
    // Matches only with 2 in byte 3 and the CRC low byte then high byte in bytes 4 and 5: CRC
    // 0x1234 needs 0x34 then 0x12.
    return request.At(3) == 2 && request.At(4) == (crc & 0xFF) && request.At(5) == (crc >> 8);
  }

  std::shared_ptr<CameraDevice::State> m_state;
};

}  // namespace

CameraDevice::CameraDevice(const CameraDeviceParams& params, std::shared_ptr<SimulatedDrives> drives)
    : m_state(std::make_shared<State>()),
      m_device(std::make_shared<UsbDevice>(kMakerVendorId, params.productId)),
      m_loader(std::make_shared<UsbDevice>(kMakerVendorId, kLoaderProductId)) {
  m_state->params = params;
  m_state->card = std::make_unique<CameraCard>(std::move(drives), false);
  m_state->card->Eject();
  WriteText(m_state->CardPath(params.versionFile), params.version);
  // The camera and the loader both use the block channel but are separate USB devices sharing the
  // one State.
  m_device->AddHid(HidFunctionConfig::Vendor(Channel::Block), std::make_shared<CameraPersonality>(m_state, m_loader));
  m_loader->AddHid(HidFunctionConfig::Vendor(Channel::Block), std::make_shared<LoaderPersonality>(m_state));
}

CameraDevice::~CameraDevice() = default;

std::string CameraDevice::CardFolder() const { return m_state->card->Folder(); }

std::vector<ReceivedImage> CameraDevice::Images() const {
  Guard guard;
  return m_state->receiver.Images();
}

int CameraDevice::Finishes() const {
  Guard guard;
  return m_state->receiver.Finishes();
}

std::vector<std::vector<BYTE>> CameraDevice::LoaderImages() const {
  Guard guard;
  return m_state->loaderImages;
}

std::vector<BYTE> CameraDevice::PromptLanguages() const {
  Guard guard;
  return m_state->promptLanguages;
}

std::vector<std::vector<BYTE>> CameraDevice::Installed() const {
  Guard guard;
  return m_state->installed;
}

}  // namespace sim
