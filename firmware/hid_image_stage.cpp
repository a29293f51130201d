/*
 * Writes container images through one request buffer: Write walks the table's images, chooses each
 * one's interface by type and notes which interfaces will want a finish request, while WriteImage
 * sends an image's begin, data blocks and end. Steps share m_request, so bytes a step does not set
 * reach the next request unless clearEachRequest is on.
 */
#include "firmware/hid_image_stage.h"

#include <algorithm>
#include <cstring>

#include "platform/clock.h"

namespace {

// Four header bytes (report 1, command, length high, length low) leave 1019 for data.
constexpr std::uint32_t kBlockPayload = kBlockRequestSize - 4;  // 1019

// Image types of the request-channel routes.
constexpr std::uint32_t kFirstWithFinish = 0;
constexpr std::uint32_t kSecondWithFinish = 1;
constexpr std::uint32_t kFirstWithoutFinish = 2;

}  // namespace

const wchar_t* TagOf(const HidStageTags& tags, HidStageStep step) {
  switch (step) {
    case HidStageStep::Begin: return tags.begin;
    case HidStageStep::DataWrite: return tags.dataWrite;
    case HidStageStep::DataStatus: return tags.dataStatus;
    case HidStageStep::End: return tags.end;
    case HidStageStep::None:
    case HidStageStep::Cancelled: break;
  }
  return L"";
}

// Without clear, bytes from byte 3 on keep the previous request's content.
BOOL HidImageStage::Exchange(HANDLE* h, BYTE command, BYTE parameter, bool clear) {
  if (clear) std::memset(m_request, 0, sizeof m_request);
  m_request[0] = 1;
  m_request[1] = command;
  m_request[2] = parameter;
  return HidRequest(h, m_request, m_reply);
}

HidStageStep HidImageStage::WriteImage(HANDLE* h, const FirmwareContainer& container, const ContainerImage& image,
                                       const HidStageOptions& options) {
  const BYTE parameter = static_cast<BYTE>(image.beginParameter & 0xFF);
  // A refused begin is repeated once only when beginRepeatMs is set.
  if (!Exchange(h, kHidBeginCommand, parameter, options.clearEachRequest)) {
    if (options.beginRepeatMs == 0) return HidStageStep::Begin;
    Sleep(options.beginRepeatMs);
    if (!Exchange(h, kHidBeginCommand, parameter, options.clearEachRequest)) return HidStageStep::Begin;
  }
  const BYTE* data = container.ImageData(image);
  // A 2500-byte image goes as 1019, 1019 and 462 bytes (length bytes 0x01, 0xCE); an empty image
  // sends no block and goes straight to the end request.
  for (std::uint32_t position = 0; position < image.dataSize;) {
    const std::uint32_t n = std::min(kBlockPayload, image.dataSize - position);
    if (options.clearEachRequest) std::memset(m_request, 0, sizeof m_request);
    m_request[0] = 1;
    // Only the last block takes lastDataCommand, which by default is the plain data command.
    m_request[1] = position + n == image.dataSize ? options.lastDataCommand : kHidDataCommand;
    m_request[2] = static_cast<BYTE>(n >> 8);
    m_request[3] = static_cast<BYTE>(n & 0xFF);
    std::memcpy(m_request + 4, data + position, n);
    if (!HidWriteRequest(h, m_request)) return HidStageStep::DataWrite;
    if (!HidReadStatus(h)) return HidStageStep::DataStatus;
    position += n;
  }
  // The end request keeps the rest of the last block's buffer unless cleared.
  if (options.clearEachRequest && !options.endKeepsLastBlock) std::memset(m_request, 0, sizeof m_request);
  m_request[0] = 1;
  m_request[1] = kHidEndCommand;
  return HidRequest(h, m_request, m_reply) ? HidStageStep::None : HidStageStep::End;
}

HidImageStage::Result HidImageStage::Write(HANDLE* first, HANDLE* second, const FirmwareContainer& container,
                                           const HidStageOptions& options, const std::function<bool()>& cancelled) {
  Result result;
  const int count = std::min(container.ImageCount(), options.imageLimit);
  for (int k = 0; k < count; ++k) {
    // Cancel is checked only between images, never inside one.
    if (cancelled()) {
      result.failed = HidStageStep::Cancelled;
      return result;
    }
    const ContainerImage image = *container.Image(options.table, k);
    const bool onFirst = options.allOnFirst || image.type == kFirstWithFinish || image.type == kFirstWithoutFinish;
    // The finish flags accumulate over the images and are set before the image is written.
    result.finishFirst = result.finishFirst || image.type == kFirstWithFinish;
    result.finishSecond = result.finishSecond || image.type == kSecondWithFinish;
    result.failed = WriteImage(onFirst ? first : second, container, image, options);
    if (result.failed != HidStageStep::None) return result;
  }
  return result;
}
