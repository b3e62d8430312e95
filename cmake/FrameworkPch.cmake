# Most of what each of our source files compiles is the framework's headers.
# They are compiled once per build folder into a precompiled header that every
# target reuses (v5310_framework_pch); the test support library makes a second
# one with GoogleTest added, which the test programs reuse. Sources still
# include what they use, so a build with V5310_PCH=OFF compiles the same code.
# On by default with clang, whose precompiled header (about 60 MB) is read
# lazily; GCC's is about 300 MB, mapped whole by every file and hashed whole by
# ccache on every lookup, which costs about what it saves.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(v5310_pch_default ON)
else()
    set(v5310_pch_default OFF)
endif()
option(V5310_PCH "Precompile the framework's headers once per build folder" ${v5310_pch_default})

set(v5310_framework_headers
    <juce_core/juce_core.h>
    <juce_events/juce_events.h>
    <juce_data_structures/juce_data_structures.h>
    <juce_graphics/juce_graphics.h>
    <juce_gui_basics/juce_gui_basics.h>
    <juce_gui_extra/juce_gui_extra.h>
    <juce_audio_basics/juce_audio_basics.h>
    <juce_audio_devices/juce_audio_devices.h>
    <juce_audio_processors/juce_audio_processors.h>
    <algorithm> <atomic> <functional> <map> <memory> <vector>)

# Makes the target's own precompiled header: the framework's headers and the
# extra ones given.
function(v5310_precompile_headers target)
    if(V5310_PCH)
        target_precompile_headers(${target} PRIVATE ${v5310_framework_headers} ${ARGN})
    endif()
endfunction()

# Compiles the target against the precompiled header another target made. A
# compiler ignores (GCC) or refuses (clang) a header made with other options,
# so both targets get the framework's options and warning flags.
function(v5310_reuse_precompiled_headers target from)
    if(V5310_PCH)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()

# Reuses the header that fits what the target links: the test support's, else
# the framework's. Targets that compile nothing of ours are left alone.
function(v5310_reuse_fitting_precompiled_headers target)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY")
        return()
    endif()
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if("v5310_test_support" IN_LIST libraries)
        v5310_reuse_precompiled_headers(${target} v5310_test_support)
    elseif(libraries MATCHES "juce_shared|v5310_core|v5310_fixtures|v5310_simulator")
        v5310_reuse_precompiled_headers(${target} v5310_framework_pch)
    endif()
endfunction()

add_library(v5310_framework_pch OBJECT "${CMAKE_CURRENT_LIST_DIR}/FrameworkPch.cpp")
target_link_libraries(v5310_framework_pch PRIVATE juce_shared v5310_warnings)
v5310_precompile_headers(v5310_framework_pch)
