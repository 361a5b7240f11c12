# Compiler settings shared by every target of our own code.

if(TRELLISANDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # The reports need file and line only; full debug information would cost
  # this build a good part of its compile and link time.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-gline-tables-only)
    # This tree links some fifty sanitized programs; lld links them several
    # times faster than the default linker.
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld TRELLISANDE_HAS_LLD)
    if(TRELLISANDE_HAS_LLD)
      add_link_options(-fuse-ld=lld)
    endif()
  endif()
endif()

# Under the sanitizers the tests spend most of their time in the engine's and
# the platform's drawing and flooding loops; optimised lightly they run about
# three times as fast, and the sanitizers check them as before.
function(trellisande_sanitized_speed target)
  if(TRELLISANDE_SANITIZE OR TRELLISANDE_BUILD_FUZZERS)
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()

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
  set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc_own_headers)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" AND TARGET sanitizer_options)
    target_link_libraries(${target} PRIVATE sanitizer_options)
  endif()
endfunction()

# Every program of a sanitized build carries the sanitizer settings, so the
# tools the build runs and the program the tests start report alike.
if(TRELLISANDE_SANITIZE OR TRELLISANDE_BUILD_FUZZERS)
  # The programs link at fixed addresses: placed anywhere, a sanitized program
  # has a million addresses of its own to patch at each start (the
  # sanitizers' tables of globals and types above all), some three tenths of a
  # second of processor time for every test process and every program the
  # tests start. The libraries stay position independent.
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>")
  add_library(sanitizer_options OBJECT ${PROJECT_SOURCE_DIR}/tests/support/sanitizer_options.cpp)
  target_compile_definitions(sanitizer_options PRIVATE
    TRELLISANDE_LEAK_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/support/leak_suppressions.txt")
  trellisande_defaults(sanitizer_options)
  # Its fontconfig routines stand in for the library's in every program,
  # whichever library of the program calls them.
  target_link_options(sanitizer_options INTERFACE -Wl,--export-dynamic-symbol=FcInit
                      -Wl,--export-dynamic-symbol=FcFontMatch)
endif()

# Each test program runs as this many CTest entries, each one GoogleTest shard
# of its tests in one process: far cheaper than a process per test, yet the
# programs still run side by side. A failing entry's log names the failed
# tests with their messages. A program whose tests take far longer than the
# others' asks for more (SHARDS of trellisande_test), so that it does not
# hold up the end of a run.
set(TRELLISANDE_TEST_SHARDS 4)
# The longest an entry may run, five times a stress run's slowest entry: a
# stuck one fails in this time rather than hold the run up.
set(TRELLISANDE_TEST_TIMEOUT 600)

# The entries of a test program's tests that pass a GoogleTest filter; with
# CORPUS they are named and labelled "corpus". Each entry runs the program
# through LAUNCHER (a command and its arguments) when one is given, with the
# further ENVIRONMENT settings.
#
# An entry still running after TRELLISANDE_TEST_TIMEOUT seconds is ended and
# fails: every wait of a test has a deadline far below it, so only a test
# stuck where no deadline reaches (a loop of the code under test) gets there,
# and a run that meets one still ends well within CI's limit.
#
# A run with no timings yet (a fresh clone's) starts the entries of highest
# COST first, so that the longest do not hold up its end: the damaged-file
# replays hold the longest single tests, and the program's tests take longest
# as a whole. COST overrides that guess for a program of other kind.
function(trellisande_test_shards name filter)
  cmake_parse_arguments(ARG "CORPUS" "SHARDS;COST" "LAUNCHER;ENVIRONMENT" ${ARGN})
  set(prefix ${name})
  if(ARG_CORPUS)
    set(prefix ${name}-corpus)
  endif()
  set(shards ${TRELLISANDE_TEST_SHARDS})
  if(ARG_SHARDS)
    set(shards ${ARG_SHARDS})
  endif()
  foreach(shard RANGE 1 ${shards})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${prefix}/${shard} COMMAND ${ARG_LAUNCHER} $<TARGET_FILE:${name}> --gtest_filter=${filter})
    set(environment GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${index} ${ARG_ENVIRONMENT})
    set_tests_properties(${prefix}/${shard} PROPERTIES ENVIRONMENT "${environment}"
                                                       TIMEOUT ${TRELLISANDE_TEST_TIMEOUT})
    if(ARG_CORPUS)
      set_tests_properties(${prefix}/${shard} PROPERTIES LABELS corpus)
    endif()
    if(ARG_COST)
      set_tests_properties(${prefix}/${shard} PROPERTIES COST ${ARG_COST})
    elseif(ARG_CORPUS)
      set_tests_properties(${prefix}/${shard} PROPERTIES COST 20)
    elseif(name MATCHES "^app_")
      set_tests_properties(${prefix}/${shard} PROPERTIES COST 10)
    endif()
    if(name MATCHES "${TRELLISANDE_WINDOW_TESTS}")
      set_property(TEST ${prefix}/${shard} APPEND PROPERTY LABELS window)
    endif()
  endforeach()
endfunction()

# The test programs that drive the program's windows, the main window's and
# the start-up's included: their tests are labelled "window" and the target
# window_tests builds them, for the stress run (scripts/test --stress).
set(TRELLISANDE_WINDOW_TESTS "^app_(forms_[a-z]+|shell|startup|screen)_tests$")
function(trellisande_window_test name)
  if(name MATCHES "${TRELLISANDE_WINDOW_TESTS}")
    add_dependencies(window_tests ${name})
  endif()
