#pragma once
// CPeriodenDlgDaten: what the periods dialog does to the period list,
// without widgets. It keeps the selected period and the modified flag,
// gives the grid's cell texts, checks and stores edits, creates a new
// daughter period, deletes one and takes the selection over on OK. Every
// change of the list runs through the period manager's change protocol:
// the dialog's caller has begun a change (EnsurePeriode), and each applied
// change ends it and begins the next one. Refusals show their numbered
// message and return false.

#include <string>
#include <string_view>
#include <utility>

class CDatum;
class CPeriode;
class CPeriodenVerw;

class CPeriodenDlgDaten {
public:
    // Grid columns.
    static constexpr int kName = 0;
    static constexpr int kLangname = 1;
    static constexpr int kVon = 2;
    static constexpr int kBis = 3;
    static constexpr int kFixiert = 4;
    static constexpr int kTage = 5;
    static constexpr int kMutter = 6;
    static constexpr int kSpalten = 7;

    // The selected period becomes the active one, or the first period
    // (which then also becomes active) when none is active.
    explicit CPeriodenDlgDaten(CPeriodenVerw& verw);

    [[nodiscard]] CPeriodenVerw& Verw() const { return m_Verw; }
    [[nodiscard]] int Zeilen() const;  // period rows (without the heading)
    [[nodiscard]] CPeriode* Ausgewaehlt() const { return m_pAuswahl; }
    [[nodiscard]] int AuswahlIndex() const;
    [[nodiscard]] bool Geaendert() const { return m_bGeaendert; }

    // Database rights: editing periods (item 245), printing them (239).
    // Outside database mode both are granted.
    [[nodiscard]] static bool DarfBearbeiten();
    [[nodiscard]] static bool DarfDrucken();
    // The selected period has a mother and periods may be edited.
    [[nodiscard]] bool KannLoeschen() const;

    // The text of a cell of the period at list position `index`; empty for
    // a deleted period. Dates as d.m.yy, the fixed column "1"/"0".
    [[nodiscard]] std::string ZellText(int index, int spalte) const;
    // A date as d.m.yy; empty for no date.
    [[nodiscard]] static std::string DatumText(const CDatum& datum);

    // An edited cell text (trimmed) for the period at `index`: checked and
    // stored by column. Columns 5 and 6 are refused silently.
    bool SetzeZelle(int index, int spalte, std::string_view text);
    void SetzeFixiert(int index, bool fixiert);

    // Holds the selected period's from date inside the school year and its
    // to date between the from date and the school-year end.
    void KlemmeDaten();

    // The check before the row changes, before a new period, on close and
    // on OK. Only with the modified flag: a second period of the same range
    // refuses (42000.1); else the change is applied and a period without
    // school days reported (42001.1).
    bool Pruefen();
    // Checks, then selects the period at `index`.
    bool Waehlen(int index);

    // The names proposed for a new period: "Periode" and the count.
    [[nodiscard]] std::pair<std::string, std::string> NeuerNameVorschlag() const;
    // A short name another non-deleted period carries (only tested with two
    // or more periods) gives message 7.1 and false.
    bool NameFrei(std::string_view name, const CPeriode* ausser) const;
    // After the check: a daughter of the selected period with the names;
    // false when the check or the name test refuses.
    bool NeuePeriode(const std::string& name, const std::string& langname);
    // Asks 6508.1; on Yes the first period becomes active and the selected
    // period is deleted, the first period selected. False when refused.
    bool Loeschen();
    // OK: after the check, the period right (10270.4) and then the selected
    // period becomes the active one. False when refused.
    bool Ok();

private:
    // Ends the change and begins the next one.
    void Anwenden();
    bool DatumSetzen(CPeriode& periode, bool bis, std::string_view text);

    CPeriodenVerw& m_Verw;
    CPeriode* m_pAuswahl = nullptr;
    bool m_bGeaendert = false;
};

// After the periods dialog: the change the dialog ran in ends (the model
// switches to the active period), the calendar's current day moves to the
// active period's from date when they differ and the title is refreshed.
void PeriodenNachDialog(CPeriodenVerw& verw);
