// The application shell's test fixture: the page is built on its processor.
#include "app/ShellFixture.cpp"
