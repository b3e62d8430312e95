// The application shell's test fixture, so that the panel can be driven through the main component.
#include "app/ShellFixture.cpp"
