#pragma once
// CMaskeZeitraum: the runtime mask of records that are listed for a span
// of days (absences, events, reductions, substitutions): the span, the
// element selection, the selection pane and the reason filter. Its rows
// are records of its own kind, not elements; column 0 of the grid holds
// each record's number, and every lookup from a grid row to its record
// goes through that number.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "model/feld.h"
#include "views/maske.h"

class CAbsenzGrund;
class CDragInfo;
class CElement0;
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

    bool m_bEinstellungBusy = false;   // the settings dialog is open
    char m_cAuswahl = 'A';             // element selection (reductions: listing mode)
    CVtrWahl* m_pWahl = nullptr;       // the selection pane; not owned
    CAbsenzGrund* m_pGrundFilter = nullptr;
    CDatum m_Von;
    CDatum m_Bis;

protected:
    // Writes the loaded fields into the grid row; a read-only row (a record
    // that is not edited here) is grey.
    void SchreibeZeile(int zeile, bool nurLesen);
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
    // The runtime state of OnEnterZeile: a call that runs.
    bool m_bEnterLaeuft = false;
    bool m_bLeaveLaeuft = false;
};

// The part of a period mask that depends on its record type: the rows and
// the current record (records with a number `m_nNummer`, owned elsewhere).
template <class T>
class CMaskeSaetze : public CMaskeZeitraum {
public:
    using CMaskeZeitraum::CMaskeZeitraum;

    [[nodiscard]] const std::vector<T*>& GetZeilen() const { return m_apZeilen; }
    [[nodiscard]] int GetZeilenZahl() const override { return static_cast<int>(m_apZeilen.size()); }
    [[nodiscard]] int ZeilenNummer(int i) const override { return m_apZeilen[static_cast<std::size_t>(i)]->m_nNummer; }
    void SwapZeilen(int a, int b) override
    {
        std::swap(m_apZeilen[static_cast<std::size_t>(a)], m_apZeilen[static_cast<std::size_t>(b)]);
    }
    [[nodiscard]] int AktNummer() const override { return m_pAkt != nullptr ? m_pAkt->m_nNummer : 0; }
    void LadeZeile(int i) override { LoadRecord(m_apZeilen[static_cast<std::size_t>(i)]); }
    [[nodiscard]] bool ZeileGeloescht(int i) const override { return m_apZeilen[static_cast<std::size_t>(i)]->IsGeloescht(); }
    // The record's values into the fields; it becomes the current one.
    virtual void LoadRecord(T* satz) = 0;
    // True for a record that is shown but not edited here (grey row).
    [[nodiscard]] virtual bool IstNurLesen(const T& satz) const { return (void)satz, false; }

protected:
    [[nodiscard]] bool IstGelistet(const T* satz) const
    {
        return std::find(m_apZeilen.begin(), m_apZeilen.end(), satz) != m_apZeilen.end();
    }
    // The grid row of a listed record; -1 when it is not listed.
    [[nodiscard]] int ZeileVon(const T* satz) const
    {
        const auto it = std::find(m_apZeilen.begin(), m_apZeilen.end(), satz);
        return it == m_apZeilen.end() ? -1 : static_cast<int>(it - m_apZeilen.begin()) + 1;
    }

