# Every dependency comes from Debian's packages (scripts/setup installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)

# Debian's Bullet CMake config points at files that are not installed: use pkg-config.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

if(QUIVER_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # libmcrypt serves only as an independent cipher implementation for the tests.
  find_library(MCRYPT_LIBRARY mcrypt REQUIRED)
  find_path(MCRYPT_INCLUDE_DIR mcrypt.h REQUIRED)
  add_library(quiver_mcrypt INTERFACE)
  target_link_libraries(quiver_mcrypt INTERFACE ${MCRYPT_LIBRARY})
  target_include_directories(quiver_mcrypt INTERFACE ${MCRYPT_INCLUDE_DIR})
endif()
if(QUIVER_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
