#pragma once
// What the program block connects before the main window is created: the windows of the other
// subsystems that the start-up shows, the platform's printers, and the ending of the program.
void ProgramKapcsolatok();
