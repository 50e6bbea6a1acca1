# The fuzz configuration (POOLHALL_FUZZ=ON, made by tools/fuzz.sh): every
# library built with clang for libFuzzer's coverage, with AddressSanitizer
# and UndefinedBehaviorSanitizer stopping at the first fault.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "POOLHALL_FUZZ needs clang and libFuzzer: configure with "
                      "-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 (or run tools/fuzz.sh)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
