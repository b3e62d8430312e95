// The link's fake MIDI system, so that widget tests capture what controls send.
#include "link/FakeMidiPorts.cpp"
