# Compiler settings shared by every target of our own code.

if(TRELLISANDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings are errors in our own code; third-party headers come in as system
# includes and are not affected.
function(trellisande_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports false -Wrestrict and -Wmaybe-uninitialized errors inside
  # inlined standard-library string code at -O2 and above; they stay warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=maybe-uninitialized)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A unit-test executable: one per source folder, discovered by CTest. LABELS
# marks every test of it, as "corpus" marks the replays of damaged files.
function(trellisande_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  trellisande_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_main GTest::gtest GTest::gmock)
  if(ARG_LABELS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# A test that every export declared in a folder of headers is defined,
# unmangled, in a shared library's dynamic symbol table.
function(trellisande_exports_test name library headers)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${library}> -DHEADERS=${headers}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_exports.cmake)
endfunction()
