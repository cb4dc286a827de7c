# Installs the program into a scratch prefix, as `cmake --install` does for a
# player, and checks what a desktop menu needs: the program, its desktop entry
# and its icon in every hicolor size.
# Run by CTest: cmake -DBUILD_DIR=<build folder> -DPREFIX=<scratch folder> -P <this file>
cmake_minimum_required(VERSION 3.25)

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  fail("cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/bin/tavrin")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
  fail("no program at ${program}")
endif()

set(entry_file "${PREFIX}/share/applications/tavrin.desktop")
if(NOT EXISTS "${entry_file}")
  fail("no desktop entry at ${entry_file}")
endif()
file(READ "${entry_file}" entry)
set(entry "\n${entry}")
foreach(line IN ITEMS "Type=Application" "Name=Tavrin" "Icon=tavrin" "Exec=\"${program}\"" "TryExec=${program}")
  string(FIND "${entry}" "\n${line}\n" found)
  if(found EQUAL -1)
    fail("the desktop entry lacks the line ${line}")
  endif()
endforeach()
foreach(pattern IN ITEMS "^\n\\[Desktop Entry\\]\n" "\nComment=[^\n]" "\nCategories=([^\n]*;)?Game;")
  if(NOT entry MATCHES "${pattern}")
    fail("the desktop entry does not match ${pattern}")
  endif()
endforeach()

foreach(side IN ITEMS 16 22 24 32 48 64 128 256)
  set(icon "${PREFIX}/share/icons/hicolor/${side}x${side}/apps/tavrin.png")
  if(NOT EXISTS "${icon}")
    fail("no icon at ${icon}")
  endif()
  # A PNG file gives its width and height in bytes 16 to 23.
  file(READ "${icon}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL side OR NOT height EQUAL side)
    fail("${icon} is ${width} x ${height} pixels")
  endif()
endforeach()
