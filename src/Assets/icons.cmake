# The application's icon in the desktop's icon theme (hicolor): the logo itself as the scalable
# icon, and the fixed sizes that menus and task bars look for, rendered from it at build time by
# a small tool on the program's own Qt SVG renderer, so no drawing program is needed to build.
include(GNUInstallDirs)
set(tolvo_icon_svg ${CMAKE_CURRENT_LIST_DIR}/images/Logo.svg)
set(tolvo_icon_sizes 16 32 48 64 128 256)
set(tolvo_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(tolvo_icon_theme_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

add_executable(tolvo_render_icons ${CMAKE_CURRENT_LIST_DIR}/tools/RenderIcons.cpp)
target_link_libraries(tolvo_render_icons PRIVATE tolvo_options Qt6::Gui Qt6::Svg)

set(tolvo_icon_pngs)
foreach(size IN LISTS tolvo_icon_sizes)
    set(png ${tolvo_icon_dir}/${size}x${size}/apps/tolvo.png)
    list(APPEND tolvo_icon_pngs ${png})
    install(FILES ${png} DESTINATION ${tolvo_icon_theme_dir}/${size}x${size}/apps)
endforeach()
string(REPLACE ";" ", " tolvo_icon_size_list "${tolvo_icon_sizes}")
add_custom_command(OUTPUT ${tolvo_icon_pngs}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
        $<TARGET_FILE:tolvo_render_icons> ${tolvo_icon_svg} ${tolvo_icon_dir} tolvo
        ${tolvo_icon_sizes}
    DEPENDS tolvo_render_icons ${tolvo_icon_svg}
    COMMENT "Rendering the application icon at ${tolvo_icon_size_list} pixels"
    VERBATIM)
add_custom_target(tolvo_icons ALL DEPENDS ${tolvo_icon_pngs})
install(FILES ${tolvo_icon_svg} DESTINATION ${tolvo_icon_theme_dir}/scalable/apps RENAME tolvo.svg)
