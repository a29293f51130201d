/*
 * Opens the named shared library at most once per object, on the first symbol lookup or error
 * query, and resolves symbols from that handle afterwards.
 */
#include "platform/lazy_library.h"

#include <dlfcn.h>

namespace platform {

void LazyLibrary::Load() {
  std::call_once(m_loaded, [this] {
    // RTLD_NOW resolves every symbol at load, so a missing dependency fails here and not at a
    // later call.
    m_handle = dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
      const char* why = dlerror();
      m_error = why != nullptr ? why : std::string(m_soname) + " could not be loaded";
    }
  });
}

void* LazyLibrary::Symbol(const char* name) {
  Load();
  return m_handle != nullptr ? dlsym(m_handle, name) : nullptr;
}

std::string LazyLibrary::LoadError() {
  Load();
  return m_error;
}

}  // namespace platform
