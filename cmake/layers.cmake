# The system's layers, one static library each, named after its folder. A
# layer links exactly the layers its row of the include test's table allows
# (tests/system/include_direction_test.cpp), so that using a layer it may not
# use fails to link, not only that test: each layer's library is linked whole
# into a program of its own, link-check-<folder>, beside nothing but what it
# links. The include test also compares this link graph with its table
# (layer_links.txt in the build folder, written at the end of the top-level
# CMakeLists.txt).

# An empty program for the link checks.
set(VARLO_LINK_CHECK_MAIN ${CMAKE_BINARY_DIR}/generated/link_check_main.cpp)
file(GENERATE OUTPUT ${VARLO_LINK_CHECK_MAIN} CONTENT "int main() { return 0; }\n")

# Records that target belongs to layer, with the targets it links, for the
# include test.
function(varlo_record_layer layer target)
  set_property(GLOBAL APPEND_STRING PROPERTY VARLO_LAYER_LINKS
               "${layer} ${target} $<TARGET_PROPERTY:${target},LINK_LIBRARIES>\n")
endfunction()

# Writes the recorded layers' link graph for the include test.
function(varlo_write_layer_links)
  get_property(content GLOBAL PROPERTY VARLO_LAYER_LINKS)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layer_links.txt CONTENT "${content}")
endfunction()

# A program that links library whole beside nothing but what it links
# (link-check-<library>): a call into a library it does not link fails to
# link. Only its undefined symbols matter: without debug information it links
# in half the time.
function(varlo_link_check library)
  add_executable(link-check-${library} ${VARLO_LINK_CHECK_MAIN})
  target_link_libraries(link-check-${library} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>)
  target_link_options(link-check-${library} PRIVATE LINKER:--strip-debug)
endfunction()

# varlo_layer(LAYER FOLDER [USES target...] [EXCLUDE regex...] [EXTRA source...])
# The library FOLDER of layer LAYER: every .cpp under the folder but those
# matching an EXCLUDE pattern, in batches (cmake/library_batches.cmake), with
# the EXTRA sources; it links the USES targets.
function(varlo_layer layer folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;EXCLUDE;EXTRA")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(pattern IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  varlo_library_sources(sources ${folder})
  add_library(${folder} STATIC ${sources} ${arg_EXTRA})
  target_link_libraries(${folder} PUBLIC ${arg_USES})
  varlo_record_layer(${layer} ${folder})
  varlo_link_check(${folder})
endfunction()
