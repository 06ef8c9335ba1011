#pragma once
// INachLadenDienste: the steps of the post-load processing and of the end of
// an open that belong to subsystems above the document (lesson input,
// substitution planning, timetable formats, optimisation, exams, course
// planning, publishing, the main window, the partner link, the window
// groups, the messages window). Each registers its part through one object
// that the program installs at start-up; while a step's owner is not there
// its default does nothing, which is what holds without that subsystem.

class INachLadenDienste {
public:
    virtual ~INachLadenDienste() = default;

    // ---- Before reading ---------------------------------------------------------
    // The messages collection is cleared and collects while the file is read.
    virtual void MeldungenStarten() {}

    // ---- Post-load steps ------------------------------------------------------
    // The lesson input forgets its current lesson.
    virtual void UnterrichtsEingabeVergessen() {}
    // A file of an older header sub-version (below 7): the two settings of
    // the break supervision become 5.
    virtual void PausenaufsichtAltdatei() {}
    // The standard timetable formats the file lacks are created (10, 20,
    // 30, 91, 92, 94 ...).
    virtual void StandardFormateAnlegen() {}
    // The optimisation prepares its structures unless they are prepared.
    virtual void OptimierungVorbereiten() {}
    // Exam planning finishes its loaded data.
    virtual void PruefungenNachLaden() {}
    // Course planning resolves the class named in its settings.
    virtual void KursKlasseAufloesen();
    // Substitution planning prepares its data.
    virtual void VertretungVorbereiten() {}
    // The partner link broadcasts that a file is loaded.
    virtual void PartnerDateiGeladen() {}
    // Information display is set up for the loaded file.
    virtual void InfoModusEinrichten() {}
    // The timetable formats of the kinds K, L, R, T take default usage
    // flags.
    virtual void FormatNutzungenSetzen() {}
    // The main window's three update flags are set; the window groups take
    // the loaded state.
    virtual void FensterNachLaden() {}
    // The optimisation results are cleared.
    virtual void OptErgebnisseLeeren() {}

    // ---- End of an open ---------------------------------------------------------
    // The main window rebuilds its toolbars for the loaded file.
    virtual void ToolbarsErneuern() {}
    // The web-upload object reads its settings.
    virtual void WebUploadEinstellungen() {}
    // The automatic information output is started.
    virtual void AutoInfoStarten() {}
    // The messages collection stops collecting; true when it holds entries
    // from reading.
    virtual bool MeldungenBeenden() { return false; }
    // Shows the messages window.
    virtual void MeldungsFensterZeigen() {}
    // The pointer shape the open replaced is restored.
    virtual void ZeigerWiederherstellen() {}
};

// The services in use; the defaults when none are installed.
INachLadenDienste& NachLadenDienste();
// Installs the services (null: the defaults); returns the ones before.
INachLadenDienste* SetNachLadenDienste(INachLadenDienste* dienste);
