#include "substitution/vtrstatistik.h"

#include <array>
#include <utility>

#include "base/datumtext.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "substitution/tavero.h"
#include "substitution/vtrzaehler.h"

namespace {

struct SStatistikSpalte {
    int art;      // the counter kind
    int text;     // the heading's text number and line
    int zeile;
};

// Substitutions given, cancellations, break supervisions, the balance of
// the range and of the year.
constexpr std::array kStatistikSpalten{
    SStatistikSpalte{kVtrZaehlerVertretung, 22103, 2}, SStatistikSpalte{kVtrZaehlerEntfall, 22104, 4},
    SStatistikSpalte{kVtrZaehlerAufsicht, 23500, 2},   SStatistikSpalte{kVtrZaehlerBilanz, 22112, 3},
    SStatistikSpalte{kVtrZaehlerJahr, 22112, 8},
};

}  // namespace

CVtrStatistik VtrStatistik()
{
    CVtrStatistik statistik;
    int von = 0;
    int bis = 0;
    TheTavero().GetZaehlBereich(von, bis);
    if (von > 0) statistik.strZeitraum = DateRangeText(CDatum::FromTag(von), CDatum::FromTag(bis), 0);
    statistik.aKopf.push_back(LinguaText(6031, 1));
    for (const SStatistikSpalte& spalte : kStatistikSpalten) statistik.aKopf.push_back(LinguaText(spalte.text, spalte.zeile));
    const CElListe* lehrer = TheDaten().GetListe('L');
    for (int i = 0; lehrer != nullptr && i < lehrer->GetSize(); ++i) {
        CElement* le = lehrer->GetAt(i);
        if (le == nullptr || le->IsGeloescht() || le->IsIgnoriert() || le->m_strName.starts_with('?')) continue;
        std::vector<std::string> zeile{le->m_strName};
        for (const SStatistikSpalte& spalte : kStatistikSpalten) zeile.push_back(GetVtrZaehlerText(le, spalte.art));
        statistik.aZeilen.push_back(std::move(zeile));
    }
    return statistik;
}
