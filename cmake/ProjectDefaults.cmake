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

# A unit-test executable: one per source folder, discovered by CTest. CORPUS is
# a GoogleTest filter naming its tests of a reader of outside files, damaged
# files above all: they get the label "corpus", and the target corpus_tests
# builds every executable that has some (CI runs them under the sanitizers).
function(trellisande_test name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  trellisande_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_main GTest::gtest GTest::gmock)
  if(NOT ARG_CORPUS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    return()
  endif()
  add_dependencies(corpus_tests ${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER ${ARG_CORPUS} PROPERTIES LABELS corpus)
  if(NOT ARG_CORPUS STREQUAL "*")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER -${ARG_CORPUS})
  endif()
endfunction()

# A test that every export declared in a folder of headers is defined,
# unmangled, in a shared library's dynamic symbol table.
function(trellisande_exports_test name library headers)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${library}> -DHEADERS=${headers}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_exports.cmake)
endfunction()
