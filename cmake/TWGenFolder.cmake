include(${CMAKE_CURRENT_LIST_DIR}/Folders.cmake)

# twgen_folder(<folder> SOURCES <file>... [LINK <library>...])
# The library of one folder of src/ (twgen_<folder>, a / read as _) from its
# listed sources, linking the libraries of the folders it builds on (see
# Folders.cmake) and LINK privately. A folder of Qt code gets the toolkit.
function(twgen_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    if(NOT folder IN_LIST TWGEN_FOLDERS)
        message(FATAL_ERROR "${folder} is not in the folder table (cmake/Folders.cmake)")
    endif()
    string(REPLACE "/" "_" name "twgen_${folder}")
    list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC twgen_options PRIVATE ${arg_LINK})
    foreach(used IN LISTS TWGEN_USES_${folder})
        string(REPLACE "/" "_" used_name "twgen_${used}")
        target_link_libraries(${name} PUBLIC ${used_name})
    endforeach()
    if(folder IN_LIST TWGEN_QT_FOLDERS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
        set_target_properties(${name} PROPERTIES TWGEN_QT ON AUTOMOC ON AUTORCC ON)
    endif()
    # The window module takes these in.
    if(TWGEN_GUI)
        set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
endfunction()
