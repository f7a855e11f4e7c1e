# Shared compile settings for every target of the project.
add_library(thornvale_options INTERFACE)
target_include_directories(thornvale_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_options(thornvale_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wformat=2
  # Float results must be the same on every compiler and CPU: no fused multiply-add, no fast-math.
  -ffp-contract=off -fno-fast-math)
if(THORNVALE_WERROR)
  target_compile_options(thornvale_options INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # -Wrestrict misfires on std::string concatenation at -O2 and above in GCC 12 (GCC bug 105329).
  target_compile_options(thornvale_options INTERFACE -fcoroutines -Wno-restrict)
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # emscripten's libc++ 14 only has <experimental/coroutine>, which clang 14 marks deprecated.
  target_compile_options(thornvale_options INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
if(THORNVALE_SANITIZE)
  # GCC's "undefined" leaves out float-cast-overflow, which catches out-of-range float-to-int casts.
  set(_san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(thornvale_options INTERFACE ${_san})
  target_link_options(thornvale_options INTERFACE ${_san})
endif()
