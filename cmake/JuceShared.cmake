# The JUCE modules are compiled once into one static library that the
# application and every test and benchmark executable link.  The modules are
# linked PRIVATE so their sources land here only; their include paths and
# definitions are re-exported so dependants compile against the same settings.

add_library(juce_shared STATIC)

target_link_libraries(juce_shared
    PRIVATE
        juce::juce_core
        juce::juce_events
        juce::juce_data_structures
        juce::juce_graphics
        juce::juce_gui_basics
        juce::juce_gui_extra
        juce::juce_audio_basics
        juce::juce_audio_devices
        juce::juce_audio_processors
        juce::pkgconfig_JUCE_IMG_LINUX_DEPS
    PUBLIC
        juce::juce_recommended_config_flags)

target_compile_definitions(juce_shared
    PUBLIC
        JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
        JUCE_STANDALONE_APPLICATION=1
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_MODAL_LOOPS_PERMITTED=1
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_REPORT_APP_USAGE=0
        JUCE_LOG_ASSERTIONS=1
        JUCE_CHECK_MEMORY_LEAKS=0
        "JUCE_APPLICATION_NAME_STRING=\"V5310-61 Controller\""
        "JUCE_APPLICATION_VERSION_STRING=\"1.0.0\"")

target_include_directories(juce_shared
    INTERFACE $<TARGET_PROPERTY:juce_shared,INCLUDE_DIRECTORIES>)
target_compile_definitions(juce_shared
    INTERFACE $<TARGET_PROPERTY:juce_shared,COMPILE_DEFINITIONS>)
