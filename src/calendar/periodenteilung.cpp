#include "calendar/periodenteilung.h"

#include <memory>
#include <string>

#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "model/periodenverw.h"

namespace {

constexpr int kTeilungTextPeriode = 6018;  // 1 "Periode", 2 "Prd."

}  // namespace

std::vector<CPeriodenTeil> GleichePeriodenTeile(const CDatum& beginn, const CDatum& ende, int schulwochen, int anzahl)
{
    std::vector<CPeriodenTeil> teile;
    if (anzahl < 2) return teile;
    int laenge = (schulwochen / anzahl) * 7;
    if (laenge == 0) laenge = (schulwochen * 7) / anzahl;
    const int start = beginn.GetTag();
    for (int i = 1; i < anzahl; ++i) {
        CPeriodenTeil teil;
        teil.m_Von = CDatum::FromTag(start + i * laenge);
        teil.m_Bis = i == anzahl - 1 ? ende : CDatum::FromTag(start + i * laenge + laenge - 1);
        teile.push_back(teil);
    }
    return teile;
}

void GleichePeriodenAnlegen(int anzahl)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    CPeriode* erste = verw.GetPeriode(0);
    if (erste == nullptr || anzahl < 2) return;
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const std::vector<CPeriodenTeil> teile =
        GleichePeriodenTeile(schuljahr.m_Beginn, schuljahr.m_Ende, schuljahr.m_nSchulwochen, anzahl);
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const std::string nummer = std::to_string(i + 2);
        auto periode = std::make_unique<CPeriode>();
        periode->CopyFrom(*erste);
        periode->m_strName = LinguaText(kTeilungTextPeriode, 2) + nummer;
        periode->m_strLangName = LinguaText(kTeilungTextPeriode, 1) + nummer;
        periode->m_Von = teile[i].m_Von;
        periode->m_Bis = teile[i].m_Bis;
        periode->m_pMutter = erste;
        periode->m_strMutterName = erste->m_strName;
        periode->m_nFlags = 0;
        periode->m_nDbNr = 0;
        periode->m_nMutterDbNr = erste->m_nDbNr;
        verw.m_apPerioden.push_back(std::move(periode));
    }
    verw.SetAktivePeriode(0);
    verw.Uebernehmen(0);
}
