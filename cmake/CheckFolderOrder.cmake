# Fails when a source under ROOT includes across the floors of
# cmake/Folders.cmake: a header of a folder that is not below its own along the
# table's edges (an include that climbs, or reaches a sibling page), a file in
# a folder the table does not know, or, in a folder of plain C++, a header
# from outside the standard library (Qt, POSIX, sodium, JSON, dtl). Each fault
# names the file and the line.
#     cmake -DROOT=<src folder> -P CheckFolderOrder.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
    message(FATAL_ERROR "ROOT is not set")
endif()
get_filename_component(ROOT ${ROOT} ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/Folders.cmake)

# The table itself: each folder builds only on folders listed before it, so
# the floors have no cycle. What a folder may include is itself and what its
# folders may.
set(faults "")
set(seen "")
foreach(folder IN LISTS TWGEN_FOLDERS)
    set(reach_${folder} ${folder})
    foreach(used IN LISTS TWGEN_USES_${folder})
        if(NOT used IN_LIST seen)
            string(APPEND faults "  table: ${folder} builds on ${used}, which is not below it\n")
        endif()
        list(APPEND reach_${folder} ${reach_${used}})
    endforeach()
    list(REMOVE_DUPLICATES reach_${folder})
    list(APPEND seen ${folder})
endforeach()

set(foreign_headers
    "<Q[A-Za-z0-9_]*(/[^>]*)?>"
    "<Qt[A-Za-z0-9_]*/"
    "<sodium\\.h>"
    "<nlohmann/"
    "<dtl/"
    "<(unistd|fcntl|termios|pthread|dirent|dlfcn|poll|pwd|grp|spawn|syslog|glob|fnmatch|libgen|strings|semaphore|sched|wordexp|regex|utime|mqueue|aio|netdb|ifaddrs)\\.h>"
    "<(sys|netinet|arpa|net|linux|asm)/")

# The folder of a path under ROOT, or of an include's path: X/ui for what lies
# in a ui folder, else the top folder (platform/secretservice is platform).
function(folder_of path out)
    if(path MATCHES "^([a-z]+)/ui/")
        set(${out} "${CMAKE_MATCH_1}/ui" PARENT_SCOPE)
    elseif(path MATCHES "^([a-z]+)/")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
foreach(source IN LISTS sources)
    folder_of(${source} folder)
    if(NOT folder IN_LIST TWGEN_FOLDERS)
        string(APPEND faults "  ${source}: its folder '${folder}' is not in cmake/Folders.cmake\n")
        continue()
    endif()
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]*)\"")
            folder_of(${CMAKE_MATCH_1} target)
            if(target AND NOT target IN_LIST reach_${folder})
                string(APPEND faults "  ${source}: ${line}  (${folder} may not include ${target})\n")
            endif()
        elseif(folder IN_LIST TWGEN_CORE_FOLDERS)
            foreach(pattern IN LISTS foreign_headers)
                if(line MATCHES "#[ \t]*include[ \t]*${pattern}")
                    string(APPEND faults "  ${source}: ${line}  (${folder} is plain C++)\n")
                    break()
                endif()
            endforeach()
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes against the folder order:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "Folder order checked in ${count} files under ${ROOT}")
