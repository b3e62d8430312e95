# v5310_embed_files(target NAMESPACE ns HEADER_NAME header SOURCES files...)
#
# The framework's juce_add_binary_data with one difference: its build step
# carries a short description. Without one, Ninja describes the step by its
# outputs, a single line of every BinaryDataN.cpp file (about 10 KB for the
# pictures) in the middle of the build's progress lines. The generated code,
# file names and header are the same as the framework's.
function(v5310_embed_files target)
    cmake_parse_arguments(EMBED "" "NAMESPACE;HEADER_NAME" "SOURCES" ${ARGN})

    list(LENGTH EMBED_SOURCES file_count)
    if(file_count LESS 1)
        message(FATAL_ERROR "v5310_embed_files needs at least one file to embed")
    endif()

    set(folder "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_${target}/JuceLibraryCode")
    file(MAKE_DIRECTORY "${folder}")

    set(outputs)
    foreach(index RANGE 1 ${file_count})
        list(APPEND outputs "${folder}/BinaryData${index}.cpp")
    endforeach()
    list(APPEND outputs "${folder}/${EMBED_HEADER_NAME}")

    set(file_list_text)
    foreach(source IN LISTS EMBED_SOURCES)
        get_filename_component(source "${source}" ABSOLUTE)
        if(NOT EXISTS "${source}")
            message(FATAL_ERROR "v5310_embed_files: ${source} does not exist")
        endif()
        string(APPEND file_list_text "${source}\n")
    endforeach()

    set(file_list "${folder}/input_file_list")
    file(WRITE "${file_list}" "${file_list_text}")

    add_custom_command(OUTPUT ${outputs}
        COMMAND juce::juceaide binarydata "${EMBED_NAMESPACE}" "${EMBED_HEADER_NAME}" "${folder}" "${file_list}"
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        DEPENDS "${file_list}"
        COMMENT "Embedding ${file_count} files into ${target}"
        VERBATIM)

    add_library(${target} STATIC ${outputs})
    target_include_directories(${target} INTERFACE "${folder}")
    target_compile_features(${target} PRIVATE cxx_std_17)
endfunction()
