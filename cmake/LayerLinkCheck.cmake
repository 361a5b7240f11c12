# A layer's link check: a small program that links the layer's library whole
# with only what the library itself names, the layers below it. A routine the
# layer calls but only a higher layer defines is then an undefined symbol, and
# the build fails naming it. The checks share one compiled entry point.
function(trellisande_layer_link_check layer)
  if(NOT TARGET layer_link_check_main)
    add_library(layer_link_check_main OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/layer_link_check_main.cpp)
    set_target_properties(layer_link_check_main PROPERTIES AUTOMOC OFF)
  endif()
  add_executable(${layer}_link_check $<TARGET_OBJECTS:layer_link_check_main>)
  set_target_properties(${layer}_link_check PROPERTIES AUTOMOC OFF)
  target_link_libraries(${layer}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
endfunction()

# Stacks layers given lowest first: each links the one before it (and so all
# below it) and nothing above, and gets its link check.
function(trellisande_stack_layers)
  set(below "")
  foreach(layer ${ARGN})
    if(below)
      target_link_libraries(${layer} PUBLIC ${below})
    endif()
    trellisande_layer_link_check(${layer})
    set(below ${layer})
  endforeach()
endfunction()
