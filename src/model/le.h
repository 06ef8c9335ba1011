#pragma once
// CLe: a teacher (kind letter 'L'). Besides the class-and-teacher base it
// keeps the teacher's personal data, the departments the teacher belongs
// to, the planning limits only teachers have (gaps, consecutive periods,
// day-edge break), the targets of the workload accounting and of the
// automatic teacher assignment, the teaching qualifications, the additional
// activities of the annual working time, the substitution settings and three
// optional lists of the statistics exchange. A teacher whose short name
// begins with "?" stands for a position no person has been chosen for yet.
//
// The data file's teacher records "LE", "Le", "BA", "BR", "FK", "VG", "Lp" and "Ls"
// follow the main record and are read for the file reader's current teacher.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "model/klale.h"
#include "model/lbef.h"
#include "model/leliste.h"
#include "model/zuschlag.h"

class CAbt;
class CFa;
class CRaum;
class CUnt;
struct CKlassenWert;

class CLe : public CKlaLe {
public:
    // m_nLeFlagsA bits.
    static constexpr std::uint8_t kPlatzhalter = 0x01;     // no person chosen yet
    static constexpr std::uint8_t kFlagA = 0x02;           // A: optimise the teacher's gaps
    static constexpr std::uint8_t kFlagB = 0x04;           // B: keep the lunch break
    static constexpr std::uint8_t kFlagC = 0x08;           // C: keep the periods per day
    static constexpr std::uint8_t kFlagD = 0x10;           // D: keep the consecutive periods per day
    static constexpr std::uint8_t kMaennlich = 0x20;       // n
    static constexpr std::uint8_t kWeiblich = 0x40;        // W
    static constexpr std::uint8_t kAufsichtLeer = 0x80;    // break-supervision maximum not given
    // m_nLeFlagsB bits (not given).
    static constexpr std::uint8_t kFolgeLeer = 0x01;
    static constexpr std::uint8_t kHohlMinLeer = 0x02;
    static constexpr std::uint8_t kHohlMaxLeer = 0x04;
    static constexpr std::uint8_t kJahresSollLeer = 0x08;
    static constexpr std::uint8_t kWochenSollLeer = 0x10;
    static constexpr std::uint8_t kWochenSollMaxLeer = 0x20;
    static constexpr std::uint8_t kJahresSollMaxLeer = 0x40;
    static constexpr std::uint8_t kTagesrandLeer = 0x80;
    // m_nLeFlagsC bits (not given).
    static constexpr std::uint8_t kGeburtLeer = 0x01;
    static constexpr std::uint8_t kEintrittLeer = 0x02;
    static constexpr std::uint8_t kAustrittLeer = 0x04;
    static constexpr std::uint8_t kFolgeZeitLeer = 0x08;
    static constexpr std::uint8_t kHohlZeitLeer = 0x10;
    static constexpr std::uint8_t kPausenZeitLeer = 0x20;
    static constexpr std::uint8_t kStundensatzLeer = 0x40;

    static constexpr std::uint8_t kKeineGrenze = 99;
    static constexpr std::int16_t kGanzerTag = 1440;
    static constexpr std::int32_t kStandardWochenSoll = 20000;     // thousandths of an hour
    static constexpr std::int32_t kStandardWochenSollMax = 22000;

    // The class-and-teacher constructor, empty arrays and texts, Reset.
    CLe();
    // A copy of the teacher (CopyFrom with flags 0).
    CLe(const CLe& quelle);
    CLe& operator=(const CLe&) = delete;

    // ---- Virtual operations ---------------------------------------------


    // The class-and-teacher comparison, then the teacher's own fields (the
    // foreign key, the mobile phone and the optional lists are not compared).
    [[nodiscard]] bool IsEqual(const CElement& other) const override;
    // Nothing for the teacher itself. Unless flag 1, ClearData first. The
    // foreign key and mobile phone stay; the copy has no optional lists.
    void CopyFrom(const CElement& source, int flags) override;
    // The class-and-teacher ClearData; qualifications, period list,
    // departments, supplement items and the optional lists go.
    void ClearData() override;
    // True without a department or when it is one of the teacher's.
    [[nodiscard]] bool IsInAbt(const CAbt* abt) const override;
    // The base links; then the department links are rebuilt from the names,
    // and names that are empty or name no department are dropped.
    void ResolveRefs() override;
    // The teacher's own fields' defaults and the kind letter.
    void Reset() override;
    // The class-and-teacher letters, then A, B, C, D, n and W.
    void WriteFlagLetters(std::string& text) const override;
    void ReadFlagLetters(std::string_view text) override;
    // "SP": the department list becomes the one department of the name
    // (with `abt` when it was looked up, otherwise linked by ResolveRefs).
    void SetSPAbteilung(std::string_view name, CAbt* abt) override;
    // Print flag 0 the short name; otherwise the name the teacher print-name
    // setting composes (LeDruckname).
    [[nodiscard]] std::string GetText(int druck) const override;

    // ---- Other operations -----------------------------------------------

