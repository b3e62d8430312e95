#include "pickers/PickerKind.h"

const PickerKind PickerKind::songs            { 112, 112, 112, 124, false, 116, 30 };
// 787 names the algorithm list, no bank: its grid lists the algorithm bank.
const PickerKind PickerKind::algorithms       { 787, 0, 149, 116, false, 160, 44 };
const PickerKind PickerKind::intonationTables { 103, 103, 103, 119, false, 160, 44 };
const PickerKind PickerKind::shiftPatterns    { 163, 163, 163, 120, false, 160, 44 };
const PickerKind PickerKind::keyMaps          { 133, 133, 133, 118, true, 160, 44 };
const PickerKind PickerKind::velocityPatterns { 164, 164, 164, 121, true, 160, 44 };
