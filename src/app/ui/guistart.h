#pragma once
// Starts the Qt interface: the application, the message box, the main
// window, the message loop, and the shell's exit.

class CAnwendung;

// Returns the process exit code.
int RunGui(int argc, char** argv, CAnwendung& anwendung);
