# Installs the build into PREFIX and plays level 1 with its hint from there: the installed program
# must find the installed content (not the source tree) and win. Also checks the desktop files.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P installed_game_test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE install_errors)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${install_errors}")
endif()
foreach(file bin/inkroad share/applications/inkroad.desktop share/icons/hicolor/256x256/apps/inkroad.png
             share/inkroad/content/config/general_settings.json share/inkroad/content/levels/001.json)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/bin/inkroad play --level 1 --hint --seconds 8 --data-dir ${PREFIX}/data --trace -
                RESULT_VARIABLE played OUTPUT_VARIABLE trace ERROR_VARIABLE errors)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${played}: ${errors}")
endif()
if(NOT trace MATCHES "\"ev\":\"progression\"[^\n]*\"status\":\"Complete\"")
  message(FATAL_ERROR "the installed game did not win level 1 with its hint")
endif()
file(REMOVE_RECURSE ${PREFIX})
