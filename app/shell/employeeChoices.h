#pragma once

class zekComboBox;

// Empties the drop-down and fills it with the active employees of the current location: "first
// last" as the text, the zekuid as the value, in order of the text.
void fillEmployeeChoices(zekComboBox& choices);
