# -Wnull-dereference is left out: GCC only runs it on optimised builds, where
# it guesses at paths through checked handles and reports false alarms.
function(rg_enable_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
  if(RG_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
