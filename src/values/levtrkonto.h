#pragma once
// CLeVtrKonto: the substitution account of one teacher. Its value for a
// counting period around a reference day: type 1 the counted substitutions,
// type 2 the counted substitutions set off against them (cancelled lessons).
//
// An account object is the week account of the monthly extra-duty
// accounting: one school week of a teacher with its days, day letters and
// figures in 1/100000 hour (100000 = 1 hour). The extra-duty window's
// co-used teacher data is merged into the day letters, the substitution
// counts, AnzOrd and VBFLZ; the MDL file and the FMD files export them.
//
// Gap: no rule describes how a week's figures (target and actual values,
// extra duty, reductions, smoothing and educator values) are computed;
// they are what their owner put in
// (0 when new).

#include <cstdint>
#include <string>
#include <vector>

class CLe;

// Counting periods of an account value.
inline constexpr int kKontoTag = 1;
inline constexpr int kKontoWoche = 2;   // first to seventh weekday of the reference day's week
inline constexpr int kKontoMonat = 3;   // the reference day's calendar month
inline constexpr int kKontoSchuljahr = 4;  // any other period: the school year

// The first and last day (day numbers) of the counting period around the
// reference day.
void KontoZeitraum(int zeitraum, int bezugsTag, int& von, int& bis);

// One entry of a week account: hours, kind letter, two texts (the second
// the teaching-obligation group), weekday, period index and a third text.
struct CLeVtrEintrag {
    std::int32_t m_nStunden = 0;
    char m_cArt = ' ';
    std::string m_strText1;
    std::string m_strLvg;
    int m_nWochentag = 0;
    int m_nStunde = 0;
    std::string m_strText3;
};

// The week's hours of one teaching-obligation group.
struct CLvgEintrag {
    std::string m_strLvg;
    std::int32_t m_nStunden = 0;
};

class CLeVtrKonto {
public:
    // An empty account of the week from `vonTag` to `bisTag` (day numbers),
    // school week `schulwoche`, of which `tageImMonat` days (1-7) lie in
    // the month being accounted.
    CLeVtrKonto() = default;
    CLeVtrKonto(int vonTag, int bisTag, int schulwoche, int tageImMonat)
        : m_nVonTag(vonTag), m_nBisTag(bisTag), m_nSchulwoche(schulwoche), m_nTageImMonat(tageImMonat)
    {
    }

    // The week's extra duty (MDL) and, in `abzug`, the reduction its
    // cancelled days cause; both 0 or more.
    [[nodiscard]] std::int32_t GetMDL(const CLe& lehrer, std::int32_t& abzug) const;
    // The week's deduction (ABZUG).
    [[nodiscard]] std::int32_t GetAbzug(const CLe& lehrer) const;
    // The week's hours by teaching-obligation group, in the order the
    // groups first occur among the entries (entries without a group left
    // out); their number.
    int GetLvgListe(const CLe& lehrer, std::vector<CLvgEintrag>& liste) const;
    // Entfallstage := the number of '-' among the day letters.
    void ZaehleEntfallstage();

    int m_nVonTag = 0;
    int m_nBisTag = 0;
    int m_nSchulwoche = 0;
    int m_nTageImMonat = 0;
    std::string m_strTage = "0000000";  // one letter per day from the first day
    int m_nEntfallstage = 0;
    char m_cHinweis = ' ';            // HINW
    std::int32_t m_nSoll = 0;         // SOLL_W, "Wochen-Soll"
    std::int32_t m_nIst = 0;          // "Wochen-Ist"
    std::int32_t m_nL = 0;            // L_W
    std::int32_t m_nWertIstG = 0;     // WERTISTG
    std::int32_t m_nAEst = 0;         // A_EST
    std::int32_t m_nVtrBezahlt = 0;   // paid substitutions
    std::int32_t m_nVtrUnbezahlt = 0; // unpaid substitutions
    std::int32_t m_nVtrSchwelle = 0;  // threshold of the unpaid substitutions
    std::int32_t m_nSuppB = 0;        // SUPPB
    std::uint8_t m_nHalbVtr = 0;      // half-hour substitutions, VBFLZ
    std::int32_t m_nGlaettung = 0;    // smoothing value, signed
    std::int32_t m_nErzZ = 0;         // "Erzieher begünstigt"
    std::int32_t m_nErzN = 0;         // "Erzieher nicht begünstigt" / "QuasiVb"
    std::int32_t m_nSWertV = 0;
    std::int32_t m_nSWertA = 0;
    std::int32_t m_nSWertSFN = 0;
    std::int32_t m_nSWertN = 0;
    std::int32_t m_nSWertSF = 0;
    std::int32_t m_nSWertT = 0;
    std::int32_t m_nAnzOrd = 0;       // AnzOrd quantity
    std::int32_t m_nMdl = 0;          // the week's extra duty
    std::int32_t m_nMdlAbzug = 0;     // its reduction by cancelled days
    std::int32_t m_nAbzug = 0;        // ABZUG
    bool m_bHatBezahlte = false;      // paid substitutions in the week (single-week account)
    std::vector<CLeVtrEintrag> m_aEintraege;

    // Account types.
    static constexpr int kVertretungen = 1;
    static constexpr int kEntfall = 2;

    // The teacher's total of the type over the counting period around the
    // reference day.
    [[nodiscard]] static int Wert(const CLe& lehrer, int typ, int zeitraum, int bezugsTag);
};
