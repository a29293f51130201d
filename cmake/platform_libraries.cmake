# Libraries that parts of the platform layer are built on, linked privately so
# that system code never sees their headers.

# HTTPS downloads (platform/net/): libcurl, and OpenSSL for the extra trusted
# CA of tests.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(OpenSSL REQUIRED)
target_link_libraries(platform PRIVATE PkgConfig::CURL OpenSSL::SSL OpenSSL::Crypto)

# HID devices (platform/device/hidraw_backend.cpp): hidapi on hidraw.
pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-hidraw)
target_link_libraries(platform PRIVATE PkgConfig::HIDAPI)
