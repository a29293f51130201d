# Libraries of the device simulator, linked privately to the sim target: the
# firmware server fixture (sim/firmware_server/) is an HTTPS server on
# cpp-httplib with a throwaway OpenSSL certificate authority.
if(TARGET sim)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  find_package(OpenSSL REQUIRED)
  target_link_libraries(sim PRIVATE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
endif()
