#pragma once
// CMaskeVA: the events mask (type 'Wv'). One row is one event of the
// substitution planning that overlaps the mask's span; an event typed into
// the input row exists unnumbered until a field change numbers it, and
// while one is listed no second input row is offered.

#include <vector>

#include "substitution/veranstaltung.h"
#include "views/maske_saetze.h"


class CMaskeVA : public CMaskeSaetze<CVeranstaltung> {
public:
    // Right of deleting events.
    static constexpr int kRechtLoeschen = 244;
    // The option letter of the combined class names ("2a,2b" as "2ab").
    static constexpr char kOptionKombiKlassen = 'o';

    explicit CMaskeVA(CMask0& maske0);

    // Printing: the rows in grid order, the group column's text as a
    // heading whenever it changes (heading per element).
    bool DruVordialog() override;
    void Drucken(int art, int argument) override;

    [[nodiscard]] CVeranstaltung* GetAktVA() const { return m_pAkt; }

    // Lists the events that overlap the span (flag bit 0: also those
    // without number; bit 1: not sorted) and pass the reason, element and
    // department filters.
    void BuildVAZeilen(int flags);
    void RefreshViews() override;
    int FillZeilen(int flags = 0) override;
    void LoadRecord(CVeranstaltung* va) override;

    int OnFeldEdit(CFeld& feld) override;
    void OnFeldGeaendert(CFeld& feld) override;
    void OnEnterZeile(int zeile) override;
    void OnLeaveCell(int zeile, int spalte) override;
    void OnNeu() override;
    void OnViewDeactivate() override;
    void DeleteSelected() override;
    void OnZeileEdit(CFeld& feld, bool ganzeListe, bool auswahl, bool kopiereZw, bool loescheZw) override;
    void OnDrop(int zeile, int spalte) override;
    // Stores the fields into the event, raises the mask's to date, and
    // validates and applies the event; a deleted one rebuilds the rows.
    void CommitVA(CVeranstaltung& va);
    // The settings dialog's OK: the reason filter and the combined class
    // names; the definition's option to show events is always set. The
    // rows are filled again as the selection pane applies them.
    void ApplyEinstellungen(CAbsenzGrund* grund, bool kombiKlassen);
    // The manager's first unnumbered event, reset, or a new one.
    CVeranstaltung& PendingVA();
    // The event as a row (marked changed; appended when not listed);
    // current when asked or when none is.
    void AddZeile(CVeranstaltung& va, bool aktuell);

private:
    // 1 when the user may create events; the refusal shows.
    static int DarfNeueVA();
    CVeranstaltung* m_pLetzteVA = nullptr;    // the event the fields hold
};
