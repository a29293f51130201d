# Libraries that parts of the platform layer are built on. System code never
# sees their headers, and the programs do not link them: the platform loads
# each when it is first needed (platform/lazy_library.h), so the start of the
# program loads none of them.

# HTTPS downloads (platform/net/): libcurl.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
# Digests (platform/md5.cpp): OpenSSL's libcrypto.
find_package(OpenSSL REQUIRED)
# HID devices (platform/device/hidraw_backend.cpp): hidapi on hidraw.
pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-hidraw)

foreach(library PkgConfig::CURL OpenSSL::Crypto PkgConfig::HIDAPI)
  target_include_directories(platform SYSTEM PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_options(platform PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_OPTIONS>)
endforeach()
target_link_libraries(platform PRIVATE ${CMAKE_DL_LIBS})
