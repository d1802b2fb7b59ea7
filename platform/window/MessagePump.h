#pragma once

// Lets the window system deliver what is waiting (input, paints, timers) in the middle of a long
// piece of work, so that its windows stay alive and a cancel button can be pressed.
void PumpWaitingMessages();
