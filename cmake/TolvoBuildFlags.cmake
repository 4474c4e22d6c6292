# Warnings and sanitizers live on interface targets that every Tolvo target links, so the
# flags reach exactly our own code and never third-party headers.
add_library(tolvo_warnings INTERFACE)
target_compile_options(tolvo_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual -Wformat=2
    -Wimplicit-fallthrough)
# GCC 12's -Wrestrict misreads libstdc++'s own string concatenation once it is inlined at -O2
# and above (a known false positive): in an optimised build it stays a warning. The Debug
# build, where CI runs the tests, keeps every warning an error.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(tolvo_warnings INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-error=restrict>)
endif()

# The core has no Qt, so it can afford the stricter conversion checks that Qt's int-sized
# containers would drown in noise.
add_library(tolvo_strict_warnings INTERFACE)
target_compile_options(tolvo_strict_warnings INTERFACE
    -Wconversion -Wsign-conversion -Wold-style-cast -Wdouble-promotion)

add_library(tolvo_sanitizers INTERFACE)
if(TOLVO_SANITIZE)
    target_compile_options(tolvo_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(tolvo_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

add_library(tolvo_options INTERFACE)
target_link_libraries(tolvo_options INTERFACE tolvo_warnings tolvo_sanitizers)
target_compile_definitions(tolvo_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_CAST_FROM_BYTEARRAY QT_NO_KEYWORDS QT_STRICT_ITERATORS)

# Collects the sources of the given folders (relative to src/) so a new file needs no edit here.
function(tolvo_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB found CONFIGURE_DEPENDS
            ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/src/${dir}/*.h)
        list(APPEND files ${found})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library of the given folders' sources. A library whose folders hold no source yet
# still builds, so the layering stands before every layer has code.
function(tolvo_add_library name)
    tolvo_sources(files ${ARGN})
    list(FILTER files INCLUDE REGEX "\\.cpp$")
    if(NOT files)
        set(files ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${files} "// ${name} has no sources yet.\n")
    endif()
    tolvo_sources(headers ${ARGN})
    add_library(${name} STATIC ${headers} ${files})

    # Ninja reruns moc only for the headers it saw last time, so a header that came with a
    # re-glob would never be moc'ed in an existing build tree. When the file list changes, drop
    # moc's stamp so it runs again over the new list.
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_files.txt)
    string(REPLACE ";" "\n" listing "${headers}")
    set(previous "")
    if(EXISTS ${list_file})
        file(READ ${list_file} previous)
    endif()
    if(NOT previous STREQUAL listing)
        file(WRITE ${list_file} "${listing}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
endfunction()
