#pragma once
// CDiagLauf: one computation of the diagnosis's selected line, the walks
// over lessons, elements, class subjects and course bands and the rules of
// the checks (diagregeln.cpp for the period timetable, diagminuten.cpp for
// the minute timetable). Used by CDiagFenster::ComputeCheck only.

#include <array>
#include <cstdint>

#include "model/fachtagzaehler.h"
#include "planning/diagfenster.h"

class CKla;
class CKlaLe;
class CLe;
class CStudent;
class CZeitraster;
struct CStpElSlot;

// The minute settings the minute rules read, in minutes.
struct CDiagMinutenWerte {
    int nMinHohl = 5;     // a free stretch of at least this counts as a gap
    int nMinWechsel = 0;  // a change of building needs at least this
};
CDiagMinutenWerte DiagMinutenWerte();

// The lunch window of a day in minutes; nVon 0 = no window.
struct CDiagMittag {
    int nVon = 0;
    int nBis = 0;
};
CDiagMittag DiagMittagAmTag(int tag);

// One computation of the selected line.
class CDiagLauf {
public:
    CDiagLauf(CDiagFenster& fenster, const CDiagZeile& zeile)
        : m_F(fenster), m_Z(zeile), m_nPruefung(zeile.nPruefung), m_Raster(TheZeitraster())
    {
    }

    void Run();

private:
    // ---- lessons ----
    void CheckLesson(CUnt& unt);
    void CheckPlacedPeriods(CUnt& unt);
    void UnplacedRule(CUnt& unt);
    // ---- elements ----
    void CheckElement(CStpEl& element, bool zweiterLauf);
    void PeriodWalk();
    void CheckSlot();
    void CheckDay();
    void ElementRule();
    void SubjectWalk(CKla& kla);
    void FachTageZaehlen(const CKla& kla, const CFachTagZaehler& satz);
    void SubjectDay(CFachTagZaehler& satz, int tag);
    void BandRule(CUntFolg& band);
    // ---- minute timetable (diagminuten.cpp) ----
    void MinuteWalk();
    void MinuteSubjects();
    void MinuteElementRule();

    // Helpers.
    [[nodiscard]] const CStpElSlot* Eintrag(int stunde) const;
    [[nodiscard]] std::uint32_t Marken(int stunde) const;
    [[nodiscard]] CUnt* UntAn(int stunde) const;
    [[nodiscard]] bool IstMittagIgnoriert() const;
    [[nodiscard]] bool IstAktiv(const CUnt& unt) const;
    [[nodiscard]] int Zeitwunsch(int stunde) const { return m_F.m_Zeitwuensche.Get(stunde); }
    [[nodiscard]] std::uint32_t TagWort(int tag) const;
    [[nodiscard]] static bool IstHauptfach(const CUnt& unt);
    void Fehler(CUnt* unt, const CZrStunde* stunde);
    // An alternating (half-period) lesson leaves the other half of the
    // period free where it would be a gap.
    [[nodiscard]] bool HalbeLuecke(std::uint32_t marken) const;

    CDiagFenster& m_F;
    const CDiagZeile& m_Z;
    int m_nPruefung;
    const CZeitraster& m_Raster;
    // The element being walked.
    CStpEl* m_pEl = nullptr;
    CKlaLe* m_pKlaLe = nullptr;
    CLe* m_pLe = nullptr;
    CKla* m_pKla = nullptr;        // for a student its class
    CStudent* m_pStudent = nullptr;
    bool m_bZweiterLauf = false;
    int m_nSoll = 0;               // required periods
    int m_nGaps = 0;               // teachers: free periods with gap measure 0
    bool m_bRandErledigt = false;  // check 21 reported for the element
    // The period walk.
    int m_nStunde = 0;
    const CZrStunde* m_pStunde = nullptr;
    const CStpElSlot* m_pAkt = nullptr;
    const CStpElSlot* m_pVor = nullptr;
    const CStpElSlot* m_pNach = nullptr;
    int m_nTag = 0;
    bool m_bSchultag = true;
    bool m_bBelegtIrgendwo = false;
    const CUnt* m_pRandUnt = nullptr;  // check 9: the lesson that met the edge
    // Subject walk: the record remembered last, and the subject's periods
    // per day, double periods and afternoon periods in the class.
    const CFachTagZaehler* m_pGemerkt = nullptr;
    std::array<CFachTagZaehler::Tag, CFachTagZaehler::kTage> m_aFachTage{};
    int m_nFachDoppel = 0;
    int m_nFachNachmittag = 0;
    int m_nFachStunden = 0;
    int m_nFachEinheiten = 0;
    int m_nFachDoppelMin = 0;
    int m_nFachDoppelMax = 0;
    bool m_bFachAusgenommen = false;  // several times a day allowed, or in blocks (checks 28, 30, 43)
    bool m_bFachBlockListe = false;   // a lesson of the subject has a block list
    bool m_bFachHalbe = false;        // a lesson of the subject ends in a half period (check 30)
    // Minute timetable: the gap minutes summed over the week.
    int m_nHohlMinuten = 0;
};

