/*
 * Defines the events' constructors and destructors out of line, all defaulted, so numeric fields
 * start from their header initialisers.
 */
#include "ui/windowing/events.h"

ActionEvent::ActionEvent() = default;
ActionEvent::~ActionEvent() = default;

SelectionEvent::SelectionEvent() = default;
SelectionEvent::~SelectionEvent() = default;

WindowEvent::WindowEvent() = default;
WindowEvent::~WindowEvent() = default;

ChangeEvent::ChangeEvent() = default;
ChangeEvent::~ChangeEvent() = default;
