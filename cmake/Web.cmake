# The browser build: configure with emcmake (Debian's emscripten) and
# -DRG_WEB_PREFIX=<folder of the libraries scripts/web-libs.sh built>.
# Emscripten's ports would download, so nothing here says -lSDL2: every
# library is linked by its full path.
if(NOT EMSCRIPTEN)
  return()
endif()

set(RG_WEB_PREFIX "" CACHE PATH "Where the browser's SDL2 family and freetype are installed")
if(NOT EXISTS "${RG_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "RG_WEB_PREFIX must name the folder scripts/web-libs.sh printed (no libSDL2.a in '${RG_WEB_PREFIX}')")
endif()

# JSON parse errors are caught; the browser toolchain defines `unix`.
add_compile_options(-fexceptions -Uunix)
# No plain call is turned into a tail call (return_call): with this toolchain
# some of them never reached their callee (a label's language listener was
# never registered, so the battle's texts kept the old language). The
# coroutines' own guaranteed tail calls are not affected.
add_compile_options(-fno-optimize-sibling-calls)
add_link_options(-fexceptions)
# emcmake makes node the emulator, so tests are found by running them.

# The header-only libraries come from Debian's packages; only their own
# folders are put on the path, never /usr/include (the host's C library).
set(RG_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${RG_WEB_HEADERS})
foreach(folder nlohmann glm)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing (nlohmann-json3-dev, libglm-dev)")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${RG_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${RG_WEB_HEADERS})
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${RG_WEB_HEADERS})

add_library(rg_web_sdl INTERFACE)
target_include_directories(rg_web_sdl SYSTEM INTERFACE
  ${RG_WEB_PREFIX}/include ${RG_WEB_PREFIX}/include/SDL2 ${RG_WEB_PREFIX}/include/freetype2)
target_link_libraries(rg_web_sdl INTERFACE
  ${RG_WEB_PREFIX}/lib/libSDL2_ttf.a ${RG_WEB_PREFIX}/lib/libSDL2_mixer.a ${RG_WEB_PREFIX}/lib/libSDL2_image.a
  ${RG_WEB_PREFIX}/lib/libfreetype.a ${RG_WEB_PREFIX}/lib/libSDL2.a)
# SDL's audio calls these from JavaScript; a response file keeps CMake off the `$`.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.rsp
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
target_link_options(rg_web_sdl INTERFACE "@${CMAKE_BINARY_DIR}/web-library-funcs.rsp")

# Every program may grow its memory and reads its files synchronously.
add_link_options(-sALLOW_MEMORY_GROWTH=1)

# The programs that only tests run under node skip the optimiser's slow
# link-time passes (about 50 s of CPU each); the page's program keeps them.
function(rg_web_test_program target)
  target_link_options(${target} PRIVATE -O1)
endfunction()
