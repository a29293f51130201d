# Files compiled in batches: each batch is one translation unit that includes
# up to VARLO_BATCH_SIZE files of one folder, so the standard and shared
# headers they all parse (most of a file's compile time) are parsed once a
# batch. A batch names its files relative to the source root, so its compiled
# form is the same in every clone (the compiler cache serves one clone from
# another's build); a folder's files are cut into batches in name order, so a
# file added to a folder changes only that folder's batches.
#
# A file's own helpers must not clash with another file's of its batch: they
# live in a namespace named after the file where a name would clash, or the
# file is listed to compile alone.
set(VARLO_BATCH_SIZE 16)

# Writes the batches of sources to <binary dir>/batches/<name>_<folder>_<n>.cpp
# and sets out to them, followed by the sources listed in ALONE (compiled as
# they are).
function(varlo_batches out name sources)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "ALONE")
  set(batched ${sources})
  if(arg_ALONE)
    list(REMOVE_ITEM batched ${arg_ALONE})
  endif()
  set(folders)
  foreach(source IN LISTS batched)
    get_filename_component(folder ${source} DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(result)
  foreach(folder IN LISTS folders)
    file(RELATIVE_PATH tag ${CMAKE_SOURCE_DIR} ${folder})
    string(REPLACE "/" "_" tag "${tag}")
    set(members)
    foreach(source IN LISTS batched)
      get_filename_component(source_folder ${source} DIRECTORY)
      if(source_folder STREQUAL folder)
        list(APPEND members ${source})
      endif()
    endforeach()
    list(SORT members)
    list(LENGTH members total)
    set(index 0)
    set(start 0)
    while(start LESS total)
      list(SUBLIST members ${start} ${VARLO_BATCH_SIZE} part)
      set(content "")
      foreach(source IN LISTS part)
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
        string(APPEND content "#include \"${relative}\"\n")
      endforeach()
      set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/${name}_${tag}_${index}.cpp)
      file(GENERATE OUTPUT ${batch} CONTENT "${content}")
      list(APPEND result ${batch})
      math(EXPR index "${index} + 1")
      math(EXPR start "${start} + ${VARLO_BATCH_SIZE}")
    endwhile()
  endforeach()
  set(${out} ${result} ${arg_ALONE} PARENT_SCOPE)
endfunction()
