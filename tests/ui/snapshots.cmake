# The snapshot renderer: every file under snapshots/ and snapshots/pages/ is compiled in, so an
# area adds its pages by adding one .cpp file there. The test keeps it building and running.
file(GLOB snapshot_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/snapshots/*.cpp ${CMAKE_CURRENT_LIST_DIR}/snapshots/*.h
    ${CMAKE_CURRENT_LIST_DIR}/snapshots/pages/*.cpp)
add_tolvo_test(NAME tolvo_snapshots SOURCES ${snapshot_sources} LIBS tolvo_ui QT)
target_include_directories(tolvo_snapshots PRIVATE ${CMAKE_CURRENT_LIST_DIR}/snapshots)
target_compile_definitions(tolvo_snapshots PRIVATE
    TOLVO_SNAPSHOT_DIR="${CMAKE_BINARY_DIR}/snapshots")
