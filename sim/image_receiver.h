// The firmware-taking side of a device on the 1023-byte request channel, as
// the HID image routes write to it:
//   command 5, begin an image: byte 2 the begin parameter's low byte;
//   command 6, a data block: bytes 2-3 its length n (high byte first), n
//     image bytes from byte 4; command 14 is the same for the last block of
//     an image;
//   command 7, end the image: it is complete;
//   command 8, finish: the images take effect; the device restarts (it
//     leaves the bus and comes back) when the personality says so;
//   command 10, status: done.
// Data outside a begun image, or longer than its report, is refused (status
// 2). Faults on demand come from the collection's script (refusing the n-th
// use of a command, failing a write or a read).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/personality.h"

namespace sim {

struct ReceivedImage {
  BYTE beginParameter = 0;
  std::vector<BYTE> data;
  bool ended = false;
  bool lastBlockMarked = false;  // the last block came as command 14
};

class ImageReceiver {
 public:
  static constexpr BYTE kBegin = 5;
  static constexpr BYTE kData = 6;
  static constexpr BYTE kEnd = 7;
  static constexpr BYTE kFinish = 8;
  static constexpr BYTE kStatus = 10;
  static constexpr BYTE kLastData = 14;

  // A reply for the image commands; nothing for every other command.
  // finished is set when the request was a finish that the device took.
  std::optional<Reply> Answer(const Request& request, bool* finished);

  const std::vector<ReceivedImage>& Images() const { return m_images; }
  int Finishes() const { return m_finishes; }

 private:
  std::vector<ReceivedImage> m_images;
  bool m_open = false;
  int m_finishes = 0;
};

}  // namespace sim
