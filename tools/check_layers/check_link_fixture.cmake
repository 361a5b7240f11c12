# Builds a small project's layer link checks and reports each one's outcome,
# with the linker's words where it failed. Run as a script:
#   cmake -DSOURCE=<project> -DBINARY=<folder> -DCHECKS=<a;b> -DLAYER_LINK_CHECK=<LayerLinkCheck.cmake>
#         -DCOMPILER=<c++> [-DGENERATOR=<generator>] [-DLAYERS=<a;b>] -P check_link_fixture.cmake
# LAYERS, if given, goes on to the project. GENERATOR (the calling build's)
# spares the project the slower default of Unix Makefiles.
file(REMOVE_RECURSE "${BINARY}")
set(generator "")
if(GENERATOR)
  set(generator -G "${GENERATOR}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${generator} -S "${SOURCE}" -B "${BINARY}" -DCMAKE_CXX_COMPILER=${COMPILER}
                        -DLAYER_LINK_CHECK=${LAYER_LINK_CHECK} "-DLAYERS=${LAYERS}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
  message(FATAL_ERROR "The fixture did not configure:\n${output}")
endif()
foreach(check ${CHECKS})
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${BINARY}" --target ${check}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(failed)
    message("${check}: refused\n${output}")
  else()
    message("${check}: linked")
  endif()
endforeach()
