#pragma once
// The main window's command "Kursoptimierung" (befehl::kKursOptBefehl): the settings dialog,
// then the run with its progress window.

#include <memory>

class CBefehlsWeg;
class CDbAktionsKlammer;
class IHauptfenster;
struct CKursOptEinstellungen;

// Registers the command; without main window it does nothing.
void KursOptBefehlRegistrieren(CBefehlsWeg& weg);
// Starts the run with its progress window over the main window; refused
// with the main window's message while a course optimisation runs. The
// database action of the run (251) goes to the window and ends with it; a
// refused start ends it at once.
bool StartKursOptimierung(IHauptfenster& haupt, const CKursOptEinstellungen& einstellungen,
                          std::unique_ptr<CDbAktionsKlammer> aktion);
