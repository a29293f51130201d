/*
 * Writes a two-image container through the device's loader interface. WriteLoaderImage puts the
 * device in loader mode, finds the loader, sends the first image checked or plain by the loader's
 * version, ends and finishes it, then brings a loader up again into the same OwnHandle, where
 * RunLoaderModeStage sends the second image, always checked. Every failure reaches the frame
 * through FailTagged with the step's tag.
 */
#include "firmware/loader_mode_stage.h"

#include <algorithm>
#include <cstring>

#include "device/hid_channel.h"
#include "firmware/crc16.h"
#include "firmware/hid_image_stage.h"
#include "model/firmware_version.h"
#include "model/product_ids.h"
#include "platform/clock.h"
#include "text/status_texts.h"

namespace {

// The loader search: this many tries with kSearchPauseMs between, both handed to WaitForDevice.
constexpr int kSearchAttempts = 100;
constexpr DWORD kSearchPauseMs = 1000;
constexpr DWORD kAfterLoaderModeMs = 3000;
constexpr DWORD kAfterEndMs = 1000;
constexpr DWORD kAfterFirstImageMs = 10000;
// Loader data blocks are 58 bytes, not the 1019 of the request-channel stage.
constexpr std::uint32_t kBlockBytes = 58;
constexpr int kVerifyAttempts = 6;
// A block whose check keeps failing is sent again at most this often.
constexpr int kBlockCheckAttempts = 100;

// Requests on the device's interface and on the loader.
constexpr BYTE kLoaderMode = 80;
constexpr BYTE kBetweenEndAndFinish = 82;
constexpr BYTE kBeforeSecondLoader = 83;
constexpr BYTE kLoaderStatus = 1;
constexpr BYTE kBlockCheck = 90;
constexpr BYTE kVerifyAll = 91;
constexpr BYTE kAfterSecondImage = 71;
constexpr BYTE kCrcBytes = 2;

// The lowest loader that checks the first image's blocks.
constexpr FirmwareVersion kLowestCheckingLoader{1, 0, 2, 1, 0};

// The tags of one image's transfer.
struct TransferTags {
  const wchar_t* write;
  const wchar_t* status;
  const wchar_t* verify;
};
constexpr TransferTags kSecondImageTags{L"[9][4][50]", L"[10][4][50]", L"[10][5][50]"};

constexpr LoaderModeTags kCameraLoaderTags{L"[6][50]",     L"[7][50]",      L"[8][50]",  L"[9][1][50]",
                                           L"[10][1][50]", L"[9][2][50]",   L"[10][2][50]", L"[10][3][50]",
                                           L"[11][50]",    L"[12][50]",     L"[13][50]", L"[14][50]"};

class LoaderTransfer {
 public:
  LoaderTransfer(RouteFrame& frame, HANDLE* loader) : m_frame(frame), m_loader(loader) {}

  // Every block with its data request and status read, nothing checked.
  bool SendPlain(const FirmwareContainer& container, const ContainerImage& image, const TransferTags& tags) {
    const BYTE* data = container.ImageData(image);
    // No block is sent for an empty image, and the transfer counts as done.
    for (std::uint32_t at = 0; at < image.dataSize;) {
      const std::uint32_t n = std::min(kBlockBytes, image.dataSize - at);
      if (!SendBlock(data + at, n, tags)) return false;
      at += n;
    }
    return true;
  }

  // The blocks with their checks, then verify all; a failed verify starts the
  // image again from its first block (without a new begin), six times at most.
  bool SendChecked(const FirmwareContainer& container, const ContainerImage& image, const TransferTags& tags) {
    const BYTE* data = container.ImageData(image);
    for (int attempt = 0; attempt < kVerifyAttempts; ++attempt) {
      // The running CRC restarts with each pass and chains the blocks in order: a 130-byte image
      // is checked as 58, 58 and 14 bytes, then the chain over all 130 goes with the verify.
      WORD running = 0;
      for (std::uint32_t at = 0; at < image.dataSize;) {
        const std::uint32_t n = std::min(kBlockBytes, image.dataSize - at);
        if (!SendCheckedBlock(data + at, n, tags)) return false;
        running = Crc16CcittUpdate(running, data + at, static_cast<int>(n));
        at += n;
      }
      // A refused verify sends every block again; after six refusals the verify tag is reported.
      if (Check(kVerifyAll, running)) return true;
    }
    return Fail(tags.verify);
  }

 private:
  BYTE* Clear(BYTE command) {
    // Zeroed for every request, unlike the stage, whose buffer keeps leftovers by default.
    std::memset(m_request, 0, sizeof m_request);
    m_request[0] = 1;
    m_request[1] = command;
    return m_request;
  }

  bool SendBlock(const BYTE* block, std::uint32_t n, const TransferTags& tags) {
    BYTE* request = Clear(kHidDataCommand);
    request[2] = static_cast<BYTE>(n >> 8);
    request[3] = static_cast<BYTE>(n & 0xFF);
    std::memcpy(request + 4, block, n);
    if (!HidWriteRequest(m_loader, request)) return Fail(tags.write);
    if (!HidReadStatus(m_loader)) return Fail(tags.status);
    return true;
  }

  // A block whose check is refused is sent again, within a bound.
  bool SendCheckedBlock(const BYTE* block, std::uint32_t n, const TransferTags& tags) {
    // The block's CRC is computed once and reused on each resend.
    const WORD crc = Crc16Ccitt(block, static_cast<int>(n));
    for (int attempt = 0; attempt < kBlockCheckAttempts; ++attempt) {
      // A cancel is seen before each send of the block and reported with an empty tag.
      if (m_frame.Cancelled()) return Fail(L"");
      if (!SendBlock(block, n, tags)) return false;
      // A refused check sends the same block again, at most 100 times, then reports the status
      // tag.
      if (Check(kBlockCheck, crc)) return true;
    }
    return Fail(tags.status);
  }

