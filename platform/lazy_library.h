// A shared library the program loads when it first needs it, not at start:
// the libraries behind downloads (curl and its TLS chain), HID devices and
// digests are none of them needed to show the first window.
#pragma once

#include <mutex>
#include <string>

namespace platform {

class LazyLibrary {
 public:
  explicit LazyLibrary(const char* soname) : m_soname(soname) {}
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // The function of that name, or null when the library cannot be loaded or
  // lacks it. The library is loaded by the first call, on any thread, and
  // stays loaded.
  template <class Function>
  Function* Find(const char* name) {
    return reinterpret_cast<Function*>(Symbol(name));
  }
  // slot = Find(name); false when it is missing.
  template <class Function>
  bool Bind(Function*& slot, const char* name) {
    slot = Find<Function>(name);
    return slot != nullptr;
  }
  // Why the library could not be loaded ("" when it was).
  std::string LoadError();

 private:
  void* Symbol(const char* name);
  void Load();

  const char* m_soname;
  std::once_flag m_loaded;
  void* m_handle = nullptr;
  std::string m_error;
};

}  // namespace platform

// A library's functions as a table loaded on first use. FUNCTIONS(X) lists
// them as X(prefix, name), each the library's prefix##name; this defines
// struct Api with a member name of each, Api##Library() (the library) and
// Loaded() (the whole table, or null when the library or a function is
// missing). For a file's own anonymous namespace.
#define VARLO_LAZY_MEMBER(prefix, name) decltype(&::prefix##name) name = nullptr;
#define VARLO_LAZY_BIND(prefix, name) complete = library.Bind(api.name, #prefix #name) && complete;
#define VARLO_LAZY_LIBRARY_API(Api, Loaded, soname, FUNCTIONS) \
  struct Api {                                                 \
    FUNCTIONS(VARLO_LAZY_MEMBER)                               \
  };                                                           \
  platform::LazyLibrary& Api##Library() {                      \
    static platform::LazyLibrary library(soname);              \
    return library;                                            \
  }                                                            \
  const Api* Loaded() {                                        \
    static const Api* const loaded = []() -> const Api* {      \
      static Api api;                                          \
      platform::LazyLibrary& library = Api##Library();         \
      bool complete = true;                                    \
      FUNCTIONS(VARLO_LAZY_BIND)                               \
      return complete ? &api : nullptr;                        \
    }();                                                       \
    return loaded;                                             \
  }
