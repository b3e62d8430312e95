# v5310_embed_files(target NAMESPACE ns HEADER_NAME header SOURCES files...)
#
# Embeds files in a static library with the framework's binary-data interface:
# the header declares, in namespace ns, one `name_ext` pointer and
# `name_extSize` per file, `namedResourceList`, `originalFilenames`,
# `namedResourceListSize`, `getNamedResource` and
# `getNamedResourceOriginalFilename`, as juce_add_binary_data's does.
#
# Unlike the framework's step, the bytes are not written out as C++ number
# lists (megabytes of text the compiler parses again in every build
# configuration) but assembled straight from the files with `.incbin`; the
# build step is described in one short line.
set(v5310_embed_script "${CMAKE_CURRENT_LIST_DIR}/EmbedFilesWrite.cmake")

function(v5310_embed_files target)
    cmake_parse_arguments(EMBED "" "NAMESPACE;HEADER_NAME" "SOURCES" ${ARGN})

    list(LENGTH EMBED_SOURCES file_count)
    if(file_count LESS 1)
        message(FATAL_ERROR "v5310_embed_files needs at least one file to embed")
    endif()

    # The framework's folder name: include paths, and so every dependant's
    # compile command, stay as they were.
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_${target}/JuceLibraryCode")
    file(MAKE_DIRECTORY "${folder}")

    set(absolute_sources)
    set(file_list_text)
    foreach(source IN LISTS EMBED_SOURCES)
        get_filename_component(source "${source}" ABSOLUTE)
        if(NOT EXISTS "${source}")
            message(FATAL_ERROR "v5310_embed_files: ${source} does not exist")
        endif()
        list(APPEND absolute_sources "${source}")
        string(APPEND file_list_text "${source}\n")
    endforeach()

    set(file_list "${folder}/input_file_list")
    file(WRITE "${file_list}" "${file_list_text}")

    set(header "${folder}/${EMBED_HEADER_NAME}")
    set(source "${folder}/${EMBED_NAMESPACE}.cpp")
    add_custom_command(OUTPUT "${header}" "${source}"
        COMMAND "${CMAKE_COMMAND}"
                "-DNAMESPACE=${EMBED_NAMESPACE}" "-DHEADER=${header}" "-DSOURCE=${source}"
                "-DFILE_LIST=${file_list}" -P "${v5310_embed_script}"
        DEPENDS "${file_list}" ${absolute_sources} "${v5310_embed_script}"
        COMMENT "Embedding ${file_count} files into ${target}"
        VERBATIM)

    add_library(${target} STATIC "${source}" "${header}")
    target_include_directories(${target} INTERFACE "${folder}")
    target_compile_features(${target} PRIVATE cxx_std_17)
endfunction()
