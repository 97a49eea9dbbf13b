# Installs the build into a fresh prefix and validates what a desktop reads
# there. Run by ctest:
#   cmake -DBUILD=<build dir> -DPREFIX=<dir> -DCHECK=desktop-entry|metainfo
#         -DAPP_ID=<id> -DDATADIR=<share> -DBINDIR=<bin>
#         -DDESKTOP_FILE_VALIDATE=<tool> -DAPPSTREAMCLI=<tool> -P ValidateInstall.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()
set(share "${PREFIX}/${DATADIR}")

# The sizes of the application icon in the hicolor theme.
set(icon_sizes 128 96 72 64 48 32 24 16)

# Width and height of a PNG file, from its IHDR chunk.
function(png_size file width_var height_var)
  file(READ "${file}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 24 8 chunk)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
    message(FATAL_ERROR "${file} is not a PNG file")
  endif()
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  set(${width_var} ${width} PARENT_SCOPE)
  set(${height_var} ${height} PARENT_SCOPE)
endfunction()

if(CHECK STREQUAL "desktop-entry")
  set(entry "${share}/applications/${APP_ID}.desktop")
  if(NOT EXISTS "${entry}")
    message(FATAL_ERROR "no desktop entry at ${entry}")
  endif()
  # desktop-file-validate exits 0 on errors too: any output is a failure.
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${entry} (exit ${result}):\n${output}")
  endif()

  # The program and the icon that the entry names are installed.
  file(STRINGS "${entry}" exec REGEX "^Exec=")
  file(STRINGS "${entry}" icon REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon}")
  if(NOT EXISTS "${PREFIX}/${BINDIR}/${exec}")
    message(FATAL_ERROR "Exec=${exec} is not installed in ${PREFIX}/${BINDIR}")
  endif()
  foreach(size IN LISTS icon_sizes)
    set(png "${share}/icons/hicolor/${size}x${size}/apps/${icon}.png")
    if(NOT EXISTS "${png}")
      message(FATAL_ERROR "no icon ${icon} at ${size} x ${size}: ${png}")
    endif()
    png_size("${png}" width height)
    if(NOT width EQUAL size OR NOT height EQUAL size)
      message(FATAL_ERROR "${png} is ${width} x ${height}, not ${size} x ${size}")
    endif()
  endforeach()
  file(GLOB folders RELATIVE "${share}/icons/hicolor" "${share}/icons/hicolor/*")
  list(LENGTH folders count)
  if(NOT count EQUAL 8)
    message(FATAL_ERROR "icon folders: ${folders}")
  endif()
elseif(CHECK STREQUAL "metainfo")
  set(metainfo "${share}/metainfo/${APP_ID}.metainfo.xml")
  if(NOT EXISTS "${metainfo}")
    message(FATAL_ERROR "no metainfo at ${metainfo}")
  endif()
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate --no-net ${metainfo} (exit ${result}):\n${output}")
  endif()
else()
  message(FATAL_ERROR "unknown check: ${CHECK}")
endif()
