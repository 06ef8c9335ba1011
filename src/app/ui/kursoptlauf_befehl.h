#pragma once
// The main frame's command "Kursoptimierung" (30135): the settings dialog,
// then the run with its progress window.

#include <memory>

class CBefehlsWeg;
class CDbAktionsKlammer;
class CMainFrame;
struct CKursOptEinstellungen;

// `rahmen` gives the main window when the command runs (null: nothing).
void KursOptBefehlRegistrieren(CBefehlsWeg& weg, CMainFrame* (*rahmen)());
// Starts the run with its progress window over the main frame; refused
// with the main frame's message while a course optimisation runs. The
// database action of the run (251) goes to the window and ends with it; a
// refused start ends it at once.
bool StartKursOptimierung(CMainFrame& rahmen, const CKursOptEinstellungen& einstellungen,
                          std::unique_ptr<CDbAktionsKlammer> aktion);
