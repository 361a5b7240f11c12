# Checks that the engine's folders form layers: a file may include only the
# folders listed before its own (and its own). Run as a script:
#   cmake -DENGINE=<engine folder> -P check_layers.cmake
# Every include of an engine folder after the file's own, or of a folder
# that is not a layer, is reported, and the check fails.
set(layers state geometry model file render simulation exports)

if(NOT IS_DIRECTORY "${ENGINE}")
  message(FATAL_ERROR "No engine folder at '${ENGINE}'")
endif()

set(violations "")
set(checked 0)
foreach(layer ${layers})
  list(FIND layers ${layer} own)
  file(GLOB_RECURSE sources "${ENGINE}/${layer}/*.h" "${ENGINE}/${layer}/*.cpp")
  foreach(source ${sources})
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"engine/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"engine/([^/\"]*)/.*$" "\\1" target "${line}")
      list(FIND layers "${target}" theirs)
      if(theirs EQUAL -1 OR theirs GREATER own)
        file(RELATIVE_PATH name "${ENGINE}" "${source}")
        string(STRIP "${line}" line)
        list(APPEND violations "  ${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "No engine sources found under '${ENGINE}'")
endif()
if(violations)
  list(JOIN violations "\n" report)
  message(FATAL_ERROR "Includes that reach a later layer (order: ${layers}):\n${report}")
endif()
message(STATUS "${checked} engine files include only their own or earlier layers")
