#pragma once
// CMehrarbeitBericht: the extra-work report of a mask ("Mehrarbeit"). For
// every printed teacher it shows, day by day over the print span, the
// periods due, cancelled and substituted, the value corrections and the
// actual load, in blocks of whole weeks per line; the teacher's heading
// states the extra work of the span (actual minus target).

#include <string>
#include <vector>

#include "report/bericht.h"
#include "values/tageszaehler.h"

class CElementPtrListe;
class CLe;
class CMaske;

class CMehrarbeitBericht : public CBericht {
public:
    // Characters of a day column (the width factor).
    static constexpr int kBreitenFaktor = 3;
    // Line flags of the grid rows and the two block separators.
    static constexpr std::uint32_t kZeileLeeren = 0xFE000001;
    static constexpr std::uint32_t kZeileEinfachUnten = 0xFE000041;
    static constexpr std::uint32_t kZeileDoppelUnten = 0xFE000009;

    // The report of the mask's print command over the days `vonTag` to
    // `bisTag` (day numbers) and the elements of `auswahl` (the caller's,
    // it must outlive the report). A to day before the from day is mended:
    // before the school-year start it becomes the school-year end, else a
    // from day after the end becomes the start.
    CMehrarbeitBericht(CMaske& maske, int vonTag, int bisTag, const CElementPtrListe& auswahl);

    void Aufbauen() override;
    void Abschliessen() override;

    // Day columns of one line for a page width and a character width (page
    // units): whole weeks, at most four; 1 when not even one week fits.
    [[nodiscard]] static int TageProZeile(int seitenBreite, int zeichenBreite);

    [[nodiscard]] int GetVonTag() const { return m_nVonTag; }
    [[nodiscard]] int GetBisTag() const { return m_nBisTag; }
    [[nodiscard]] int GetTageProZeile() const { return m_nTageProZeile; }

    // The totals of the element built last.
    int m_nSollSumme = 0;
    int m_nIstSumme = 0;

protected:
    // The day counters of one day (the substitution accounting's).
    virtual void TagRechnen(CTagesZaehler& zaehler, const CLe& lehrer, int tag, bool frei) const
    {
        zaehler.Rechnen(lehrer, tag, frei);
    }

private:
    struct CTagWerte {
        int soll = 0;
        int entfall = 0;
        int vertretungen = 0;
        int korrektur = 0;
        int ist = 0;
    };
    void ElementBlock(CLe& lehrer);
    void BlockZeilen(const std::vector<CTagWerte>& werte, int ersterTag, bool mitKorrektur);
    [[nodiscard]] bool Trenner2() const;

    CMaske* m_pMaske;
    const CElementPtrListe* m_pAuswahl;
    int m_nVonTag = 0;
    int m_nBisTag = 0;
    int m_nTageProZeile = 7;
    int m_nKopfBand = 0;
    int m_nGitterBand = 0;
    int m_nNameZelle = 0;
    std::vector<int> m_aKopfZellen;   // extra work, actual, target
    int m_nLabelZelle = 0;
    std::vector<int> m_aTagZellen;
    CTagesZaehler m_Zaehler;
};
