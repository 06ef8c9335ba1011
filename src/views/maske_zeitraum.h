#pragma once
// CMaskeZeitraum: the runtime mask of records that are listed for a span
// of days (absences, events, reductions, substitutions): the span, the
// element selection, the selection pane and the reason filter. Its rows
// are records of its own kind, not elements; column 0 of the grid holds
// each record's number, and every lookup from a grid row to its record
// goes through that number.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "views/maske.h"

class CAbsenzGrund;
class CDragInfo;
class CElement0;
class CFeld;
class CMask0;
class CVtrWahl;

class CMaskeZeitraum : public CMaske {
public:
    // The edit guard of their cells: the command and optimisation checks,
    // not the substitution-planning mode, in which these masks are used.
    static constexpr int kPeriodenSperre = 1;

    // The mask starts with both dates on the calendar's current day and
    // with the definition's element (or none) as its current element.
    explicit CMaskeZeitraum(CMask0& maske0);

    // The text of the selection pane's information line.
    [[nodiscard]] virtual std::string GetInfoText() const { return " "; }

    // What the selection pane applies: the kind of element listed (0
    // keeps it), the element (none: all of the kind) and the span, which
    // the definition keeps too. The element selection is normalised to the
    // kind; a span of one day has its substitutions checked first. The
    // rows are rebuilt with the first one current and the current row is
    // shown. The information line's text comes back.
    std::string ApplyAuswahl(char art, CElement* element, const CDatum& von, const CDatum& bis);

    // The span mode the selection pane starts with and stores back (the
    // definition keeps it): kVonBis, kTag or kWoche.
    static constexpr int kVonBis = 0;
    static constexpr int kTag = 1;
    static constexpr int kWoche = 2;
    [[nodiscard]] virtual int GetSpanModus() const;
    virtual void SetSpanModus(int modus);

    // After the settings dialog: the selection pane applies its choice again
    // with the span mode the mask now has (without a pane the mask applies
    // its own choice).
    void WahlErneutAnwenden();
    // Set by the selection pane while it lives.
    std::function<void()> m_fnWahlAnwenden;

    // The pane's kind choice: the mask's kind letter, the element
    // selection normalised to it (of a kind only the kind itself, its
    // lower-case letter and 'A' stay).
    virtual void SetAuswahlArt(char art);

    // ---- The rows -----------------------------------------------------------
    [[nodiscard]] virtual int GetZeilenZahl() const = 0;
    // The record number of row i (from 0).
    [[nodiscard]] virtual int ZeilenNummer(int i) const = 0;
    virtual void SwapZeilen(int a, int b) = 0;
    // The number of the current record; 0 for none.
    [[nodiscard]] virtual int AktNummer() const = 0;
    // Loads row i into the fields.
    virtual void LadeZeile(int i) = 0;
    // True when the record of row i is marked deleted.
    [[nodiscard]] virtual bool ZeileGeloescht(int i) const = 0;
    // Writes the current record's row again (rebuilt first when the record
    // is not listed).
    virtual void RefreshViews() = 0;

    // The row array follows the order the grid shows (after the grid
    // sorted itself): each row's number in column 0 brings its record to
    // that place; the current record's row becomes current again. Nothing
    // with fewer than three grid rows.
    void SelectAktZeile();
    void SyncZeilen() override { SelectAktZeile(); }

    // The grid row whose column 0 holds the number; -1 when none.
    [[nodiscard]] int FindGridZeile(int nummer) const;
    // The number in column 0 of the grid row; 0 for none.
    [[nodiscard]] int GridNummer(int zeile) const;
    // The row indices (from 0) of the grid's selected rows, bounded by the
    // rows.
    [[nodiscard]] std::vector<int> AuswahlIndizes() const;
    // Copy: the mask's current element goes to the copy buffer; the text
    // for the clipboard is the heading row and every selected row whose
    // record is not deleted, each line ended by CR LF as the other masks
    // end theirs; the document is modified.
    std::string OnEditCopy() override;
    void OnEditCut() override;
    void OnEditPaste() override;

    // The field of the id among the mask's fields; null when none.
    [[nodiscard]] CFeld* Feld(int feldId) const;

    // ---- Texts of dates and periods ----------------------------------------
    // "d.m." of a date; empty for none.
    [[nodiscard]] static std::string DatumText(const CDatum& datum);
    // A typed date; an empty text gives the school-year start (`bis`: its
    // end). The date stays as it was when the text is no date.
    static CDatum ParseDatum(std::string_view text, const CDatum& bisher, bool bis);
    // The label of the time grid's period on the date's weekday; empty when
    // the time grid has no such period.
    [[nodiscard]] static std::string PeriodenName(const CDatum& tag, int stunde);
    // A period label of the time grid; an unknown one gives period 1 (from)
    // or the periods per day (`bis`).
    [[nodiscard]] static int ParsePeriode(std::string_view text, bool bis);