    // CopyFrom the source, then the teacher itself.
    CLe& AssignCopy(const CElement& quelle);
    // The room that the teacher's lesson at slot s holds for the teacher's
    // coupling line; null for a free slot, slot 0 or a slot beyond the week.
    [[nodiscard]] CRaum* GetRaumAnStunde(int stunde) const;
    // Removes the first qualification for the element's short name.
    void RemoveLbef(const CElement* element);
    // Sorts the period list ascending.
    void SortLpListe();

    // ---- Fields, in their stored order ----------------------------------

    std::string m_strPersonalNr;
    std::string m_strStatus;
    std::string m_strVorname;
    std::string m_strTitel;
    std::string m_strStammschule;   // home school of a teacher from elsewhere
    std::string m_strEntfallGrund;  // reason for cancelled or taken-over lessons
    std::vector<std::string> m_aAbtNamen;  // the departments' short names, in order
    std::vector<CAbt*> m_apAbt;            // the departments found for them; not owned
    std::string m_strEmail;
    std::string m_strTelefon;
    std::string m_strExternId;  // the teacher's own alphanumeric foreign key
    std::string m_strHandy;
    std::vector<CZuschlag> m_aZusatz;     // supplement items ("BA")
    std::vector<CLbef> m_aLbef;           // teaching qualifications
    std::vector<std::uint16_t> m_aLpListe;
    // Slots in which the teacher must not supervise a break ("Sperrung";
    // the break supervision's slots, "Ls"); in the database the rows of
    // BreakSVRequest.
    std::vector<std::uint16_t> m_aAufsichtSperren;

