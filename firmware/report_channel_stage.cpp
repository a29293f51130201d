/*
 * Drives one firmware image over the 62-byte command-report channel through two buffers, m_request
 * and m_reply, which every step rewrites. WriteImage can first ask for the device's version and
 * stop as Skipped when it matches the image. It then sends begin, streams the image in blocks
 * through SendBlock and checks each block's CRC. It ends with verify all and run. Exchange fills
 * the fixed request bytes and picks the plain or the timed HID call by m_options.timed. Status is
 * a separate request made after the device comes back.
 */
#include "firmware/report_channel_stage.h"

#include <algorithm>
#include <cstring>

#include "device/hid_channel.h"
#include "firmware/crc16.h"

namespace {

constexpr int kBlockPayload = 58;
constexpr int kPayloadOffset = 4;
constexpr int kBlockAnswerPolls = 1000;
constexpr BYTE kVerifyMarker = 2;
constexpr int kVersionParts = 5;

// The answers the channel collects: the echo, the status and the results.
constexpr int kInformationAnswer = 7;
constexpr int kBlockAnswer = 4;
constexpr int kPlainAnswer = 2;
constexpr int kStatusAnswer = 3;

}  // namespace

// Sets only bytes 0, 2 and 3, so callers zero the buffer or fill its payload first. The timed call
// presets reply byte 1 to answerBytes; the table-driven call ignores timeoutMs and answerBytes.
// Success is a nonzero HidCommand result but a zero HidCommandTimed result.
bool ReportChannelStage::Exchange(HANDLE* h, BYTE command, BYTE parameter, int timeoutMs, int answerBytes) {
  m_request[0] = 1;
  m_request[2] = command;
  m_request[3] = parameter;
  if (!m_options.timed) return HidCommand(h, m_request, m_reply) != FALSE;
  m_reply[1] = static_cast<BYTE>(answerBytes);
  return HidCommandTimed(h, m_request, m_reply, timeoutMs) == 0;
}

// Copies n bytes to offset 4, so n above 58 would run past the 62-byte buffer. The timed exchange
// reports the send and the read as DataSend and DataRead; the table-driven one reports any failure
// as DataSend.
ReportStep ReportChannelStage::SendBlock(HANDLE* h, const BYTE* block, int n, WORD* deviceCrc) {
  std::memset(m_request, 0, sizeof m_request);
  std::memcpy(m_request + kPayloadOffset, block, static_cast<std::size_t>(n));
  if (m_options.timed) {
    m_request[0] = 1;
    m_request[2] = kReportData;
    m_request[3] = static_cast<BYTE>(n);
    if (HidSendCommandReport(h, m_request) != 0) return ReportStep::DataSend;
    std::memset(m_reply, 0, sizeof m_reply);
    m_reply[1] = kBlockAnswer;
    if (HidReadCommandReply(h, m_reply, kBlockAnswerPolls) != 0) return ReportStep::DataRead;
  } else if (!Exchange(h, kReportData, static_cast<BYTE>(n), 0, kBlockAnswer)) {
    return ReportStep::DataSend;
  }
  *deviceCrc = static_cast<WORD>(m_reply[4] | m_reply[5] << 8);
  return ReportStep::None;
}

ReportStep ReportChannelStage::WriteImage(HANDLE* h, const FirmwareContainer& container, const ContainerImage& image,
                                          const std::function<bool()>& cancelled) {
  if (m_options.askInformation) {
    std::memset(m_request, 0, sizeof m_request);
    if (!Exchange(h, kReportInformation, m_options.target, m_options.informationTimeoutMs, kInformationAnswer)) {
      return ReportStep::Information;
    }
    bool same = true;
    // Reply bytes 4 to 8 are compared with the image's five version bytes; a single difference
    // means the image is written.
    for (int part = 0; part < kVersionParts; ++part) {
      same = same && m_reply[4 + part] == image.version[static_cast<std::size_t>(part)];
    }
    if (same) return ReportStep::Skipped;
  }
  std::memset(m_request, 0, sizeof m_request);
  if (!Exchange(h, kReportBegin, m_options.beginParameter, m_options.beginTimeoutMs, kPlainAnswer)) {
    return ReportStep::Begin;
  }

  const BYTE* data = container.ImageData(image);
  WORD running = 0;
  for (std::uint32_t position = 0; position < image.dataSize;) {
    if (cancelled()) return ReportStep::Cancelled;
    // A 130-byte image goes as blocks of 58, 58 and 14 bytes.
    const int n = static_cast<int>(std::min<std::uint32_t>(kBlockPayload, image.dataSize - position));
    WORD deviceCrc = 0;
    const ReportStep sent = SendBlock(h, data + position, n, &deviceCrc);
    if (sent != ReportStep::None) return sent;
    // running spans every byte sent so far, for verify all; each block is also checked on its own
    // against the loader's answer.
    running = Crc16CcittUpdate(running, data + position, n);
    if (deviceCrc != Crc16Ccitt(data + position, n)) return ReportStep::DataCrc;
    position += static_cast<std::uint32_t>(n);
  }

  std::memset(m_request, 0, sizeof m_request);
  // The payload is the marker 2, then the running CRC low byte first.
  m_request[kPayloadOffset] = kVerifyMarker;
  m_request[kPayloadOffset + 1] = static_cast<BYTE>(running & 0xFF);
  m_request[kPayloadOffset + 2] = static_cast<BYTE>(running >> 8);
  if (!Exchange(h, kReportVerifyAll, 0, m_options.verifyTimeoutMs, kPlainAnswer)) return ReportStep::VerifyAll;
  std::memset(m_request, 0, sizeof m_request);
  if (!Exchange(h, kReportRun, m_options.runParameter, m_options.runTimeoutMs, kPlainAnswer)) return ReportStep::Run;
  return ReportStep::None;
}

bool ReportChannelStage::Status(HANDLE* h) {
  std::memset(m_request, 0, sizeof m_request);
  return Exchange(h, kReportStatus, 0, m_options.statusTimeoutMs, kStatusAnswer);
}
