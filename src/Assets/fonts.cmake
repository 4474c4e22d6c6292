# Text and symbol fonts, embedded at build time from the system's font packages (fonts-inter and
# fonts-material-design-icons-iconfont, installed by scripts/deps.sh), so every machine and every
# snapshot draws with the same faces. The font files are not kept in the repository.
set(tolvo_inter_dir /usr/share/fonts/opentype/inter)
set(tolvo_material_dir /usr/share/fonts/truetype/material-design-icons-iconfont)
set(tolvo_font_files
    ${tolvo_inter_dir}/Inter-Regular.otf
    ${tolvo_inter_dir}/Inter-Medium.otf
    ${tolvo_inter_dir}/Inter-SemiBold.otf
    ${tolvo_inter_dir}/Inter-Bold.otf
    ${tolvo_material_dir}/MaterialIcons-Regular.ttf)
foreach(font_file IN LISTS tolvo_font_files)
    if(NOT EXISTS ${font_file})
        message(FATAL_ERROR "Missing ${font_file}: run scripts/deps.sh")
    endif()
    get_filename_component(font_name ${font_file} NAME)
    set_source_files_properties(${font_file} PROPERTIES QT_RESOURCE_ALIAS ${font_name})
endforeach()
qt_add_resources(tolvo_ui tolvo_fonts
    PREFIX /fonts
    FILES ${tolvo_font_files})
