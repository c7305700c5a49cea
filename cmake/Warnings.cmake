function(rg_enable_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference)
  if(RG_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
