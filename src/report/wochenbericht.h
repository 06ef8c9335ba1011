#pragma once
// CWochenBericht: the weekly overview - for every element of the window it
// prints, a table of the periods per school week: one line per subject, one
// column per school week of the date range, a sum column and a sum line.
// When the weeks do not fit on one page width they are printed in chunks,
// each under the element's line again; the sum column is filled in the
// last chunk.

#include <string>
#include <vector>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "report/bericht.h"

class CElement;
class CStpEl;
class CUnt;

// What the weekly overview reads of the window it prints; the lesson mask's
// print kinds 7 and 8 fill it.
struct CWochenFenster {
    // The mask's print options.
    static constexpr int kElementJeSeite = 1;  // one element per page
    static constexpr int kNurMarkiert = 4;     // print only while the current element is marked

    struct Eintrag {
        CStpEl* element = nullptr;
        int eintraege = 0;  // the element's entries in the window's list
    };

    CSeitenLayout seite;     // the mask's page layout, its printable page computed
    CSchrift schrift;        // the window's font
    int nDruckOptionen = 0;
    int nSpaltenBreite = 0;  // column width in characters from the print settings (0 = 3)
    int nVonTag = 0;         // the date range (day numbers)
    int nBisTag = 0;
    std::vector<Eintrag> elemente;        // the views manager's current list
    const CElement* pAktElement = nullptr;  // the window's current element
    bool bHalbe = false;     // values are counted in halves
    bool bIst = false;       // periods held ("Ist") instead of planned ("Soll")
    bool bMinuten = false;   // values are minutes, shown as hours
};

class CWochenBericht : public CBericht {
public:
    static constexpr int kStandardSpaltenBreite = 3;

    explicit CWochenBericht(CWochenFenster fenster);

    void Aufbauen() override;
    void Abschliessen() override;

    // The week columns a page width holds: (page width - (subject column +
    // 2) characters) / (characters of a column + 2) - 4, at least one.
    [[nodiscard]] static int WochenProSeite(int seitenBreite, int zeichenBreite, int fachBreite, int spaltenBreite);
    // A value in tenths (minutes with `minuten`): "%d" of the whole
    // periods, with halves followed by ".5" or ".0"; minutes as "h.mm".
    [[nodiscard]] static std::string WertText(int wert, bool halbe, bool minuten);

    [[nodiscard]] int GetErsteWoche() const { return m_nErsteWoche; }
    [[nodiscard]] int GetLetzteWoche() const { return m_nLetzteWoche; }
    [[nodiscard]] int GetWochenProSeite() const { return m_nWochenProSeite; }

private:
    void ElementZeile(const CStpEl& element, bool seitenWechsel);
    void WochenKoepfe(int von, int bis);
    // The element's value of the subject in the lessons of one week.
    [[nodiscard]] int Wert(const CStpEl& element, const CElement& fach, const std::vector<CUnt*>& unterrichte,
                           int woche) const;

    CWochenFenster m_Fenster;
    int m_nErsteWoche = 0;
    int m_nLetzteWoche = 0;
    int m_nSpaltenBreite = kStandardSpaltenBreite;
    int m_nFachBreite = 0;
    int m_nWochenProSeite = 1;
    int m_nTitel = 0;        // part 0: the title
    int m_nElementBand = 0;  // part 1: the element line
    int m_nElementKurz = 0;
    int m_nElementLang = 0;
    int m_nKopf = 0;         // part 2: the week headings and the subject lines
    int m_nRumpf = 0;
    std::vector<int> m_aKopfZellen;   // subject, the week columns, the sum column
    std::vector<int> m_aZellen;
    std::vector<int> m_aSpaltenSummen;  // of the current chunk
    std::vector<int> m_aZeilenSummen;   // per subject
    int m_nFach = 0;                    // the current subject
};
