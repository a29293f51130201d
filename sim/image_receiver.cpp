/*
 * Keeps the image commands of one collection. A begin appends a new image and opens it; data
 * commands add bytes to the last image only while one is open; an end closes it; a finish is
 * counted and reported to the caller. Other commands return nothing, so the caller can pass them
 * to further handlers.
 */
#include "sim/image_receiver.h"

namespace sim {

std::optional<Reply> ImageReceiver::Answer(const Request& request, bool* finished) {
  *finished = false;
  switch (request.command) {
    case kBegin:
      // A begin while another image is still open starts a new one and leaves the old one not
      // ended.
      m_images.push_back({request.At(2), {}, false, false});
      m_open = true;
      return Reply::Done();
    case kData:
    case kLastData: {
      // Bytes 2 and 3 hold the length high byte first: 0x01, 0x00 gives 256, which needs a report
      // of at least 260 bytes.
      const std::size_t length = static_cast<std::size_t>(request.At(2)) << 8 | request.At(3);
      if (!m_open || 4 + length > request.report.size()) return Reply::Refused();
      ReceivedImage& image = m_images.back();
      image.data.insert(image.data.end(), request.report.begin() + 4,
                        request.report.begin() + static_cast<std::ptrdiff_t>(4 + length));
      // Reflects only the most recent data block, so a plain data block after command 14 clears it
      // again.
      image.lastBlockMarked = request.command == kLastData;
      return Reply::Done();
    }
    case kEnd:
      if (!m_open) return Reply::Refused();
      m_images.back().ended = true;
      m_open = false;
      return Reply::Done();
    case kFinish:
      ++m_finishes;
      *finished = true;
      return Reply::Done();
    case kStatus: return Reply::Done();
    default: return std::nullopt;
  }
}

}  // namespace sim
