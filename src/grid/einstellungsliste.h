#pragma once
// What the view settings dialog decides without its window: the list of
// setting names read from the owner's section, which entry is current,
// which setting becomes current after a delete, and the stored order of
// its toolbar buttons ("ORDER_IDS" of "BAR_EINSTELL").

#include <string>
#include <string_view>
#include <vector>

struct EinstellungEintrag {
    std::string strName;
    int nNummer = 0;          // the n of the name key, 1-based
    bool bGeschuetzt = false;  // "Default" and "DefaultAnfaenger" cannot be deleted
};

class CEinstellungsListe {
public:
    static constexpr std::string_view kAnfaenger = "DefaultAnfaenger";

    [[nodiscard]] static bool IstGeschuetzt(std::string_view name);

    // One entry per non-empty name "SETTING" + n, n = 1 .. anzahl; the count
    // becomes the number of entries.
    void LoadList(std::string_view abschnitt, int anzahl);
    // The row of the entry named like the current name (the last one when
    // names repeat), which sets the initial and chosen numbers; -1 when none.
    int FillGrid();
    // A row of the grid was chosen: its entry gives the chosen number and the
    // current name. False for a row outside the list.
    bool ZeileWaehlen(int zeile);
    // The setting that applying on OK selects: true when the chosen number
    // differs from the initial one and names an entry.
    [[nodiscard]] bool AnwendenNoetig() const;

    enum class Loeschen { Nichts, Geschuetzt, Fragen };
    // Whether the chosen setting may be deleted, and which one is current
    // afterwards (the one after it; the one before it when it is the last).
    [[nodiscard]] Loeschen LoeschPlan(std::string& naechsterName, int& naechsteNr) const;
    // The entry a "save as" name means (case ignored); -1 for a new name.
    [[nodiscard]] int EintragSuchen(std::string_view name) const;
    // Appends the entry of a setting saved under a new name and makes it current.
    void NeuerEintrag(std::string_view name);
    [[nodiscard]] std::vector<std::string> Namen() const;

    std::vector<EinstellungEintrag> m_aEintraege;
    int m_nAnzahl = 0;
    int m_nAnfangsNr = -1;
    int m_nGewaehlteNr = -1;
    std::string m_strAktName;
};

// The toolbar order of the settings dialog.
inline constexpr int kMaxKnoepfe = 50;
// The numbers before each comma of the stored text, at most 50; empty when
// no order is stored.
[[nodiscard]] std::vector<int> KnopfOrdnungLesen(std::string_view text);
// Every id in decimal followed by a comma.
[[nodiscard]] std::string KnopfOrdnungText(const std::vector<int>& ids);
// The toolbar's command ids (0 a separator) after a stored order is applied:
// buttons missing from the order are taken out, then the stored ids are put
// in place one position after the other (a 0 inserts a separator; another
// id moves the first later button with it forward).
[[nodiscard]] std::vector<int> KnopfOrdnungAnwenden(std::vector<int> knoepfe, const std::vector<int>& ordnung);
