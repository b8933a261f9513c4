# Run by CPack on its staging tree before it packs it: Debian keeps a game's program in /usr/games, where
# `cmake --install` puts it in bin. The program finds its assets from either (../share/sandbag/assets).
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/sandbag" "${usr}/games/sandbag")
file(GLOB left "${usr}/bin/*")
if(left)
  message(FATAL_ERROR "games_folder.cmake: more than the game in bin: ${left}")
endif()
file(REMOVE_RECURSE "${usr}/bin")