    // From here to the hourly rate: cleared by Reset and copied by CopyFrom
    // as one block.
    std::uint8_t m_nPlanZaehler1 = 0;                 // working value of the planning
    std::uint8_t m_nFolgeMax = kKeineGrenze;          // periods in a row per half-day
    std::uint8_t m_nHohlMin = 0;                      // gaps
    std::uint8_t m_nHohlMax = kKeineGrenze;
    std::uint8_t m_nBereitschaftMax = 0;              // stand-by periods
    std::uint8_t m_nVertretungsSperre = 0;            // 0 substitutes freely, 1..9 never
    std::uint8_t m_nTagesrandPause = 0;               // 0..99
    std::uint8_t m_nPlanZaehler2 = 0;                 // working value of the planning
    std::int16_t m_nHohlZeitMin = 0;                  // gap minutes per week
    std::int16_t m_nPausenZeitMax = kGanzerTag;       // break and gap minutes
    std::int16_t m_nFolgeZeitMax = 0;                 // minutes of consecutive lessons
    // Substitution planning: two stored positions in the calendar's day
    // list; bit 1 and bit 2 of the flags: the first and the second was
    // reset after a school-year change.
    static constexpr std::uint8_t kVtrPosition1Neu = 0x02;
    static constexpr std::uint8_t kVtrPosition2Neu = 0x04;
    std::int32_t m_nVtrPosition1 = 0;
    std::int32_t m_nVtrPosition2 = 0;
    std::uint8_t m_nVtrPositionFlags = 0;
    // Made by the substitution planning's post-load set-up: not stored
    // while no lesson uses it, so that loading and saving leaves a file as
    // it was.
    bool m_bNachLadenAngelegt = false;
    std::uint8_t m_nLeFlagsA = kAufsichtLeer;
    std::uint8_t m_nLeFlagsB = 0xFF;
    std::uint8_t m_nLeFlagsC = 0x7F;
    std::uint32_t m_nAufsichtMax = 0;                 // break-supervision minutes (16-bit value)
    CDatum m_Geburtsdatum;
    CDatum m_Eintritt;
    CDatum m_Austritt;
    std::int32_t m_nWochenSoll = kStandardWochenSoll;  // thousandths of an hour
    std::int32_t m_nWochenSollMax = kStandardWochenSollMax;
    std::int32_t m_nJahresSollMax = 0;
    std::int32_t m_nJahresSoll = 0;
    std::unique_ptr<CLeListe> m_pReduktionen;  // "BR"; may be null
    std::unique_ptr<CLeListe> m_pFunktionen;   // "FK"; may be null
    std::unique_ptr<CLeListe> m_pVorgaenge;    // "VG"; may be null
    char m_cOptKennzeichen = 0;                // optimisation mark
    std::int32_t m_nStundensatz = 0;           // hourly rate in hundredths
    // Which column of the value-factor tables the teacher's lines read
    // (CKoppZeile::TabellenFaktor): a value-group text whose letter chooses
    // the table, the column 0 to 13 and the switch that turns it off.
    // Gap: no rule names a data-file record for them; the teacher input
    // sets them.
    struct CWertTabelle {
        std::string m_strGruppe;
        std::uint8_t m_nSpalte = 0;
        bool m_bAus = false;
    };
    CWertTabelle m_WertTabelle;

private:
    // The block from the first planning counter to the hourly rate (the
    // optional lists are freed).
    void ClearBlock();
    // Copies the block; the optional lists are not copied.
    void CopyBlock(const CLe& quelle);

public:
    // ---- create and delete ----
    // The weekly periods in tenths of the teacher's lessons whose line of
    // this teacher names a subject matching the pattern (short name or
    // subject group; "?" one character, "*" the rest).
    [[nodiscard]] int SummeStundenFach(std::string_view muster) const;
    // ---- end create and delete ----

public:
    // ---- values ----
    // A teaching qualification matches the line's subject (short name or
    // subject group) and the grade of its first class.
    [[nodiscard]] bool IstLehrbefaehigt(const CUnt& unt, int zeile) const;
    // The same with the strict flag: without a matching entry the teacher
    // is refused only when the test is strict and the teacher has entries
    // of its own (the proposals are strict only while some teacher of the
    // school has entries).
    [[nodiscard]] bool IstLehrbefaehigt(const CUnt& unt, int zeile, bool strikt) const;
    // Some teaching qualification names the subject (short name or subject
    // group), whatever its grades.
    [[nodiscard]] bool IstLehrbefaehigtFach(const CFa& fa) const;
    // Some teacher of the school has a teaching qualification.
    [[nodiscard]] static bool SchuleHatLehrbefaehigungen();
    // Country AT only: the employment code (the status) begins with 'K',
    // 'k' or '2'; with a code given, that code begins with "2LL2" or "2LL3".
    [[nodiscard]] bool TestAtDienstKz(std::string_view code = {}) const;
    // SummeAnrechnungen flag: reductions with a limit above 0 are left out.
    static constexpr int kOhneBegrenzte = 0x01;
    // The values of all reductions (kind 'C') of the teacher.
    [[nodiscard]] int SummeAnrechnungen(int flags) const;
    // JahresZuschlaege selectors.
    static constexpr int kZuschlagAlle = 0;
    static constexpr int kZuschlagAndere = 1;
    static constexpr int kZuschlagU = 2;
    static constexpr int kZuschlagS = 3;
    // Computes each supplement item (CZuschlag::Berechne with basis and
    // basis2), stores it in the item and returns the sum the selector names.
    int JahresZuschlaege(int basis, int basis2, int auswahl);
    // Defined by the values library (the model never calls them):
    // The teacher's weekly lesson value in 1/100000 units over the lessons
    // that are neither deleted nor left out of the analysis, each lesson's
    // value computed with the lesson-value flags `art` (4: the weekly value
    // with its week-type share); in Luxembourg the sum of the value lines.
    [[nodiscard]] int GetWochenWert(int art);
    // The teacher's substitution counter of kind `art` (1, 2) over the
    // counting period `einheit` (3: the month) around day `monatsTag`.
    [[nodiscard]] int MonatsZaehler(int art, int einheit, int monatsTag) const;
    // Quasi full-time: a target value of 19.500 to 19.999 and the attribute
    // letter Q or q.
    [[nodiscard]] bool IstQuasi() const;
    // A teacher of another school: the home-school number is set and is
    // not the school's.
    [[nodiscard]] bool IstFremdlehrer() const;
    // Defined by the views library (the model never calls them):
    // The extra work of month 1-12: the count of substitutions (counter 1)
    // less those set off against them (counter 2), never below 0, and its
    // mark. A teacher whose status begins with 'v' counts only from 4
    // substitutions on and gets mark 'v' for a count of 1 to 3; every other
    // result has mark ' '.
    void MehrarbeitImMonat(int monat, int& anzahl, char& marke) const;
    // Appends the teacher's lesson values of the days `vonTag` to `bisTag`
    // summed by class text and validity span (CKlassenWert); lessons
    // without class text or value are left out.
    void KlassenWerte(int vonTag, int bisTag, std::vector<CKlassenWert>& liste) const;
    // The teacher's co-use periods (hours lent to other schools) of the
    // days: KlassenWerte, whose class text is the other school's number.
    // The number of entries appended.
    int MitverwendungenSammeln(int vonTag, int bisTag, std::vector<CKlassenWert>& liste) const;
    // The home school of the first class the teacher teaches in the lesson
    // when it is given and not the school's own number; else empty.
    [[nodiscard]] std::string KlassenText(const CUnt& unt) const;
    // The first (schools of country "AT" only) and the second list of the
    // teacher's smoothing record; null without a record or for an empty list.
    [[nodiscard]] const std::vector<std::int32_t>* GlaettungsListe1() const;
    [[nodiscard]] const std::vector<std::int32_t>* GlaettungsListe2() const;
    // ---- end values ----

public:
    // ---- class, teacher and student records ----
    // The first department.
    [[nodiscard]] const CAbt* GetSPAbteilung() const override
    {
        return m_apAbt.empty() ? nullptr : m_apAbt.front();
    }
    // ---- end class, teacher and student records ----
};

// A placeholder teacher: flag set, or the short name "?" or beginning with
// "?-". False for no teacher.
[[nodiscard]] bool IsLePlatzhalter(const CLe* lehrer);
