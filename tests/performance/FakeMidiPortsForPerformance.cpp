// The link's fake MIDI system, so that the performance tests capture every byte sent.
#include "link/FakeMidiPorts.cpp"
