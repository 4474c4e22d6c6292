# The window's pictures, our own SVG artwork, looked up by asset name (AssetImage): the file
# images/<Name>.svg is the asset "<Name>".
file(GLOB tolvo_image_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/images/*.svg)
foreach(image_file IN LISTS tolvo_image_files)
    get_filename_component(image_name ${image_file} NAME)
    set_source_files_properties(${image_file} PROPERTIES QT_RESOURCE_ALIAS ${image_name})
endforeach()
qt_add_resources(tolvo_ui tolvo_images
    PREFIX /images
    FILES ${tolvo_image_files})
