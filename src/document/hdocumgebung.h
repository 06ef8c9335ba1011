#pragma once
// IHDocUmgebung: what the document needs of the program around it. The
// document is core; the working modes it asks about, the main window, the
// timers, the load progress display, the partner link, the framework's own
// questions and the stores of the higher subsystems live above it. The shell
// installs one object of this interface at start-up; while none is
// installed the defaults below hold (no window, no mode on, nothing asked).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/optsteuerung.h"

class CHDoc;

class IHDocUmgebung {
public:
    virtual ~IHDocUmgebung() = default;

    // ---- Working state of the program ---------------------------------------

    // The program runs as information display.
    [[nodiscard]] virtual bool IsInfoModus() const { return false; }
    // The automatic optimisation runs.
    // The controller's run state decides.
    [[nodiscard]] virtual bool IsOptimierungAktiv() const { return TheOptSteuerung().m_nLaufZustand != 0; }
    // The working mode is substitution planning.
    [[nodiscard]] virtual bool IsVertretungsModus() const { return false; }
    // The active timetable period is fixed (letter F).
    [[nodiscard]] virtual bool IsPeriodeFixiert() const;
    // Read-only use was asked for on the command line (option "ro").
    [[nodiscard]] virtual bool IsNurLesenOption() const { return false; }
    // A child window is just being closed.
    [[nodiscard]] virtual bool IsFensterSchliessend() const { return false; }
    // The name of the selected department; empty when none is selected.
    [[nodiscard]] virtual std::string GetAbteilung() const { return {}; }
    // The school text and the second text of the print header.
    [[nodiscard]] virtual std::string GetDruckKopfText(int /*nr*/) const { return {}; }

    // ---- Questions of the framework -------------------------------------------

    // Whether the changes of the document are to be saved: IDYES, IDNO or
    // IDCANCEL. Without an interface nothing can be asked: IDNO.
    virtual int FrageSpeichern(const CHDoc& doc);
    // The path to save a document under that has none yet; none when the
    // user cancels.
    virtual std::optional<std::filesystem::path> FrageSpeicherPfad(const CHDoc& /*doc*/) { return std::nullopt; }

    // ---- Main window ------------------------------------------------------------

    // Shows the title in the main window.
    virtual void SetTitel(std::string_view /*titel*/) {}
    // Stores the file title as the title of the print header.
    virtual void SetDruckTitel(std::string_view /*titel*/) {}
    // Sets timer `id` on the main window with the interval in milliseconds;
    // timer 1 calls the backup procedure.
    virtual void SetTimer(int /*id*/, int /*millisekunden*/) {}
    virtual void KillTimer(int /*id*/) {}

    // ---- Load progress ----------------------------------------------------------

    // The main window has a progress pane (information display).
    [[nodiscard]] virtual bool HatFortschrittsFeld() const { return false; }
    // Shows the progress display (the pane when `feld`, else a dialog over the
    // main window) with the range 0 .. `bereich` and the text. False when no
    // display could be shown.
    virtual bool FortschrittOeffnen(bool /*feld*/, std::uint64_t /*bereich*/, std::string_view /*text*/)
    {
        return false;
    }
    // Moves the display to the position (-1 leaves it) and shows the text
    // (an empty text leaves it).
    virtual void FortschrittSetzen(std::int64_t /*position*/, std::string_view /*text*/) {}
    // Closes the dialog, or gives the pane back with a blank text.
    virtual void FortschrittSchliessen(bool /*feld*/) {}

    // ---- Moments of the open, save and close sequence ---------------------------

    // The program mode is established again for the file being read and the
    // main menu re-installed (menu 129, or 137 in Light mode; not in the
    // information display).
    virtual void ProgrammModusErneuern() {}
    // Before a save writes: the current period's data go back to the period
    // store, pending edits are taken over, the course-year and
    // partial-optimisation windows are refreshed, the current lesson of the
    // lesson input is forgotten.
    virtual void VorDemSpeichern() {}
    // Before the document closes and is offered for saving: an unapplied
    // result of the partial band optimisation is offered for taking over.
    virtual void VorDemSchliessen() {}
    // Tells the partner program a notification (2: the document closes).
    virtual void PartnerMelden(int /*meldung*/) {}
    // The framework's close: every frame of the document is closed. The
    // document must stay alive until the call that closes it returns; the
    // shell releases it afterwards.
    virtual void RahmenSchliessen(CHDoc& /*doc*/) {}
    // When a period is current, the period manager switches away from it,
    // storing its data.
    virtual void PeriodeVerlassen() {}
    // After the model was emptied, the stores of the subsystems above it are
    // emptied in their fixed order (views container, planning diagnosis,
    // department module, period manager, planning-dialog windows, course
    // choice helpers, period stores, coupling conditions, course objects,
    // course frame, AutoInfo, band matrix, course list print settings, exam
    // planning, chain analysis, old period data, total diagnosis, course
    // choice form, exam matrix, E-Stat data).
    virtual void DatenLeeren() {}
    // After the data were emptied: every window of the main window hears
    // 0x800A (the element window empties itself); pending events are
    // processed.
    virtual void DatenGeleert() {}

    // ---- new document ----
    // Runs a command of the main window (kKommandoEingabeassistent, the set-up wizard, for a
    // new document).
    virtual void Kommando(int /*id*/) {}
    // ---- end new document ----
};

// The interface in use; the defaults when none is installed.
IHDocUmgebung& HDocUmgebung();
// Installs the interface (null: the defaults); returns the one before.
IHDocUmgebung* SetHDocUmgebung(IHDocUmgebung* umgebung);
