#include "platform/byte_buffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace platform {
namespace {

// Below this a heap block is as quick; from it on, whole huge pages are
// (a page fault costs more than clearing a huge page).
constexpr std::size_t kMappedFrom = std::size_t{256} << 10;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t size, std::size_t unit) { return (size + unit - 1) / unit * unit; }

// A block of whole huge pages, starting on a huge page's boundary.
BYTE* MapAligned(std::size_t length) {
  const std::size_t spare = kHugePage;
  void* block = ::mmap(nullptr, length + spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t aligned = RoundUp(start, kHugePage);
  if (aligned > start) ::munmap(block, aligned - start);
  if (const std::size_t tail = spare - (aligned - start); tail > 0) {
    ::munmap(reinterpret_cast<void*>(aligned + length), tail);
  }
  // A hint only: without huge pages the block still works, page by page.
  ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
  return reinterpret_cast<BYTE*>(aligned);
}

}  // namespace

ByteBuffer::ByteBuffer(std::size_t size) : m_size(size) {
  if (size == 0) return;
  if (size < kMappedFrom) {
    m_data = new BYTE[size];
    return;
  }
  m_data = MapAligned(RoundUp(size, kHugePage));
  m_mapped = true;
}

ByteBuffer::ByteBuffer(const BYTE* data, std::size_t size) : ByteBuffer(size) {
  if (size > 0) std::memcpy(m_data, data, size);
}

ByteBuffer::~ByteBuffer() { Release(); }

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_mapped(std::exchange(other.m_mapped, false)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    m_data = std::exchange(other.m_data, nullptr);
    m_size = std::exchange(other.m_size, 0);
    m_mapped = std::exchange(other.m_mapped, false);
  }
  return *this;
}

void ByteBuffer::Release() noexcept {
  if (m_mapped) {
    ::munmap(m_data, RoundUp(m_size, kHugePage));
  } else {
    delete[] m_data;
  }
  m_data = nullptr;
  m_size = 0;
  m_mapped = false;
}

}  // namespace platform
