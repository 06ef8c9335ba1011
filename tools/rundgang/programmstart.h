#pragma once
// CProgrammStart: the program as a planner starts it on a data file: the
// application object, the shell with its Qt interface and start-up, the
// main window with the file loaded. The Qt application must exist. Message
// boxes go to the sink the caller gives (the interface would show them
// modally); exit runs when the start goes.

#include <filesystem>

#include "app/anwendung.h"
#include "app/ui/anwendung.h"
#include "base/happ.h"

class CMainFrame;
class IMeldungSink;

class CProgrammStart {
public:
    CProgrammStart(const CPlattformAngaben& plattform, const std::filesystem::path& datei, IMeldungSink& meldungen);
    ~CProgrammStart();
    CProgrammStart(const CProgrammStart&) = delete;
    CProgrammStart& operator=(const CProgrammStart&) = delete;

    // False when start-up ended the program (the file was not read).
    [[nodiscard]] bool Gestartet() const { return m_bGestartet; }
    // The main window; null when start-up made none.
    [[nodiscard]] CMainFrame* Hauptfenster() const { return m_Ui.Hauptfenster(); }
    [[nodiscard]] CAnwendung& Anwendung() { return m_Anwendung; }

private:
    CHApp m_App;
    CAnwendung m_Anwendung;
    CAnwendungUi m_Ui;
    bool m_bGestartet = false;
};
