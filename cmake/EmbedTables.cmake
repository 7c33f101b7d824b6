# Data tables (tab-separated UTF-8 text) compiled into a library.
#
# veltrane_embed_tables(<target> <group> <file.tsv>...) makes, for each file
# NAME.tsv, a function `std::string_view vt::tables::NAME()` returning the
# file's text, declared in the generated header "tables/<group>_tables.h". A
# target may embed several groups; table names are unique in the program. The text is
# read with vt::parse_table (core/table.h). The data files are the source of
# truth; nothing is generated into the source tree.
function(veltrane_embed_tables target group)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(header ${out_dir}/tables/${group}_tables.h)
  set(source ${out_dir}/${group}_tables.cpp)
  set(files)
  foreach(f ${ARGN})
    get_filename_component(abs ${f} ABSOLUTE)
    list(APPEND files ${abs})
  endforeach()
  # The file list travels with "|" between paths: a ";" would end the command.
  string(REPLACE ";" "|" files_arg "${files}")
  add_custom_command(
    OUTPUT ${header} ${source}
    COMMAND ${CMAKE_COMMAND} -DHEADER=${header} -DSOURCE=${source} -DFILES=${files_arg}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedTablesScript.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/EmbedTablesScript.cmake
    COMMENT "Embedding the ${group} tables of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${header} ${source})
  target_include_directories(${target} PUBLIC ${out_dir})
endfunction()
