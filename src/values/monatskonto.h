#pragma once
// The monthly accounts of the substitution accounting: one account per
// teacher and month with the month's substitution counters, and the report
// that lists them ("Monatsabrechnung").
//
// The monthly extra-duty accounting (CLeMonatsKonto) uses the same account:
// made for a teacher and a month 1-12 it holds one week account per school
// week touching the month, the K entries, the class-teacher (O) value, the
// statistics entries and the month values; the extra-duty window sets the
// teacher's external substitutions to date.
//
// Gap: no rule describes the account's full computation (target and actual
// periods per day, carry-over, the counting options, the week accounts'
// figures and the statistics entries); Rechnen fills the month's two
// substitution counters.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "report/bericht.h"
#include "values/levtrkonto.h"

class CElement;
class CFa;
class CKla;
class CLe;

// A K entry of a monthly account: a value and its teaching-obligation group.
struct CMonatsKEintrag {
    std::int32_t m_nWert = 0;
    std::string m_strLvg;
};

// A statistics entry of a monthly account: subject, class, absence reason
// (its short name, empty for none), kind letter (U, S, E, F, L, X, B, C, M,
// a, c, f, g ...), a second letter and three counts.
struct CMonatsStatistik {
    CFa* m_pFa = nullptr;    // not owned
    CKla* m_pKla = nullptr;  // not owned
    std::string m_strGrund;
    char m_cArt = ' ';
    char m_cZweiter = ' ';
    int m_nAnzahl1 = 0;
    int m_nAnzahl2 = 0;
    int m_nAnzahl3 = 0;
};

class CMonatsKonto {
public:
    // The account of the element for the month that begins on day
    // `monatsTag` (a day number).
    CMonatsKonto(CElement& element, int monatsTag) : m_pElement(&element), m_nMonatsTag(monatsTag) {}
    // The extra-duty account of the teacher for month 1-12 of the school
    // year, with one week account per school week that has a day of the
    // month inside the school year, in order.
    static std::unique_ptr<CMonatsKonto> FuerMonat(CLe& lehrer, int monat);

    // Computes the counters (teachers only; others keep 0).
    void Rechnen(int art, int option);

    [[nodiscard]] CElement& GetElement() const { return *m_pElement; }
    [[nodiscard]] int GetMonatsTag() const { return m_nMonatsTag; }
    // The account's teacher (null for another element).
    [[nodiscard]] CLe* GetLehrer() const;
    [[nodiscard]] int GetMonat() const { return m_nMonat; }
    [[nodiscard]] int GetWochenAnzahl() const { return static_cast<int>(m_aWochen.size()); }
    [[nodiscard]] CLeVtrKonto& GetWoche(int index) { return m_aWochen[static_cast<std::size_t>(index)]; }
    [[nodiscard]] const CLeVtrKonto& GetWoche(int index) const { return m_aWochen[static_cast<std::size_t>(index)]; }

    int m_nVertretungen = 0;  // counter 1
    int m_nAbzug = 0;         // counter 2

    // Extra-duty accounting.
    std::vector<CLeVtrKonto> m_aWochen;
    std::vector<CMonatsKEintrag> m_aK;
    std::int32_t m_nOWert = 0;  // class-teacher value
    std::vector<CMonatsStatistik> m_aStatistik;
    std::int32_t m_nOrd = 0;
    std::int32_t m_nFortbildungstage = 0;       // training days so far
    std::int32_t m_nJahresUnterbeschaeftigung = 0;  // from quasi-full employment
    std::int32_t m_nMdlBisher = 0;              // MDL accounted so far
    int m_nFremdVertretungen = 0;               // external substitutions to date

private:
    CElement* m_pElement;
    int m_nMonatsTag;
    int m_nMonat = 0;
};

// The teacher's monthly account of the extra-duty accounting.
using CLeMonatsKonto = CMonatsKonto;

using CMonatsKonten = std::vector<std::unique_ptr<CMonatsKonto>>;

// The report over the accounts (the caller's; they outlive the report):
// the title with the month, one line per account.
class CMonatsKontenBericht final : public CBericht {
public:
    CMonatsKontenBericht(const CMonatsKonten& konten, const CSeitenLayout* layout, const CSchrift* schrift);

    void Aufbauen() override;
    void Abschliessen() override;

private:
    const CMonatsKonten& m_Konten;
    int m_nZeilen = 0;
    std::vector<int> m_aZellen;
};