endfunction()

# Compiles the target's files sixteen to a unit: most of a unit's cost is the
# headers it parses (Qt's above all) and the inline code it generates again,
# which a batch does once. File-local names must therefore differ between the
# files of a target; a test file whose helpers share names with another's
# keeps them in a namespace of its own.
# A tree configured with TRELLISANDE_UNITY_BUILD=OFF compiles each file on its
# own, which proves that every file includes what it uses.
function(trellisande_batch_units name)
  if(NOT TRELLISANDE_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
endfunction()

# In the sanitized tree the program's libraries and test programs load the
# headers most of their units parse (Qt's widgets, GoogleTest) precompiled,
# rather than each unit parsing them again. The Release tree parses them as
# written, so it still proves that every file includes what it uses.
#
# The program's libraries share one header, made once by app_layer_headers
# (app/CMakeLists.txt) with the definitions they all have; clang refuses a
# header made with other code-generation flags or another value of a macro,
# and definitions of their own they add on top. The readers the fuzz targets
# drive, compiled with coverage, share a second one made with it
# (fuzz/CMakeLists.txt). Only a library that links Qt itself takes the header:
# with it, every unit needs Qt's core library.
function(trellisande_precompile_qt_headers name)
  if(TRELLISANDE_SANITIZE)
    target_precompile_headers(${name} REUSE_FROM app_layer_headers)
  endif()
endfunction()

# A library that makes the program's libraries' precompiled header and holds
# nothing else.
function(trellisande_qt_headers name)
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/app/base/layer_headers.cpp)
  trellisande_defaults(${name})
  target_link_libraries(${name} PRIVATE Qt6::Widgets)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional> <string> <vector>
    <QApplication> <QComboBox> <QDir> <QFile> <QFileInfo> <QFrame> <QImage> <QKeyEvent> <QLabel> <QLineEdit>
    <QMouseEvent> <QPainter> <QPushButton> <QRadioButton> <QScrollBar> <QString> <QStringList>
    <QTextCursor> <QTextDocument> <QTimer> <QToolButton> <QWidget>)
endfunction()

# The program's test programs share the header of app_test_headers, the
# others that of unit_test_headers (tests/CMakeLists.txt).
function(trellisande_precompile_test_headers name)
  if(NOT TRELLISANDE_SANITIZE)
    return()
  endif()
  if(name MATCHES "^app_")
    target_precompile_headers(${name} REUSE_FROM app_test_headers)
  else()
    # The header is made position independent as Qt has its users compile
    # (-fPIC), and the programs that do not link Qt compile so too: clang
    # refuses a header made for position-independent executables alone.
    target_compile_options(${name} PRIVATE -fPIC)
    target_precompile_headers(${name} REUSE_FROM unit_test_headers)
  endif()
endfunction()

# TRELLISANDE_DEBIAN_PYTHON: Debian's own python3, never the first one on
# PATH, which may lack Debian's modules; the configuration fails unless it
# imports the module that the named package installs (scripts/setup does).
function(trellisande_require_debian_python module package)
  find_program(TRELLISANDE_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CACHE REQUIRED)
  execute_process(COMMAND ${TRELLISANDE_DEBIAN_PYTHON} -c "import ${module}"
                  RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
  if(missing)
    message(FATAL_ERROR "${TRELLISANDE_DEBIAN_PYTHON} cannot import ${module}: install ${package} (scripts/setup does)")
  endif()
  set(TRELLISANDE_DEBIAN_PYTHON ${TRELLISANDE_DEBIAN_PYTHON} PARENT_SCOPE)
endfunction()

# A unit-test executable: one per source folder; SHARDS gives a program whose
# tests take far longer than the others more entries, and COST its entries'
# place in a first run's order (see trellisande_test_shards). CORPUS is a
# GoogleTest filter naming its tests of a reader of outside files, damaged
# files above all: their entries get the label "corpus", and the target
# corpus_tests builds every executable that has some (CI runs them under the
# sanitizers).
function(trellisande_test name)
  cmake_parse_arguments(ARG "" "CORPUS;SHARDS;COST" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  trellisande_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_main GTest::gtest GTest::gmock)
  # A test body gains nothing from optimisation, which costs a quarter of the
  # unit's compile time; the code it proves keeps the build's.
  target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0>)
  trellisande_batch_units(${name})
  trellisande_precompile_test_headers(${name})
  trellisande_window_test(${name})
  if(NOT ARG_CORPUS)
    trellisande_test_shards(${name} "*" SHARDS ${ARG_SHARDS} COST ${ARG_COST})
    return()
  endif()
  add_dependencies(corpus_tests ${name})
  trellisande_test_shards(${name} ${ARG_CORPUS} CORPUS SHARDS ${ARG_SHARDS} COST ${ARG_COST})
  if(NOT ARG_CORPUS STREQUAL "*")
    trellisande_test_shards(${name} -${ARG_CORPUS} SHARDS ${ARG_SHARDS} COST ${ARG_COST})
  endif()
endfunction()

# A test that every export declared in a folder of headers is defined,
# unmangled, in a shared library's dynamic symbol table.
function(trellisande_exports_test name library headers)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${library}> -DHEADERS=${headers}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_exports.cmake)
endfunction()
