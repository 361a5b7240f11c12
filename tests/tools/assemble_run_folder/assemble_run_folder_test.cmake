# Assembles a run folder from two builds' shipped files in turn, the user
# changing, removing and keeping files between them, and checks each file
# after each step. Run as a script: cmake -DSCRIPT=<AssembleRunFolder.cmake> -DWORK=<folder> -P ...
set(shipped "${WORK}/shipped")
set(run "${WORK}/run")
file(REMOVE_RECURSE "${WORK}")

function(ship file text)
  file(WRITE "${shipped}/${file}" "${text}")
endfunction()
function(user_writes file text)
  file(WRITE "${run}/${file}" "${text}")
endfunction()
function(assemble)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFROM=${shipped} -DTO=${run} -P ${SCRIPT} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the assembly failed")
  endif()
endfunction()
function(expect step file text)
  file(READ "${run}/${file}" present)
  if(NOT present STREQUAL text)
    message(FATAL_ERROR "${step}: ${file} holds '${present}', not '${text}'")
  endif()
endfunction()

# A folder assembled before the list was kept takes the build's files.
user_writes("Library.SLB" "older build")
ship("Library.SLB" "library 1")
ship("Templates/Default.tpw" "template 1")
ship("Schemes.dat" "schemes 1")
assemble()
expect("first assembly" "Library.SLB" "library 1")
expect("first assembly" "Templates/Default.tpw" "template 1")

# The user changes the library and removes the template; a newer build ships all three anew.
user_writes("Library.SLB" "the user's symbols")
file(REMOVE "${run}/Templates/Default.tpw")
ship("Library.SLB" "library 2")
ship("Templates/Default.tpw" "template 2")
ship("Schemes.dat" "schemes 2")
assemble()
expect("newer build" "Library.SLB" "the user's symbols")
expect("newer build" "Templates/Default.tpw" "template 2")
expect("newer build" "Schemes.dat" "schemes 2")

# The changed file stays the user's through later builds too.
ship("Library.SLB" "library 3")
assemble()
expect("later build" "Library.SLB" "the user's symbols")
expect("later build" "Schemes.dat" "schemes 2")
message(STATUS "every step kept the user's files and took the build's others")
