# Fails when the bootloader's code does not fit before its version word at the
# end of the 512-byte boot section: cmake -DCODE=<.text as raw bytes> -P this.
file(SIZE ${CODE} size)
if(size GREATER 510)
    message(FATAL_ERROR "optiboot is ${size} bytes of code, more than the boot section holds")
endif()
