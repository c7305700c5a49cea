# The game stands in floors above the engine. Each floor is one static
# library built from every source under its folder, and links only the
# floors below it, so that a floor never needs one above it to link.
# tools/floor_check (run by every build) fails on an include that runs
# upward or round a circle.
#
# rg_floor_library(<target> <folder> [EXCLUDE <files...>] LINKS <lower floors...>)
function(rg_floor_library target folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/${excluded})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  rg_target_defaults(${target})
endfunction()
