// A block of bytes to read a whole file into. Its bytes are not set when it
// is made: filling it costs what reading the file costs. A large block comes
// straight from the system, in huge pages where the system has them, so its
// first touch does not fault page by page.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace platform {

class ByteBuffer {
 public:
  ByteBuffer() = default;
  // size bytes of unset content; throws std::bad_alloc when there is no room.
  explicit ByteBuffer(std::size_t size);
  // A copy of these bytes.
  ByteBuffer(const BYTE* data, std::size_t size);
  ~ByteBuffer();
  ByteBuffer(ByteBuffer&& other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& other) noexcept;
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  BYTE* data() { return m_data; }
  const BYTE* data() const { return m_data; }
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }

 private:
  void Release() noexcept;

  BYTE* m_data = nullptr;
  std::size_t m_size = 0;
  bool m_mapped = false;  // from the system directly, not from the heap
};

}  // namespace platform