  bool Check(BYTE command, WORD crc) {
    BYTE* request = Clear(command);
    // Byte 3 gives the two CRC bytes, which go low byte first, the other way round from the block
    // length.
    request[3] = kCrcBytes;
    request[4] = static_cast<BYTE>(crc & 0xFF);
    request[5] = static_cast<BYTE>(crc >> 8);
    return HidRequest(m_loader, request, m_reply) != FALSE;
  }

  bool Fail(const wchar_t* tag) {
    m_frame.FailTagged(StatusTextCannotGetStatus, tag);
    return false;
  }

  RouteFrame& m_frame;
  HANDLE* m_loader;
  BYTE m_request[kBlockRequestSize] = {};
  BYTE m_reply[kBlockReplySize] = {};
};

// A request of its own on the interface; the answer as the exchange gives it.
BOOL Send(HANDLE* h, BYTE command, BYTE parameter = 0, BYTE* reply = nullptr) {
  // Bytes past the parameter are zero; without a reply buffer the answer is read into a local and
  // dropped.
  BYTE request[kBlockRequestSize] = {1, command, parameter};
  BYTE ignored[kBlockReplySize] = {};
  return HidRequest(h, request, reply != nullptr ? reply : ignored);
}

// Loader mode on the device, then the loader interface.
bool BringUpLoader(RouteFrame& frame, HANDLE* device, OwnHandle& loader, const wchar_t* modeTag,
                   const wchar_t* searchTag) {
  if (!Send(device, kLoaderMode)) {
    frame.FailTagged(StatusTextCannotGetStatus, modeTag, 0, true);
    return false;
  }
  Sleep(kAfterLoaderModeMs);
  loader.Reset(frame.WaitForDevice(kLoaderProductId, kSearchAttempts, kSearchPauseMs));
  if (!loader) frame.FailTagged(StatusTextCannotGetStatus, searchTag, 0, true);
  return static_cast<bool>(loader);
}

// The loader's version from its status; 1.0 when it does not answer.
FirmwareVersion LoaderVersion(HANDLE* loader) {
  BYTE reply[kBlockReplySize] = {};
  if (!Send(loader, kLoaderStatus, 0, reply)) return FirmwareVersion{1, 0, 0, 0, 0};
  return FirmwareVersion{reply[3], reply[4], reply[5], reply[6], 0};
}

bool ChecksBlocks(const FirmwareVersion& loader) {
  // A comparison result of 0 or more against kLowestCheckingLoader chooses the checked transfer.
  return CompareFirmwareVersions(loader.major, loader.minor, loader.secondaryType, loader.secondary,
                                 kLowestCheckingLoader.major, kLowestCheckingLoader.minor,
                                 kLowestCheckingLoader.secondaryType, kLowestCheckingLoader.secondary, FALSE) >= 0;
}

}  // namespace

bool WriteLoaderImage(RouteFrame& frame, HANDLE* device, OwnHandle& loader, const ContainerImage& image,
                      const LoaderModeTags& tags) {
  const FirmwareContainer& container = frame.Container();
  if (!BringUpLoader(frame, device, loader, tags.mode, tags.search)) return false;
  const bool checked = ChecksBlocks(LoaderVersion(loader.Ptr()));
  // The first image's begin carries parameter 0; the second's carries 1.
  if (!Send(loader.Ptr(), kHidBeginCommand, 0)) {
    frame.FailTagged(StatusTextCannotGetStatus, tags.begin);
    return false;
  }
  LoaderTransfer transfer(frame, loader.Ptr());
  if (!(checked ? transfer.SendChecked(container, image, {tags.checkedWrite, tags.checkedStatus, tags.verify})
                : transfer.SendPlain(container, image, {tags.plainWrite, tags.plainStatus, L""}))) {
    return false;
  }
  if (!Send(loader.Ptr(), kHidEndCommand)) {
    frame.FailTagged(StatusTextCannotGetStatus, tags.end);
    return false;
  }
  // Request 82 goes to the device between the loader's end and finish, 1 s on each side, and its
  // answer is not looked at.
  Sleep(kAfterEndMs);
  Send(device, kBetweenEndAndFinish);
  Sleep(kAfterEndMs);
  if (!Send(loader.Ptr(), kHidFinishCommand, 0)) {
    frame.FailTagged(StatusTextCannotGetStatus, tags.finish, 0, true);
    return false;
  }
  // The first loader is closed before the 10 s wait and request 83, and the second search fills
  // the same OwnHandle the caller then uses.
  loader.Close();
  Sleep(kAfterFirstImageMs);
  Send(device, kBeforeSecondLoader);
  return BringUpLoader(frame, device, loader, tags.secondMode, tags.secondSearch);
}

bool RunLoaderModeStage(RouteFrame& frame, HANDLE* device, OwnHandle& loader, const ContainerImage& first,
                        const ContainerImage& second) {
  if (!WriteLoaderImage(frame, device, loader, first, kCameraLoaderTags)) return false;
  Send(loader.Ptr(), kHidBeginCommand, 1);
  LoaderTransfer secondTransfer(frame, loader.Ptr());
  if (!secondTransfer.SendChecked(frame.Container(), second, kSecondImageTags)) return false;
  // The answer to request 71 is not looked at; the stage reports success once the second image
  // verified.
  Send(loader.Ptr(), kAfterSecondImage);
  return true;
}
