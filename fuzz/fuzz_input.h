// What the fuzz targets share: reading choices and text out of the fuzzer's
// bytes, and the few inputs the program takes from its own tables.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "model/product_catalogue.h"
#include "platform/cstring.h"
#include "text/language_names.h"

namespace fuzz {

// The input, taken from the front: fixed-size choices first, then the rest
// as the text or bytes under test. Past the end every choice reads 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : m_bytes(reinterpret_cast<const char*>(data), size) {}

  std::uint8_t Byte() {
    if (m_bytes.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(m_bytes.front());
    m_bytes.remove_prefix(1);
    return byte;
  }
  std::uint16_t Word() {
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }
  int Int() {
    const std::uint32_t low = Word();
    return static_cast<int>(low | static_cast<std::uint32_t>(Word()) << 16);
  }
  bool Flag() { return (Byte() & 1) != 0; }
  // The next n bytes (fewer at the end).
  std::string_view Take(std::size_t n) {
    const std::string_view taken = m_bytes.substr(0, n);
    m_bytes.remove_prefix(taken.size());
    return taken;
  }
  std::string_view Rest() const { return m_bytes; }
  bool Empty() const { return m_bytes.empty(); }

 private:
  std::string_view m_bytes;
};

// Text as the program decodes what it downloads or reads (ANSI).
inline CString Text(std::string_view bytes) { return CString(platform::DecodeAnsi(bytes)); }

// A product id: a 16-bit choice, below the catalogue's size the index of one
// of its products (so the fuzzer reaches the rules of real products), above
// it the id itself.
inline int ProductId(Input& in) {
  const std::span<const ModelNames> names = CatalogueModelNames();
  const std::uint16_t choice = in.Word();
  return choice < names.size() ? names[choice].productId : choice;
}

// The file-form model name the program looks a product up under.
inline CString ModelFileName(int productId) {
  CString model;
  return GetModelName(model, productId, TRUE);
}

// One of the languages the program names, in English (as the settings keep it).
inline CString LanguageName(Input& in) { return TextLanguageNameEnglish(in.Byte() % kLanguageIdCount); }

// A scratch file of this process holding bytes, for readers that take a
// path; removed again when it goes.
class ScratchFile {
 public:
  ScratchFile(std::string_view bytes, const char* name)
      : m_path("/tmp/varlo-fuzz-" + std::to_string(getpid()) + "-" + name) {
    if (FILE* file = std::fopen(m_path.c_str(), "wb")) {
      std::fwrite(bytes.data(), 1, bytes.size(), file);
      std::fclose(file);
    }
  }
  ~ScratchFile() { unlink(m_path.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  CString Path() const { return CString(m_path.c_str()); }

 private:
  std::string m_path;
};

}  // namespace fuzz
