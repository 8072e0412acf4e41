# Fails when a core source under ROOT includes what core must not: a Qt
# header, platform/, adapters/, cli/ or ui/ code, <sodium.h>, <nlohmann/...>,
# <dtl/...> or a POSIX header. Core is every folder of ROOT except platform,
# adapters, cli and the ui folders.
#     cmake -DROOT=<src folder> -P CheckCoreIncludes.cmake
if(NOT ROOT)
    message(FATAL_ERROR "ROOT is not set")
endif()
get_filename_component(ROOT ${ROOT} ABSOLUTE)

set(forbidden
    "<Q[A-Za-z0-9_]*(/[^>]*)?>"
    "<Qt[A-Za-z0-9_]*/"
    "[\"<](.*/)?(platform|adapters|cli|ui)/"
    "<sodium\\.h>"
    "<nlohmann/"
    "<dtl/"
    "<(unistd|fcntl|termios|pthread|dirent|dlfcn|poll|pwd|grp|spawn|syslog|glob|fnmatch|libgen|strings|semaphore|sched|wordexp|regex|utime|mqueue|aio|netdb|ifaddrs)\\.h>"
    "<(sys|netinet|arpa|net|linux|asm)/")

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
    if(source MATCHES "^(platform|adapters|cli)/" OR source MATCHES "(^|/)ui/")
        continue()
    endif()
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        foreach(pattern IN LISTS forbidden)
            if(line MATCHES "#[ \t]*include[ \t]*${pattern}")
                string(APPEND faults "  ${source}: ${line}\n")
                break()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Core includes what only platform, cli or ui may:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "Core includes checked in ${count} files under ${ROOT}")
