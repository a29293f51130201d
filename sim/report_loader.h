// The loader side of a device on the 62-byte command-report channel, as the
// report-channel stage writes to it (requests {1, 0x3C, command, byte 3,
// payload from byte 4}):
//   5 begin: a new image;
//   6 a data block (byte 3 its length n <= 58): answers the CRC-16/XMODEM of
//     the n bytes it received, low byte first (swapped on the block the
//     personality names, as a faulty loader would);
//   0x5B verify all (payload {2, CRC low, CRC high}): done when the CRC of
//     the whole image matches, refused otherwise;
//   8 run: the image takes effect; the personality restarts the device;
//   10 status: done, one zero byte.
#pragma once

#include <optional>
#include <vector>

#include "sim/personality.h"

namespace sim {

// CRC-16/XMODEM, as the maker's loaders check blocks and images.
WORD Crc16(const BYTE* data, std::size_t size);

class ReportLoader {
 public:
  static constexpr BYTE kBegin = 5;
  static constexpr BYTE kData = 6;
  static constexpr BYTE kRun = 8;
  static constexpr BYTE kStatus = 10;
  static constexpr BYTE kVerifyAll = 0x5B;

  // Data block number n (1-based, counted over every image) is answered with
  // its CRC's bytes swapped; 0 for none.
  explicit ReportLoader(int swappedCrcBlock = 0) : m_swappedCrcBlock(swappedCrcBlock) {}

  // A reply for the loader's commands; nothing for any other. ran is set
  // when the request was a run the loader took.
  std::optional<Reply> Answer(const Request& request, bool* ran);

  // The images as received, one per begin.
  const std::vector<std::vector<BYTE>>& Images() const { return m_images; }
  int Runs() const { return m_runs; }

 private:
  std::vector<std::vector<BYTE>> m_images;
  int m_blocks = 0;
  int m_runs = 0;
  int m_swappedCrcBlock;
};

}  // namespace sim
