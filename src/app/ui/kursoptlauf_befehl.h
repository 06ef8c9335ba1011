#pragma once
// The main frame's command "Kursoptimierung" (30135): the settings dialog,
// then the run with its progress window.

class CBefehlsWeg;
class CMainFrame;
struct CKursOptEinstellungen;

void KursOptBefehlRegistrieren(CBefehlsWeg& weg, CMainFrame& rahmen);
// Starts the run with its progress window over the main frame; refused
// with the main frame's message while a course optimisation runs. The
// database action 251 is open on entry and ends with the window.
bool StartKursOptimierung(CMainFrame& rahmen, const CKursOptEinstellungen& einstellungen);
