#include "substitution/vtrsettings_lehrer.h"

#include "base/datum.h"
#include "base/datumtext.h"
#include "base/minutentext.h"
#include "base/texttabelle.h"
#include "base/textformat.h"
#include "model/le.h"
#include "model/vtreinstellungen.h"
#include "substitution/paersatz.h"
#include "substitution/tavero.h"
#include "substitution/vtrzaehler.h"
#include "values/leglaettung.h"
#include "values/lehrertag.h"

namespace {

std::string LeVtrZeilenText(const std::string& zahl, int text, int zeile) { return zahl + " " + LinguaText(text, zeile); }

// The value corrections of the counting range: thousandths of a period,
// shown as a value with two decimals when counting by values, in hours and
// minutes when counting in hours, else as whole periods.
std::string WertKorrText(const CLe& lehrer, int von, int bis)
{
    const CVtrEinstellungen& e = TheVtrEinstellungen();
    const bool roh = e.m_bZaehleWerte || e.m_bStundenMinuten;
    const int summe = GetWertKorrZaehler(lehrer, roh ? kWertKorrRoh : 0, von, bis, e.m_strZustaende);
    if (e.m_bStundenMinuten) return MinutesColonText(summe * 60 / 1000);
    if (e.m_bZaehleWerte) return FormatText("%.2f", summe / 1000.0);
    return std::to_string(summe);
}

}  // namespace

namespace vtrsettings {

std::vector<CLeVtrZeile> LeVtrZeilen(CLe& lehrer)
{
    int von = 0;
    int bis = 0;
    TheTavero().GetZaehlBereich(von, bis);
    const CVtrEinstellungen& e = TheVtrEinstellungen();
    const auto zaehler = [&lehrer](int art) { return GetVtrZaehlerText(&lehrer, art); };
    std::vector<CLeVtrZeile> zeilen{
        {12973, von > 0 ? DateRangeText(CDatum::FromTag(von), CDatum::FromTag(bis), 0) : std::string()},
        {13106, LeVtrZeilenText(zaehler(kVtrZaehlerJahr), 22112, 8)},
        {13217, LeVtrZeilenText(std::to_string(GetPaJahresZaehler(&lehrer)), 22112, 9)},
        {13107, LeVtrZeilenText(zaehler(kVtrZaehlerBetreuung), 22106, 4)},
        {12560, LeVtrZeilenText(zaehler(kVtrZaehlerVertretung), 22103, 2)},
        {12561, LeVtrZeilenText(zaehler(kVtrZaehlerEntfall), 22104, 4)},
        {12562, LeVtrZeilenText(zaehler(kVtrZaehlerBilanz), 22112, 3)},
        {12974, LeVtrZeilenText(WertKorrText(lehrer, von, bis), 22172, 1)},
        {13022, LeVtrZeilenText(std::to_string(GetBereitschaftsStunden(lehrer)), 26150, 1)},
        {12754, LeVtrZeilenText(zaehler(kVtrZaehlerAufsicht), 23500, 2)},
    };
    if (e.m_bZaehleBezahlte) {
        // Gap: no rule says which substitution counts as paid, so none is counted.
        const std::string bezahlt = e.m_bZaehleWerte ? FormatText("%.2f", 0.0) : "0";
        zeilen.push_back({kLeBezahlt, LeVtrZeilenText(bezahlt, 22171, 4)});
    }
    return zeilen;
}

void LeZaehlerNeu(CLe& lehrer) { TheTavero().ResetZaehler(&lehrer); }

}  // namespace vtrsettings
