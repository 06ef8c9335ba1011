#pragma once
// The break-supervision window's editing rules, kept apart from its widgets:
// which supervision a grid cell shows, the minutes summaries of the two
// pages, and what typing into a cell, the Delete key and the corridor
// page's two buttons do to the corridors' supervisions (weekly planning).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CElement;
class CLe;
class CPaDaten;

// Day and break of a grid cell. Normal layout: rows 3.. are the days and
// columns 1.. the breaks; transposed, breaks are rows and days columns 3...
struct CPaZelle {
    int tag = 0;
    int pause = 0;
};
[[nodiscard]] CPaZelle PaZelle(int zeile, int spalte, bool quer);
// The grid row and column of a day and break.
[[nodiscard]] std::pair<int, int> PaZellePosition(int tag, int pause, bool quer);

// A minutes summary: the whole and the open part.
struct CPaSumme {
    int gesamt = 0;
    int offen = 0;
};
// Over all corridors: the minutes of all supervisions and of those without
// a teacher.
[[nodiscard]] CPaSumme PaGangSumme();
// Over the teachers with a given maximum (short name not beginning with
// '?'): the sum of their maxima and of what is left of them.
[[nodiscard]] CPaSumme PaLehrerSumme();
// "Minuten: S (offen:O)".
[[nodiscard]] std::string PaSummenText(const CPaSumme& summe);
// The maximum the teacher's page shows: 0 when none is given.
[[nodiscard]] int PaMaxMinuten(const CLe& lehrer);

// What typing into a cell does (weekly planning). `zellen` are the selected
// cells, the first the edited one; `frage` answers the collision question
// (true: go on). False when the old text must come back into the cell.
class CPaEingabe {
public:
    explicit CPaEingabe(CPaDaten& daten) : m_Daten(daten) {}

    using Zellen = std::vector<CPaZelle>;
    bool NachEingabe(const CPaZelle& zelle, std::string_view text, const Zellen& auswahl);
    // The Delete key: the cell's teacher goes.
    void Entfernen(const CPaZelle& zelle) { NachEingabe(zelle, {}, {zelle}); }
    // The buttons "Aufsicht" and "Keine Aufsicht" over the selected cells.
    void Anlegen(const Zellen& auswahl);
    void Loeschen(const Zellen& auswahl);
    // The user may change the current corridor (right 238 with option 130).
    [[nodiscard]] static bool DarfAendern();
    // Validate edit: false when the text changes a corridor the user may
    // not edit.
    [[nodiscard]] bool PruefeEingabe(std::string_view alt, std::string_view neu) const;

    // ---- Date planning and the current cell (paeingabe_datum.cpp) ----------
    // Typing in date planning: a teacher (corridor view) or a corridor
    // (teacher view). A cell without supervision substitution gets one for
    // its date and break; in the corridor view the typed teacher substitutes.
    // A cell with one takes the teacher typed in the corridor view as
    // substitute.
    void NachEingabeDatum(const CPaZelle& zelle, std::string_view text);
    // The cell became the current one: day and break; in date planning its
    // supervision substitution becomes the manager's current one, otherwise
    // its supervision is loaded; the settings object's current slot is the
    // cell's. The teacher of the substitution or of the supervision, or null.
    CElement* Zellwechsel(const CPaZelle& zelle);
    // The window is the active frame: the teacher becomes the current
    // element and the views are told (0x2006 with a teacher, 0x2002 without).
    static void ZellwechselMelden(CElement* lehrer);
    // Command 32039 may open the teacher proposals: not in a fixed planning
    // period (message 16532.1), with right 238 and a current corridor.
    [[nodiscard]] bool VorschlagErlaubt() const;

private:
    bool GangLehrer(const CPaZelle& zelle, std::string_view text);
    void GangMinuten(std::string_view text, const Zellen& auswahl);
    void LehrerGang(const CPaZelle& zelle, std::string_view text);

    CPaDaten& m_Daten;
};