    // The end of building the rows: sorted unless flag bit 1, the first
    // current.
    void ZeilenFertig(int flags)
    {
        if ((flags & 2) == 0) SortiereZeilen(m_apZeilen);
        m_pAkt = m_apZeilen.empty() ? nullptr : m_apZeilen.front();
    }
    // The record that stays current after a rebuild: the remembered one
    // when still listed, else the first, else none.
    [[nodiscard]] T* NachAufbau(T* gemerkt) const
    {
        if (gemerkt != nullptr && IstGelistet(gemerkt)) return gemerkt;
        return m_apZeilen.empty() ? nullptr : m_apZeilen.front();
    }
    // Writes one row per record (read-only ones grey) and, with
    // `eingabeZeile`, an empty input row; the current record is none
    // without rows, the first with flag bit 0, else `gemerkt` when it is
    // listed (otherwise none, or the first with `ersterSonst`). Its row
    // becomes the grid's current row and it is loaded into the fields.
    void SchreibeSaetze(int flags, T* gemerkt, bool ersterSonst, bool eingabeZeile)
    {
        m_nFuellZustand = 2;
        SpaltenAufbauen();
        SetzeRedraw(false);
        const int n = GetZeilenZahl();
        SetzeZeilen(n + 1);
        for (int i = 0; i < n; ++i) {
            T* satz = m_apZeilen[static_cast<std::size_t>(i)];
            LoadRecord(satz);
            SchreibeZeile(i + 1, IstNurLesen(*satz));
        }
        SpaltenFormatieren(flags);
        if (n == 0) {
            m_pAkt = nullptr;
        } else if ((flags & 1) != 0 || (ersterSonst && !IstGelistet(gemerkt))) {
            m_pAkt = m_apZeilen.front();
        } else {
            m_pAkt = IstGelistet(gemerkt) ? gemerkt : nullptr;
        }
        if (eingabeZeile) EingabeZeile(n + 1);
        SetzeRedraw(true);
        if (m_pAkt != nullptr) {
            AktuelleZeile(ZeileVon(m_pAkt));
            LoadRecord(m_pAkt);
        }
        m_nFuellZustand = 0;
    }
    // Writes the current record's row again; a record that is not listed
    // rebuilds the rows first (FillZeilen with `fuellFlags`).
    void ZeigeAktuell(int fuellFlags)
    {
        if (m_pAkt == nullptr || GetSpalten() == nullptr) return;
        if (!IstGelistet(m_pAkt)) {
            m_bNeuAufbau = true;
            FillZeilen(fuellFlags);
            if (m_pAkt == nullptr || !IstGelistet(m_pAkt)) return;
        }
        LoadRecord(m_pAkt);
        SchreibeZeile(ZeileVon(m_pAkt), IstNurLesen(*m_pAkt));
    }
    // The records of the row indices.
    [[nodiscard]] std::vector<T*> SaetzeVon(const std::vector<int>& indizes) const
    {
        std::vector<T*> saetze;
        for (const int i : indizes) saetze.push_back(m_apZeilen[static_cast<std::size_t>(i)]);
        return saetze;
    }
    // CheckAlleRechte over records.
    static int CheckSatzRechte(const std::vector<T*>& saetze, int art)
    {
        return CheckAlleRechte(std::vector<CElement0*>(saetze.begin(), saetze.end()), art);
    }
    // Deleting records: every record's right first (a refusal deletes
    // none), then question 20019; on Yes `loeschen` takes each, the rows
    // are rebuilt and the document is modified.
    void SaetzeLoeschen(const std::vector<T*>& saetze, int art, const std::function<void(T&)>& loeschen)
    {
        if (CheckSatzRechte(saetze, art) == 0 || !LoeschenFrage()) return;
        for (T* satz : saetze) loeschen(*satz);
        m_pAkt = nullptr;
        NachLoeschen();
    }
    // A series change: each record is loaded, the field of the id takes the
    // series value and `speichern` stores it; the views manager's series
    // flag is on meanwhile; then the rows are rebuilt and filled.
    void SerieSpeichern(const std::vector<T*>& ziele, int feldId, const std::function<void(T&, CFeld&)>& speichern)
    {
        SerieAnfang(true);
        for (T* satz : ziele) {
            LoadRecord(satz);
            CFeld* ziel = Feld(feldId);
            if (ziel == nullptr) break;
            ziel->m_strNeu = m_strSerieNeu;
            speichern(*satz, *ziel);
        }
        SerieAnfang(false);
        m_bNeuAufbau = true;
        FillZeilen(0);
    }

    std::vector<T*> m_apZeilen;  // in grid order; not owned
    T* m_pAkt = nullptr;         // the current record
};
