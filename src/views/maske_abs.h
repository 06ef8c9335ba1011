#pragma once
// CMaskeAbs: the absences mask (type 'Ab'). One row is one absence of a
// teacher, a class or a room (by the mask's kind letter) that overlaps the
// mask's span; the absences belong to the substitution manager.

#include <vector>

#include "substitution/absenz.h"
#include "views/maske_saetze.h"


class CMaskeAbs : public CMaskeSaetze<CAbsenz> {
public:
    // The option letter of the definition that lists the absences of
    // events ("Veranstaltungen anzeigen").
    static constexpr char kOptionVeranstaltungen = 'E';

    explicit CMaskeAbs(CMask0& maske0);

    // The settings dialog's OK: the reason filter and whether the absences
    // of events are listed (a change rebuilds the rows); the rows are
    // filled again as the selection pane applies them.
    void ApplyEinstellungen(CAbsenzGrund* grund, bool veranstaltungen);

    [[nodiscard]] CAbsenz* GetAktAbsenz() const { return m_pAkt; }

    // Printing: one line per absence of the selected elements, a heading
    // whenever the group column's text changes (heading per element).
    bool DruVordialog() override;
    void Drucken(int art, int argument) override;

    // ---- Rows ---------------------------------------------------------------
    // Lists the absences of the mask's kind, element and reason that overlap
    // the span (not deleted, not of a time range, those of events only with
    // the definition's option to show them); the first becomes current;
    // sorted unless flag bit 1.
    void BuildAbsZeilen(int flags);
    void RefreshViews() override;
    // Fills the grid (flag bit 0 selects the first row, bit 1 skips
    // sorting): one row per absence (those of events read-only) and an
    // input row; an unfinished absence is offered when nothing is listed.
    // The grid rows before the input row.
    int FillZeilen(int flags = 0) override;
    // The absence's values into the fields; it becomes the current one.
    void LoadRecord(CAbsenz* absenz) override;
    // Absences of events are shown, not edited.
    [[nodiscard]] bool IstNurLesen(const CAbsenz& absenz) const override { return absenz.m_pVeranstaltung != nullptr; }

    // ---- Editing ------------------------------------------------------------
    int OnFeldEdit(CFeld& feld) override;
    void OnFeldGeaendert(CFeld& feld) override;
    void OnEnterZeile(int zeile) override;
    void OnLeaveCell(int zeile, int spalte) override;
    void OnNeu() override;
    void OnViewDeactivate() override;
    void DeleteSelected() override;
    void OnZeileEdit(CFeld& feld, bool ganzeListe, bool auswahl, bool kopiereZw, bool loescheZw) override;
    void OnDrop(int zeile, int spalte) override;
    // Stores the fields into the absence and applies it (nothing for one
    // of an event; one without element is marked deleted).
    void CommitAbsenz(CAbsenz& absenz);
    // The absence as a row: its number into column 0 of the grid's current
    // row, appended when not listed; current when asked or when none is.
    void AddZeile(CAbsenz& absenz, bool aktuell);
};
