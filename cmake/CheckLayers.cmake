# Fails when a source includes a header of a folder it may not use:
#   cmake -DROOT=<source folder> -P CheckLayers.cmake
#
# The folders build on one another: forms/ and assets/ use only Qt, info/ uses
# forms/ and assets/, game/ uses info/ and below, app/ uses game/ and below.
# The tests and benchmarks may use every layer but app/. An include names a
# folder by its first component ("game/Form1.h"), or by a path relative to the
# including file ("../game/Form1.h"); any other is the file's own folder's or
# an outside library's.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "Usage: cmake -DROOT=<source folder> -P CheckLayers.cmake")
endif()

set(layers forms assets info game app)
set(uses_forms)
set(uses_assets)
set(uses_info forms assets)
set(uses_game info forms assets)
set(uses_app game info forms assets)
set(uses_tests game info forms assets)
set(uses_bench game info forms assets)

set(checked 0)
set(faults "")
foreach(folder forms assets info game app tests bench)
  file(GLOB_RECURSE sources RELATIVE ${ROOT}
       ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h.in)
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
      cmake_path(SET header NORMALIZE "${header}")
      if(header MATCHES "^\\.\\./")
        # Relative to the including file: where does it land in the tree?
        cmake_path(GET source PARENT_PATH base)
        cmake_path(APPEND base "${header}" OUTPUT_VARIABLE header)
        cmake_path(NORMAL_PATH header)
      endif()
      string(REGEX MATCH "^[^/]+" target "${header}")
      if(NOT header MATCHES "/" OR NOT target IN_LIST layers OR target STREQUAL folder)
        continue()
      endif()
      if(NOT target IN_LIST uses_${folder})
        string(APPEND faults "\n  ${source} includes ${header}: ${folder}/ may not use ${target}/")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "No sources under ${ROOT}")
endif()
if(faults)
  message(FATAL_ERROR "Includes against the layers:${faults}")
endif()
message(STATUS "${checked} sources include only the folders their layer may use")
