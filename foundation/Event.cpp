#include "foundation/Event.h"

Event::Event() = default;

Event::~Event() = default;
