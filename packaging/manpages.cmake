# Manual pages are installed compressed (gzip -9n: no name or time stamp, so that the package's bytes
# do not depend on the build time), the French page where man finds it for a French locale
# (man/fr/man1), the English one in man1, the default of every other locale.
#
#   gx_install_man_pages(TARGET_NAME NAME FRENCH_SOURCE ENGLISH_SOURCE [COMPONENT component])
function(gx_install_man_pages target name french english)
  cmake_parse_arguments(ARG "" "COMPONENT" "" ${ARGN})
  set(component_args)
  if(ARG_COMPONENT)
    set(component_args COMPONENT ${ARG_COMPONENT})
  endif()
  set(outputs)
  foreach(lang fr en)
    if(lang STREQUAL "fr")
      set(source ${french})
      set(destination ${CMAKE_INSTALL_MANDIR}/fr/man1)
    else()
      set(source ${english})
      set(destination ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
    set(output ${CMAKE_CURRENT_BINARY_DIR}/man/${lang}/${name}.1.gz)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man/${lang}
      COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${source} ${output}
      DEPENDS ${source} VERBATIM)
    list(APPEND outputs ${output})
    install(FILES ${output} DESTINATION ${destination} ${component_args})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
