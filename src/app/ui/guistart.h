#pragma once
// Starts the Qt interface: the application, the message box, the main window.

#include "app/kommandozeile.h"

class CHApp;

int RunGui(int argc, char** argv, CHApp& app, const CKommandozeile& kommandozeile);
