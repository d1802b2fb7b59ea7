# The fuzz build (MIRSEKDOF_FUZZ): clang's libFuzzer drives the checks of tests/fuzz. Every
# library is built with libFuzzer's coverage hooks, AddressSanitizer and UndefinedBehaviorSanitizer,
# so that a fault anywhere in the code under test stops the run and keeps its input. ./dev fuzz
# configures it in build-fuzz/ and builds only the fuzzers.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "MIRSEKDOF_FUZZ needs clang and its libFuzzer: configure with "
                        "-DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=all)
add_link_options(-fsanitize=address,undefined)

# The libFuzzer program <target>-fuzzer from `source`, which defines LLVMFuzzerTestOneInput.
function(mirsekdof_add_fuzzer target source)
    add_executable(${target}-fuzzer ${source})
    target_link_libraries(${target}-fuzzer PRIVATE fuzz-checks)
    target_link_options(${target}-fuzzer PRIVATE -fsanitize=fuzzer)
endfunction()
