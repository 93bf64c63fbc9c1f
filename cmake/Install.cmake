# What `cmake --install` puts in place: the program without its symbols, a desktop entry and an icon.
include(GNUInstallDirs)

install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS vormelind)
install(FILES ${ASSET_SOURCES}/vormelind.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BAKED}/Icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME vormelind.png)
