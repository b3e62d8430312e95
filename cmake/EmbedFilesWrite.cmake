# Build step of v5310_embed_files: writes HEADER and SOURCE for the files
# listed in FILE_LIST, in namespace NAMESPACE.
#   cmake -DNAMESPACE=ns -DHEADER=h -DSOURCE=cpp -DFILE_LIST=list -P EmbedFilesWrite.cmake
file(STRINGS "${FILE_LIST}" files)
get_filename_component(header_name "${HEADER}" NAME)
list(LENGTH files file_count)

set(generated "// Written by the build from the embedded files: edits are overwritten.\n\n")

set(header_text "${generated}#pragma once\n\nnamespace ${NAMESPACE}\n{\n")
set(assembly)
set(hashes)
set(pointers)
set(names)
set(original_names)
set(lookup)

set(index 0)
foreach(file IN LISTS files)
    get_filename_component(file_name "${file}" NAME)
    string(MAKE_C_IDENTIFIER "${file_name}" identifier)
    file(SIZE "${file}" size)
    file(SHA256 "${file}" hash)
    set(label "${NAMESPACE}_embedded_${index}")

    string(APPEND header_text "    extern const char* ${identifier};\n    const int ${identifier}Size = ${size};\n\n")
    # The hash puts each file's content into this text, so a compiler cache
    # that never reads the .incbin'd file still sees every change.
    string(APPEND hashes "// ${file_name} ${size} bytes, sha256 ${hash}\n")
    # Two zero bytes follow each file, as the framework's binary data has them.
    string(APPEND assembly
        "    \".balign 16\\n\"\n"
        "    V5310_EMBED_LABEL (\"${label}\")\n"
        "    \".incbin \\\"${file}\\\"\\n\"\n"
        "    \".byte 0, 0\\n\"\n")
    string(APPEND pointers "extern \"C\" const char ${label}[];\n")
    string(APPEND names "    \"${identifier}\",\n")
    string(APPEND original_names "    \"${file_name}\",\n")
    string(APPEND lookup "    { \"${identifier}\", ${label}, ${size} },\n")
    string(APPEND definitions "const char* ${identifier} = ${label};\n")
    math(EXPR index "${index} + 1")
endforeach()

string(APPEND header_text
"    const int namedResourceListSize = ${file_count};

    extern const char* namedResourceList[];
    extern const char* originalFilenames[];

    // The data and size of the resource of that variable name, or null (size 0).
    const char* getNamedResource (const char* resourceNameUTF8, int& dataSizeInBytes);

    // The file name the resource of that variable name was made from, or null.
    const char* getNamedResourceOriginalFilename (const char* resourceNameUTF8);
}
")

set(source_text "${generated}${hashes}
#include \"${header_name}\"

#include <cstring>

#if defined (__APPLE__)
 #define V5310_EMBED_SECTION \".const_data\\n\"
 #define V5310_EMBED_LABEL(name) \".globl _\" name \"\\n_\" name \":\\n\"
 #define V5310_EMBED_END \".text\\n\"
#else
 #define V5310_EMBED_SECTION \".section .rodata\\n\"
 #define V5310_EMBED_LABEL(name) \".globl \" name \"\\n.hidden \" name \"\\n\" name \":\\n\"
 #define V5310_EMBED_END \".previous\\n\"
#endif

__asm__ (
    V5310_EMBED_SECTION
${assembly}    V5310_EMBED_END);

${pointers}
namespace ${NAMESPACE}
{
${definitions}
const char* namedResourceList[] = {
${names}};

const char* originalFilenames[] = {
${original_names}};

namespace
{
    struct Resource
    {
        const char* name;
        const char* data;
        int size;
    };

    const Resource resources[] = {
${lookup}    };

    const Resource* findResource (const char* name)
    {
        if (name != nullptr)
            for (const auto& resource : resources)
                if (std::strcmp (resource.name, name) == 0)
                    return &resource;
        return nullptr;
    }
}

const char* getNamedResource (const char* resourceNameUTF8, int& dataSizeInBytes)
{
    const auto* resource = findResource (resourceNameUTF8);
    dataSizeInBytes = resource != nullptr ? resource->size : 0;
    return resource != nullptr ? resource->data : nullptr;
}

const char* getNamedResourceOriginalFilename (const char* resourceNameUTF8)
{
    const auto* resource = findResource (resourceNameUTF8);
    return resource != nullptr ? originalFilenames[resource - resources] : nullptr;
}
}
")

# Rewriting unchanged text would make the build compile it again.
function(write_if_changed path text)
    if(EXISTS "${path}")
        file(READ "${path}" old)
        if(old STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE "${path}" "${text}")
endfunction()

write_if_changed("${HEADER}" "${header_text}")
write_if_changed("${SOURCE}" "${source_text}")