    // ---- Rights --------------------------------------------------------------
    // 1 when the user may change every record (database change kind `art`);
    // on the first refusal the refusal shows once and 0 comes back.
    static int CheckAlleRechte(const std::vector<CElement0*>& datensaetze, int art);

    // ---- Printing ------------------------------------------------------------
    // The pre-dialog of absences, reductions and events: the kind letter
    // goes into the definition; on OK the list is started as HTML when the
    // dialog chose it (`html`: the mask may) and the list is built.
    bool ZeitraumDruVordialog(bool html);
    // The grid column that groups the printed rows: the grid's sort column
    // when valid, else column 1; with `hauptfeld` the column of the field
    // with sort level 1 (the main field) comes first (absences).
    [[nodiscard]] int DruckGruppenSpalte(bool hauptfeld) const;
    // The loaded text of the field shown in the grid column.
    [[nodiscard]] std::string DruckSpaltenText(int spalte) const;

    bool m_bEinstellungBusy = false;   // the settings dialog is open
    char m_cAuswahl = 'A';             // element selection (reductions: listing mode)
    CVtrWahl* m_pWahl = nullptr;       // the selection pane; not owned
    CAbsenzGrund* m_pGrundFilter = nullptr;
    // The short name of the reason the absences are filtered by, as the
    // settings dialog stored it (the reason may be gone since).
    std::string m_strGrundName;
    CDatum m_Von;
    CDatum m_Bis;

protected:
    // Writes the loaded fields into the grid row; a read-only row (a record
    // that is not edited here) takes the read-only background.
    void SchreibeZeile(int zeile, bool nurLesen);
    [[nodiscard]] virtual std::uint32_t NurLesenFarbe() const;
    // Steps of filling the grid that need no record type.
    void SpaltenAufbauen();        // the columns of the shown fields
    void SpaltenFormatieren(int flags);  // formats; column 0 fixed
    void SetzeRedraw(bool an);
    void SetzeZeilen(int zeilen);  // rows, one fixed heading row
    void EingabeZeile(int zeile);  // the grid ends with the empty row
    void AktuelleZeile(int zeile);  // the grid's and the columns' current row
    // The column of the field (when shown) offers the elements of the kind
    // as a drop-down list (`flags` of ElementComboListText).
    void SetzeAuswahlListe(int feldId, char art, int flags);
    // The views manager's flag of a running series change.
    static void SerieAnfang(bool an);
    // Question 20019 ("Löschen ?"): true for Yes.
    static bool LoeschenFrage();
    // After deleting: rows rebuilt and filled, the current row shown, the
    // document modified.
    void NachLoeschen();
    // Sorts the rows by the shown sort fields: each row is loaded into the
    // fields for its key; dates compare as days, numbers as numbers.
    // `ordne` takes the new order as old row indices.
    void SortiereNachFeldern(const std::function<void(const std::vector<int>&)>& ordne);
    // The sort key of the loaded row for the field: its text.
    [[nodiscard]] virtual std::string SortSchluessel(const CFeld& feld) const;
    template <class T>
    void SortiereZeilen(std::vector<T*>& zeilen)
    {
        SortiereNachFeldern([&zeilen](const std::vector<int>& reihenfolge) {
            std::vector<T*> neu;
            for (const int i : reihenfolge) neu.push_back(zeilen[static_cast<std::size_t>(i)]);
            zeilen = std::move(neu);
        });
    }
    // The rows a series change reaches (indices from 0): all of them, or
    // the grid's selected ones.
    [[nodiscard]] std::vector<int> SerienIndizes(bool ganzeListe, bool auswahl) const;
    // The common start of a drop: the column list works again; without an
    // element drag a drop on the heading row moves the dragged column and
    // one on a row makes that row current. The element drag, or null when
    // the drop is done with.
    const CDragInfo* DropBeginn(int zeile, int spalte);
    // Leaving a cell of the input row that holds a text, while no record is
    // current: when `darf` allows it, `neu` adds the new record and gives its
    // grid row (0 or less: none); the text moves into that row as if typed
    // there.
    void EingabeZeileVerlassen(int zeile, int spalte, const std::function<bool()>& darf,
                               const std::function<int()>& neu);
    // The runtime state of OnEnterZeile: a call that runs.
    bool m_bEnterLaeuft = false;
    bool m_bLeaveLaeuft = false;
};

