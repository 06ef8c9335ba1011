#pragma once
// The monthly accounts of the substitution accounting: one account per
// teacher and month with the month's substitution counters, and the report
// that lists them ("Monatsabrechnung").
//
// Gap: the account's full computation (target and actual periods per day,
// carry-over, the counting options) comes with the substitution accounts;
// an account here holds the month's two substitution counters.

#include <memory>
#include <vector>

#include "report/bericht.h"

class CElement;

class CMonatsKonto {
public:
    // The account of the element for the month that begins on day
    // `monatsTag` (a day number).
    CMonatsKonto(CElement& element, int monatsTag) : m_pElement(&element), m_nMonatsTag(monatsTag) {}

    // Computes the counters (teachers only; others keep 0).
    void Rechnen(int art, int option);

    [[nodiscard]] CElement& GetElement() const { return *m_pElement; }
    [[nodiscard]] int GetMonatsTag() const { return m_nMonatsTag; }
    int m_nVertretungen = 0;  // counter 1
    int m_nAbzug = 0;         // counter 2

private:
    CElement* m_pElement;
    int m_nMonatsTag;
};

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
