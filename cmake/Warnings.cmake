# -Wnull-dereference is left out: GCC only runs it on optimised builds, where
# it guesses at paths through checked handles and reports false alarms.
function(rg_enable_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
  # GCC 12's optimiser reports a bogus overlap inside std::string's own
  # concatenation (its -Wrestrict false alarm on inlined char_traits).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # In a unity batch every source is an included file, so GCC takes the
  # file-local types of a source (a coroutine's frame, a pimpl's helper) for
  # ones a header leaks into classes of outside linkage.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(RG_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
