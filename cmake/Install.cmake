# The install: `cmake --install <build> --prefix <prefix>` lays out
#   lib/trellisande/  the program, its libraries and the two data files that
#                     start-up checks beside the program
#   bin/trellisande   a link to the program, which finds its folder through it
#   share/VEK Software/Trellisande/
#                     the shared data folder, only read at run time; its
#                     "Shipped Documents" go into each user's documents folder
# The installed program finds the share folder beside its lib folder when no
# folder of XDG_DATA_DIRS holds the data.
set(program_install_folder lib/trellisande)
set(data_install_folder "share/VEK Software/Trellisande")

install(TARGETS trellisande tr10 tr10convert tr10se platform
  RUNTIME DESTINATION ${program_install_folder}
  LIBRARY DESTINATION ${program_install_folder})
install(FILES ${TRELLISANDE_DATA_FOLDER}/TLXGLB.DAT ${TRELLISANDE_DATA_FOLDER}/TLXXYDLL.DAT
  DESTINATION ${program_install_folder})
install(DIRECTORY ${TRELLISANDE_DATA_FOLDER}/ DESTINATION ${data_install_folder})
install(DIRECTORY ${TRELLISANDE_DOCUMENTS_FOLDER}/ DESTINATION "${data_install_folder}/Shipped Documents")
install(CODE "
  set(bin_folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin_folder}\")
  file(CREATE_LINK ../${program_install_folder}/trellisande \"\${bin_folder}/trellisande\" SYMBOLIC)
  message(STATUS \"Linking: \${bin_folder}/trellisande\")")
