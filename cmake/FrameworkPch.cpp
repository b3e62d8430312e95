// Compiled only so that its target makes the framework's precompiled header,
// which the other targets reuse.
