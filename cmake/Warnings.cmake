# Our own code (src, tests, tools, benchmarks) compiles with the framework's
# recommended warnings, and a warning fails the build so that none comes back:
# each of our targets links v5310_warnings. The framework's own sources
# (juce_shared) keep the flags they come with. Turn the option off only to try
# a compiler whose warnings the code has not met yet.
option(V5310_WARNINGS_AS_ERRORS "Fail the build of our own code on any compiler warning" ON)

add_library(v5310_warnings INTERFACE)
target_link_libraries(v5310_warnings INTERFACE juce::juce_recommended_warning_flags)
if(V5310_WARNINGS_AS_ERRORS)
    target_compile_options(v5310_warnings INTERFACE -Werror)
endif()
