# Checks that the program keeps its run-long values in its one program state:
# no object of the given static libraries may sit in writable static storage
# (.bss, .data and their thread-local kin) but the state itself. Namespace-
# scope variables and function-local statics are both found this way, whatever
# they are called. Run as a script:
#   cmake -DLIBRARIES=<a.a;b.a> -DALLOWED=<regex> -DOBJDUMP=<objdump> -P check_program_globals.cmake
# Compiler, sanitizer and Qt bookkeeping (exception references, unnamed
# compiler records, the address sanitizer's one-definition markers, the
# fuzzer's coverage counters, meta-type records) is not the program's and is skipped.
if(NOT LIBRARIES)
  message(FATAL_ERROR "No libraries to check")
endif()
if(NOT OBJDUMP)
  set(OBJDUMP objdump)
endif()

set(found "")
foreach(library ${LIBRARIES})
  execute_process(COMMAND ${OBJDUMP} -t -C ${library} OUTPUT_VARIABLE table RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${OBJDUMP} could not read ${library}")
  endif()
  string(REPLACE "\n" ";" lines "${table}")
  foreach(line ${lines})
    # address, flags, "O" for an object, section, size, name
    if(NOT line MATCHES "^[0-9a-f]+ .* O (\\.t?bss|\\.t?data)([^ \t]*)[ \t]+[0-9a-f]+ +(.*)$")
      continue()
    endif()
    set(section "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    set(name "${CMAKE_MATCH_3}")
    string(REGEX REPLACE "^\\.hidden " "" name "${name}")
    if(section MATCHES "^\\.data\\.rel\\.ro" OR name MATCHES "^DW\\.ref\\." OR name MATCHES "^QtPrivate::"
       OR name MATCHES "^QMetaTypeId(QObject)?<" OR name MATCHES "^(bool )?QMetaType::register[A-Za-z]*Impl<"
       OR name MATCHES "^guard variable for "
       OR name MATCHES "^__(unnamed_|odr_asan|sancov_)")
      continue()
    endif()
    if(ALLOWED AND name MATCHES "${ALLOWED}")
      continue()
    endif()
    list(APPEND found "  ${name}")
  endforeach()
endforeach()

if(found)
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  list(JOIN found "\n" report)
  message(FATAL_ERROR "Writable static objects outside the program state:\n${report}")
endif()
message(STATUS "No writable static object outside the program state")
