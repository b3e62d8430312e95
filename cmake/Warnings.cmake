# Our own code (src, tests, tools, benchmarks) compiles with the framework's
# recommended warnings: each of our targets links v5310_warnings. The
# framework's own sources (juce_shared) keep the flags they come with.
#
# With clang, the compiler our scripts and CI build with, a warning fails the
# build so that none comes back. With any other compiler warnings are only
# shown: a compiler whose warnings the code has not met yet must not stop a
# user's build. Set the option by hand to choose either way.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(v5310_warnings_as_errors_default ON)
else()
    set(v5310_warnings_as_errors_default OFF)
endif()
option(V5310_WARNINGS_AS_ERRORS "Fail the build of our own code on any compiler warning"
       ${v5310_warnings_as_errors_default})

add_library(v5310_warnings INTERFACE)
target_link_libraries(v5310_warnings INTERFACE juce::juce_recommended_warning_flags)
if(V5310_WARNINGS_AS_ERRORS)
    target_compile_options(v5310_warnings INTERFACE -Werror)
endif()
