/*
 * Starts the application through JUCE, with NV4EditorApplication as the application class.
 */
#include "app/NV4EditorApplication.h"

START_JUCE_APPLICATION (NV4EditorApplication)
