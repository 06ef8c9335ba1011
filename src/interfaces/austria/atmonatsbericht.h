#pragma once
// The printed monthly statements of the Austrian accounting, over the
// monthly accounts of the salary or the extra-duty window: per teacher a
// table of the month's weeks (MDL, its reduction, what is paid, the
// substitutions, and for the extra duty the hours by teaching-obligation
// group), its sums and closing lines; the detailed variant puts each week's
// counted events and a legend of its figures before the table.
//
// Amounts are in 1/100000 hour and printed as "%6.3f" of hours, whatever
// the locale.

#include <cstdint>
#include <string>
#include <vector>

#include "report/bericht.h"
#include "values/monatskonto.h"

class CLe;
class CSchrift;

// "%6.3f" of the amount in hours, with "." as the decimal sign.
[[nodiscard]] std::string ATStundenText(double stunden);
[[nodiscard]] inline std::string ATStundenText(std::int32_t wert) { return ATStundenText(wert * 0.00001); }

class CATMonatsBericht : public CBericht {
public:
    void Aufbauen() override;
    void Abschliessen() override;

    // The extra-duty statement is sums-only when its window asks for it.
    void SetDetailliert(bool detailliert) { m_bDetailliert = detailliert; }
    [[nodiscard]] bool IstDetailliert() const { return m_bDetailliert; }

protected:
    // The accounts are the window's; they outlive the report.
    CATMonatsBericht(const CMonatsKonten& konten, const CSchrift* schrift, bool mdl);

private:
    // The figures of one week as the statements print them.
    struct Woche {
        std::int32_t mdl = 0;
        std::int32_t reduktion = 0;
        std::int32_t bezahlt = 0;     // MDL-bez: the MDL less its reduction, 0 or more
        std::int32_t vertretungen = 0;  // bez. Vert
        std::int32_t unbezahlt = 0;   // extra duty: nicht bezahlte Vertretungen
    };
    [[nodiscard]] Woche Zahlen(const CLe& lehrer, const CLeVtrKonto& woche) const;

    void WochenDetails(const CMonatsKonto& konto, const CLe& lehrer);
    void LehrerTabelle(const CMonatsKonto& konto, const CLe& lehrer);
    void Legende(const std::string& wert, const std::string& buchstabe, const std::string& text);
    void Schluss(std::int32_t zahl, int textZeile);
    // Empties the week table's cells and adds the row.
    void TabellenZeile(std::uint32_t flags);
    // The index of the column titled so; -1 without one.
    [[nodiscard]] int Spalte(const char* titel) const;
    void SetSpalte(const char* titel, const std::string& text);

    const CMonatsKonten& m_Konten;
    bool m_bMdl;
    bool m_bDetailliert = true;
    std::vector<const char*> m_aTitel;  // the week table's columns
    std::vector<int> m_aLehrer;          // part 1
    std::vector<int> m_aTabelle;         // part 2, data row
    std::vector<int> m_aEintrag;         // part 3
    std::vector<int> m_aLegende;         // part 4
    std::vector<int> m_aSchluss;         // part 5
    int m_nLehrer = 0;
    int m_nTabelle = 0;
    int m_nEintrag = 0;
    int m_nLegende = 0;
    int m_nSchluss = 0;
};

// The salary window's statement; always detailed.
class CATBesoldungBericht final : public CATMonatsBericht {
public:
    CATBesoldungBericht(const CMonatsKonten& konten, const CSchrift* schrift)
        : CATMonatsBericht(konten, schrift, false)
    {
    }
};

// The extra-duty window's statement (MDL).
class CATMDLBericht final : public CATMonatsBericht {
public:
    CATMDLBericht(const CMonatsKonten& konten, const CSchrift* schrift) : CATMonatsBericht(konten, schrift, true) {}
};
