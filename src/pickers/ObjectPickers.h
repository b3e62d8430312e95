#pragma once

#include "pickers/TemplateSelClass.h"

// The six pickers built on the template, one class each so that the main
// component keeps one slot per list. Key maps and velocity patterns carry
// the second bank of (hidden) category buttons.
class SngSelClass : public TemplateSelClass
{
public:
    explicit SngSelClass (MidiCntrState* modelToUse) : TemplateSelClass (modelToUse, PickerKind::songs) {}
};

class AlgSelClass : public TemplateSelClass
{
public:
    explicit AlgSelClass (MidiCntrState* modelToUse) : TemplateSelClass (modelToUse, PickerKind::algorithms) {}
};

class PatInSelClass : public TemplateSelClass
{
public:
    explicit PatInSelClass (MidiCntrState* modelToUse) : TemplateSelClass (modelToUse, PickerKind::intonationTables) {}
};

class PatShSelClass : public TemplateSelClass
{
public:
    explicit PatShSelClass (MidiCntrState* modelToUse) : TemplateSelClass (modelToUse, PickerKind::shiftPatterns) {}
};

class KmpSelClass : public TemplateSelClass
{
public:
    explicit KmpSelClass (MidiCntrState* modelToUse) : TemplateSelClass (modelToUse, PickerKind::keyMaps) {}
};

class PatVlSelClass : public TemplateSelClass
{
public:
    explicit PatVlSelClass (MidiCntrState* modelToUse) : TemplateSelClass (modelToUse, PickerKind::velocityPatterns) {}
};
