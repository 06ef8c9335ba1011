#pragma once
// CMaskeVtr: the substitution mask (type 'Vt'). One row is one
// substitution record of the manager that the span, the element selection
// and the definition's listing options let through; the planner edits the
// records cell by cell, cancels and splits them.
// The settings dialog (views/maske_vtreinstellungen.h) sets the span mode,
// the listing options and count colouring; a fill after the manager's
// change counter moved lists the records anew.
// Gap: no rule names the option letters of "Abwesende Lehrer nicht drucken", "auch Elemente ohne Vertretung", "Kombinierte Klassennamen", "Stundenbezeichnung", "Elementüberschrift in Liste", "mit Absenzgrund" and "Details", so the settings dialog leaves them out.

#include <string>
#include <vector>

#include "substitution/vertretung.h"
#include "views/maske_saetze.h"

class CMaskeVtr : public CMaskeSaetze<CVertretung> {
public:
    // Option letters of the definition.
    static constexpr char kOptVertretungen = 'v';
    static constexpr char kOptPausen = 'p';
    static constexpr char kOptEntfall = 't';
    static constexpr char kOptVeranstaltungen = 'w';
    static constexpr char kOptDurchstreichen = 'q';
    static constexpr char kOptSondereinsaetze = 's';
    static constexpr char kOptRaumVtr = 'r';
    static constexpr char kOptFreisetzungen = '0';
    static constexpr char kOptBereitschaften = 'n';
    static constexpr char kOptTag = '1';
    static constexpr char kOptWoche = '2';
    static constexpr char kOptUntMitElement = '5';
    static constexpr char kOptMitElement = '6';
    static constexpr char kOptProAbsenz = '7';

    // Element selection and listing options from the definition.
    explicit CMaskeVtr(CMask0& maske0);

    // Printing: the pre-dialog (skipped while the info export writes HTML)
    // and the substitution list; an HTML printout is grouped by the kind's
    // field for its run and the definition's levels and options 'V', 'U',
    // 'q' come back afterwards.
    bool DruVordialog() override;
    void Drucken(int art, int argument) override;

    // The element selection of the pane's kind choice: 'A' per absence;
    // 'K', 'L', 'R' with element; 'l', 'r' lessons of element.
    void SetElementAuswahl(char auswahl);
    // Writes the element selection, span mode and listing options into the
    // definition.
    void SpeichereEinstellungen() const;
    // The pane's kind choice sets the element selection and, unless the
    // view is fixed against other views, stores the settings (0 keeps the
    // selection).
    void SetAuswahlArt(char art) override;
    // The span mode of the members; setting it stores the settings.
    [[nodiscard]] int GetSpanModus() const override;
    void SetSpanModus(int modus) override;

    // Without a selection pane (the planning dialog's list) the mask lists
    // the calendar's current day: when the day changed, the span moves to it
    // and the records are listed anew.
    void KalenderTagFolgen();

    // ---- Listing ------------------------------------------------------------
    // Whether the view shows the record (it may convert or mark it on the
    // way, as the manager asks).
    [[nodiscard]] bool PasstFilter(CVertretung& vtr) const;
    // The definition's listing options against the record's kind.
    [[nodiscard]] bool PasstTyp(const CVertretung& vtr) const;
    // A query mask: the record against the fields' query texts.
    [[nodiscard]] bool PasstAbfrage(const CVertretung& vtr) const;
    // Lists the records that pass, sorted unless flag bit 1; the first
    // becomes current.
    void BuildVtrZeilen(int flags);
    int FillZeilen(int flags = 0) override;
    void RefreshViews() override;
    void LoadRecord(CVertretung* vtr) override;
    [[nodiscard]] bool IstNurLesen(const CVertretung& vtr) const override
    {
        return vtr.IstEntfall() || vtr.IstFreisetzung();
    }
    // Cancelled and released rows take the display colour of such rows.
    [[nodiscard]] std::uint32_t NurLesenFarbe() const override;
    // Count colouring of a row: a record that counts for the substitution
    // accounts gets the colour of counted records (of counted cancellations
    // and releases) in column 1; nothing for one that does not count.
    void ZaehlFarbe(int zeile, const CVertretung& vtr);
    [[nodiscard]] std::string GetInfoText() const override;
    // Date, period and number sort by the record's sort value.
    [[nodiscard]] std::string SortSchluessel(const CFeld& feld) const override;
    [[nodiscard]] CVertretung* GetAktVertretung() const { return m_pAkt; }

    // ---- Editing ------------------------------------------------------------
    int OnFeldEdit(CFeld& feld) override;
    void OnFeldGeaendert(CFeld& feld) override;
    void OnEnterZeile(int zeile) override;
    void OnLeaveCell(int zeile, int spalte) override;
    void OnZeileEdit(CFeld& feld, bool ganzeListe, bool auswahl, bool kopiereZw, bool loescheZw) override;
    // The substitutions of the grid's selected rows into the manager's list
    // of marked substitutions.
    void SammleMarkierteVertretungen() const;
    // The teacher of the short name becomes the current record's substitute
    // as if typed into its substitute column (the column stores it; without
    // the column shown the field is stored directly): the change is
    // recorded, counted and the rows listed anew. False without a current
    // record.
    bool VertreterEintragen(const std::string& kurzname);
    // "Unterricht entfällt": every selected record that may be cancelled
    // and that is no special duty is cancelled; every selected record's
    // right is checked first.
    void OnEntfall();
    // "Vertretung teilen": a split copy of the current record.
    void OnTeilen();
    // The room assignment of the current record over the marked block;
    // 20026 when the marked periods are no block. False when nothing opens.
    bool RaumZuordnen();
    // The marked substitutions reduced to the first one's day: their count
    // when their periods follow each other, else 0; 1 for one or none.
    static int MarkierteAnEinemTag();

    // Span mode, element selection and listing options.
    bool m_bTag = true;
    bool m_bWoche = false;
    bool m_bVonBis = false;
    bool m_bProAbsenz = false;
    bool m_bEinElement = false;
    bool m_bUntMitElement = false;
    bool m_bMitElement = false;
    bool m_bSondereinsaetze = false;
    bool m_bRaumVtr = false;
    bool m_bFreisetzungen = false;
    bool m_bVertretungen = false;
    bool m_bPausen = false;
    bool m_bEntfall = false;
    bool m_bVeranstaltungen = false;
    bool m_bBereitschaften = false;
    bool m_bZaehlFarbe = false;
    bool m_bDurchstreichen = false;
    int m_nAbsenzFilter = 0;
    // The selection pane's toggles: only open records, only records with
    // the removal mark.
    bool m_bNurOffene = false;
    bool m_bNurEntfernte = false;
    int m_nZaehlerStand = -1;  // the manager's change counter at the last fill

protected:
    // The definition a printout works with: the mask's. Without one the
    // printout goes on without the steps that need it and reports the
    // internal error at its end.
    [[nodiscard]] virtual CMask0* DruckDefinition() const { return GetMask0(); }

private:
    [[nodiscard]] bool PasstElement(const CVertretung& vtr) const;
    // The rows listed anew after a substitute was chosen; the current row
    // shown.
    void NachVertreterWahl();
    void SetzeAktuell(CVertretung* vtr);
};
