# The floors of src/: each folder, lowest first, with the folders it builds
# on. A folder may include its own headers and those of every folder below it
# along these edges; its library links the libraries of the folders it names.
# The include check (CheckFolderOrder.cmake) reads the same table.
set(TWGEN_FOLDERS
    resources
    shell
    features credentials serial memory
    sketch stdlib
    program
    toolchain
    upload
    adapters
    cli
    platform
    widgets
    features/ui credentials/ui serial/ui memory/ui sketch/ui stdlib/ui toolchain/ui upload/ui
    window)

set(TWGEN_USES_resources "")
set(TWGEN_USES_shell resources)
set(TWGEN_USES_features shell)
set(TWGEN_USES_credentials shell)
set(TWGEN_USES_serial shell)
set(TWGEN_USES_memory shell)
set(TWGEN_USES_sketch features credentials)
set(TWGEN_USES_stdlib credentials memory)
set(TWGEN_USES_program sketch stdlib)
set(TWGEN_USES_adapters program)
set(TWGEN_USES_toolchain program serial)
set(TWGEN_USES_upload toolchain)
set(TWGEN_USES_cli adapters upload)
set(TWGEN_USES_platform shell)
set(TWGEN_USES_widgets adapters)
set(TWGEN_USES_features/ui features widgets)
set(TWGEN_USES_credentials/ui credentials widgets)
set(TWGEN_USES_serial/ui serial widgets)
set(TWGEN_USES_memory/ui memory sketch widgets)
set(TWGEN_USES_sketch/ui sketch widgets)
set(TWGEN_USES_stdlib/ui stdlib widgets)
set(TWGEN_USES_toolchain/ui toolchain widgets)
set(TWGEN_USES_upload/ui upload widgets)
set(TWGEN_USES_window
    program widgets features/ui credentials/ui serial/ui memory/ui sketch/ui stdlib/ui
    toolchain/ui upload/ui)

# The folders of plain C++: the standard library and the headers of the
# folders below them only.
set(TWGEN_CORE_FOLDERS
    resources shell features credentials serial memory sketch stdlib program toolchain upload)
# The folders built on Qt Widgets.
set(TWGEN_QT_FOLDERS
    widgets features/ui credentials/ui serial/ui memory/ui sketch/ui stdlib/ui toolchain/ui
    upload/ui window)
