# The libraries scripts/web_deps.sh builds with emcc, under the names the native build finds them by.
set(SANDBAG_WEB_PREFIX "" CACHE PATH "install prefix of the libraries built by scripts/web_deps.sh")
if(NOT EXISTS "${SANDBAG_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "SANDBAG_WEB_PREFIX='${SANDBAG_WEB_PREFIX}' holds no web libraries; build with ./scripts/web.sh")
endif()

function(sandbag_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARG_INCLUDES PREPEND "${SANDBAG_WEB_PREFIX}/include/")
  list(TRANSFORM ARG_LIBS PREPEND "${SANDBAG_WEB_PREFIX}/lib/")
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${ARG_LIBS}")
endfunction()

sandbag_web_library(PkgConfig::SDL2 INCLUDES . SDL2 LIBS libSDL2_mixer.a libSDL2.a libpng16.a libz.a)
sandbag_web_library(PkgConfig::PNG INCLUDES . LIBS libpng16.a libz.a)
sandbag_web_library(PkgConfig::PIXMAN INCLUDES pixman-1 LIBS libpixman-1.a)
sandbag_web_library(nlohmann_json::nlohmann_json INCLUDES .)

# The game throws and catches (asset errors, bad JSON): emcc leaves exceptions out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)


# The browser downloads the program: the game's own code is built for size, since a frame's time goes to
# pixman's compositing, not to it.
string(REPLACE "-O3" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
