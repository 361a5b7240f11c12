# Puts the build's shipped files (the folder FROM) into a folder of the run
# tree (TO) as an installer puts them over a user's folder: a file missing
# there is put in, and one that is as it was put in is replaced by the newer
# build's; a file the user has changed since (a library's symbols, a colour
# scheme, a template) stays as the user left it. What was put in is listed,
# with each file's hash, in TO/.shipped-files; a folder without the list,
# assembled before it was kept, takes the build's files as it always did.
# Run as a script:
#   cmake -DFROM=<folder> -DTO=<folder> -P AssembleRunFolder.cmake
if(NOT FROM OR NOT TO)
  message(FATAL_ERROR "FROM and TO name the folders")
endif()

set(list_file "${TO}/.shipped-files")
set(listed FALSE)
set(put_in_files "")
set(put_in_hashes "")
if(EXISTS "${list_file}")
  set(listed TRUE)
  file(STRINGS "${list_file}" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9a-f]+)\t(.+)$")
      list(APPEND put_in_hashes "${CMAKE_MATCH_1}")
      list(APPEND put_in_files "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()

file(GLOB_RECURSE shipped LIST_DIRECTORIES false RELATIVE "${FROM}" "${FROM}/*")
set(records "")
foreach(file IN LISTS shipped)
  file(SHA256 "${FROM}/${file}" new_hash)
  set(kept_hash "${new_hash}")
  if(EXISTS "${TO}/${file}")
    file(SHA256 "${TO}/${file}" present_hash)
    set(put_in_hash "")
    list(FIND put_in_files "${file}" index)
    if(index GREATER -1)
      list(GET put_in_hashes ${index} put_in_hash)
    endif()
    if(listed AND NOT present_hash STREQUAL put_in_hash)
      # The record of what was put in stays, so that the file stays the user's.
      set(kept_hash "${put_in_hash}")
    elseif(NOT present_hash STREQUAL new_hash)
      file(COPY_FILE "${FROM}/${file}" "${TO}/${file}")
    endif()
  else()
    get_filename_component(folder "${TO}/${file}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${FROM}/${file}" "${TO}/${file}")
  endif()
  if(kept_hash)
    string(APPEND records "${kept_hash}\t${file}\n")
  endif()
endforeach()

file(MAKE_DIRECTORY "${TO}")
file(WRITE "${list_file}.new" "${records}")
file(RENAME "${list_file}.new" "${list_file}")
