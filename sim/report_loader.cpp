/*
 * Answers the loader commands of a simulated device from one growing list of images. A begin opens
 * an empty image, data blocks append to the latest image and are answered with their CRC, and a
 * verify-all compares the CRC of the latest image with the one sent. A run is counted and reported
 * through ran. Data and verify are refused before any begin.
 */
#include "sim/report_loader.h"

namespace sim {

namespace {

constexpr std::size_t kPayload = 4;
constexpr std::size_t kMaxBlock = 58;
constexpr BYTE kVerifyMarker = 2;

}  // namespace

// Bit by bit (the host computes it from a table).
WORD Crc16(const BYTE* data, std::size_t size) {
  WORD crc = 0;
  for (std::size_t i = 0; i < size; ++i) {
    crc = static_cast<WORD>(crc ^ (data[i] << 8));
    // MSB-first with polynomial 0x1021 and a zero start, so a single zero byte leaves crc at 0.
    for (int bit = 0; bit < 8; ++bit) crc = static_cast<WORD>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
  }
  return crc;
}

std::optional<Reply> ReportLoader::Answer(const Request& request, bool* ran) {
  *ran = false;
  switch (request.command) {
    case kBegin:
      m_images.emplace_back();
      return Reply::Done();
    case kData: {
      const std::size_t n = request.At(3);
      // Byte 3 must be 1 to 58 and must fit in the report: n = 58 needs a report of at least 62
      // bytes.
      if (m_images.empty() || n == 0 || n > kMaxBlock || kPayload + n > request.report.size()) return Reply::Refused();
      const auto first = request.report.begin() + kPayload;
      m_images.back().insert(m_images.back().end(), first, first + static_cast<std::ptrdiff_t>(n));
      const WORD crc = Crc16(request.report.data() + kPayload, n);
      // The count starts at 1 and spans every image, so a swappedCrcBlock of 0 never matches.
      const bool swapped = ++m_blocks == m_swappedCrcBlock;
      const BYTE low = static_cast<BYTE>(crc & 0xFF);
      const BYTE high = static_cast<BYTE>(crc >> 8);
      return Reply::Done(swapped ? std::vector<BYTE>{high, low} : std::vector<BYTE>{low, high});
    }
    case kVerifyAll: {
      if (m_images.empty() || request.At(kPayload) != kVerifyMarker) return Reply::Refused();
      const std::vector<BYTE>& image = m_images.back();
      const WORD crc = Crc16(image.data(), image.size());
      // Request bytes 5 and 6 hold the CRC, low byte first: a payload of {2, 0x34, 0x12} asks for
      // 0x1234.
      const WORD asked = static_cast<WORD>(request.At(kPayload + 1) | request.At(kPayload + 2) << 8);
      return crc == asked ? Reply::Done() : Reply::Refused();
    }
    case kRun:
      ++m_runs;
      *ran = true;
      return Reply::Done();
    case kStatus: return Reply::Done({0});
    default: return std::nullopt;
  }
}

}  // namespace sim
