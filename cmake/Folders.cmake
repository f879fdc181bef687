# The folders the parts of the build hand to each other: set here, before any
# folder is added, so that every folder sees the same paths whatever order
# the folders come in. Only paths live here; the files in them are named by
# the folder that makes them (target properties, see tools/pictures).

# The folder laid out as the installed toolset: Hangarix at its root,
# Lumavek in 4/ beside its images/.
set(LUMAVEK_READY_DIR "${CMAKE_BINARY_DIR}/ready")
set(LUMAVEK_READY_APP_DIR "${LUMAVEK_READY_DIR}/4")
set(LUMAVEK_READY_IMAGES_DIR "${LUMAVEK_READY_APP_DIR}/images")
# The pictures the picture tool draws to be compiled into each program.
set(LUMAVEK_EMBEDDED_PICTURES_DIR "${CMAKE_BINARY_DIR}/pictures/embedded")
set(HANGARIX_EMBEDDED_PICTURES_DIR "${CMAKE_BINARY_DIR}/pictures/hangarix")
# The desktop icons of both programs, drawn as the hicolor theme's folder.
set(HANGARIX_ICONS_DIR "${CMAKE_BINARY_DIR}/pictures/icons")
set(HANGARIX_ICON_SIZES 16 22 24 32 48 64 128 256)
# The AppStream data as the build fills it in, and the screenshots it points at.
set(HANGARIX_METAINFO_DIR "${CMAKE_BINARY_DIR}/packaging/metainfo")
set(HANGARIX_SCREENSHOTS_DIR "${CMAKE_BINARY_DIR}/screenshots")
# Where the toolset is installed, relative to the prefix, so that
# `cmake --install --prefix` and the package put everything in the same places.
include(GNUInstallDirs)
set(HANGARIX_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/hangarix")
set(HANGARIX_DESKTOP_PREFIX "cz.hangarix")
