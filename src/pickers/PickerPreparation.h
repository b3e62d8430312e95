#pragma once

class TemplateSelClass;

// Everything an opener does to a number-pad picker on each show, after it
// has created the picker: a new grid over the kind's bank with the list
// look, the owner's category buttons (made on the first show, reused later),
// a fresh display, the channel, every record listed, the rows holding id
// selected, and the picker shown below the app bar of a width x height
// main component.
void preparePickerForShow (TemplateSelClass& picker, int channel, int id, int width, int height);
