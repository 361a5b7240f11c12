# A layer's link check: a small program that links the layer's library whole
# with only what the library itself names, the layers below it. A routine the
# layer calls but only a higher layer defines is then an undefined symbol, and
# the build fails naming it.
function(trellisande_layer_link_check layer)
  add_executable(${layer}_link_check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/layer_link_check_main.cpp)
  target_link_libraries(${layer}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
endfunction()
