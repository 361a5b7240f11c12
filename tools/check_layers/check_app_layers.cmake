# Checks that the program's folders form layers. Run as a script:
#   cmake -DAPP=<app folder> -DSUBSYSTEMS=<the subsystems, lowest first> -P check_app_layers.cmake
# - base/ includes only base;
# - the subsystems come in one order (SUBSYSTEMS): each includes base,
#   itself and the subsystems before it, never a later one (that would close
#   a cycle between subsystems), a window or the shell;
# - the windows of a subsystem, forms/<subsystem>/, include base, their own
#   subsystem and their own folder; the shell's windows, forms/shell/, base,
#   every subsystem and their own folder, never the shell itself;
# - shell/ is the top and includes everything.
# The program reaches the engine only through its public headers, so an
# include of an engine folder is refused everywhere, as is one of a folder
# that is no layer. Every refused include is reported and the check fails.
cmake_minimum_required(VERSION 3.25)
set(subsystems ${SUBSYSTEMS})
if(NOT subsystems)
  message(FATAL_ERROR "No subsystems given")
endif()

if(NOT IS_DIRECTORY "${APP}")
  message(FATAL_ERROR "No program folder at '${APP}'")
endif()

# The layer of a path below app/: base, shell, a subsystem, forms/<name>; "" for none.
function(layer_of path result)
  string(REGEX MATCH "^[^/]+" top "${path}")
  if(top STREQUAL "forms")
    string(REGEX MATCH "^forms/[^/]+/" form "${path}")
    string(REGEX REPLACE "/$" "" form "${form}")
    if(form STREQUAL "")
      set(top "")
    else()
      string(REGEX REPLACE "^forms/" "" owner "${form}")
      if(NOT owner STREQUAL "shell" AND NOT owner IN_LIST subsystems)
        set(form "")
      endif()
      set(top "${form}")
    endif()
  elseif(NOT top STREQUAL "base" AND NOT top STREQUAL "shell" AND NOT top IN_LIST subsystems)
    set(top "")
  endif()
  set(${result} "${top}" PARENT_SCOPE)
endfunction()

# Whether a file of layer `from` may include one of layer `to`.
function(may_include from to result)
  set(allowed FALSE)
  if(to STREQUAL "")
    # no layer: refused
  elseif(from STREQUAL "shell" OR to STREQUAL "base" OR to STREQUAL from)
    set(allowed TRUE)
  elseif(from IN_LIST subsystems)
    list(FIND subsystems "${from}" own_place)
    list(FIND subsystems "${to}" their_place)
    if(their_place GREATER_EQUAL 0 AND their_place LESS own_place)
      set(allowed TRUE)
    endif()
  elseif(from STREQUAL "forms/shell")
    if(to IN_LIST subsystems)
      set(allowed TRUE)
    endif()
  elseif(from MATCHES "^forms/(.+)$")
    if(to STREQUAL CMAKE_MATCH_1)
      set(allowed TRUE)
    endif()
  endif()
  set(${result} ${allowed} PARENT_SCOPE)
endfunction()

set(violations "")
file(GLOB_RECURSE sources RELATIVE "${APP}" "${APP}/*.h" "${APP}/*.cpp")
list(SORT sources)
if(NOT sources)
  message(FATAL_ERROR "No program sources found under '${APP}'")
endif()
foreach(source ${sources})
  layer_of("${source}" own)
  file(STRINGS "${APP}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"(app|engine)/")
  foreach(line ${includes})
    string(STRIP "${line}" line)
    set(allowed FALSE)
    set(theirs "")
    if(line MATCHES "\"app/([^\"]*)\"" AND NOT own STREQUAL "")
      layer_of("${CMAKE_MATCH_1}" theirs)
      may_include("${own}" "${theirs}" allowed)
    endif()
    if(allowed)
      continue()
    endif()
    if(own IN_LIST subsystems AND theirs IN_LIST subsystems)
      list(APPEND violations "  ${source}: ${line} (a subsystem cycle: ${theirs} comes after ${own})")
    else()
      list(APPEND violations "  ${source}: ${line}")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n" report)
  message(FATAL_ERROR "Includes that reach a higher layer or no layer of the program:\n${report}")
endif()
list(LENGTH sources checked)
message(STATUS "${checked} program files include only what their layer may use")
