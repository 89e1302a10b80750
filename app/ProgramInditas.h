#pragma once
// What the program block connects before the main window is created: the windows of the other
// subsystems that the start-up shows, the platform's printers, and the ending of the program.
void ProgramKapcsolatok();

// The program block once the window layer is up: the error handler, the installation's settings
// looked at before anything reads one, the main window built and shown. The program's exit
// status: 1 when the start stopped before the main window was made.
int ProgramFuttatas();

class TFoform;
// Creates the main window's state as the program block does, with the program-wide error
// handler in place first: a start-up that fails (a program folder where the pointer file
// cannot be made, an unreachable folder) ends with the handler's message and the program's
// end, never with an uncaught error. True when the main window is to be shown.
bool FoablakLetrehozas(TFoform& foablak);
