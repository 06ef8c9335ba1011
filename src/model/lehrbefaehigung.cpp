#include "model/lehrbefaehigung.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/schuljahrbasis.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/fa.h"
#include "model/koppzeile.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"

namespace {

constexpr int kAktionLehrbefaehigung = 36;

void LbefEintragen(CLe& le, const std::string& name)
{
    const bool vorhanden =
        std::any_of(le.m_aLbef.begin(), le.m_aLbef.end(), [&name](const CLbef& b) { return b.m_strFach == name; });
    if (vorhanden) return;
    CLbef neu;
    neu.m_strFach = name;
    neu.m_nFlags = CLbef::kVonLeer | CLbef::kBisLeer;
    le.m_aLbef.push_back(neu);
}

void LbefDurchgang(CLe* nurLe, bool gruppen)
{
    const CUntListe& liste = TheUntListe();
    for (int i = 0; i < liste.GetCount(); ++i) {
        const CUnt* unt = liste.GetUnt(i);
        if (unt == nullptr || unt->IsGeloescht()) continue;
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            if (zeile.m_nLeIndex == 0 || zeile.m_nFaIndex == 0) continue;
            CLe* le = unt->GetLe(zeile.m_nLeIndex);
            const CFa* fa = unt->GetFa(zeile.m_nFaIndex);
            if (le == nullptr || fa == nullptr || (nurLe != nullptr && le != nurLe)) continue;
            LbefEintragen(*le, gruppen && !fa->m_strFachgruppe.empty() ? fa->m_strFachgruppe : fa->m_strName);
        }
    }
}

// Year * 12 + month of a date, for comparisons of months.
int LeMonatsZahl(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    return (ymd / 10000) * 12 + (ymd / 100) % 100;
}

}  // namespace

void EnterQualificationsFromLessons(CLe* le, bool faecher, bool gruppen)
{
    {
        const CDbAktionsKlammer aktion(kAktionLehrbefaehigung);
        if (faecher) LbefDurchgang(le, false);
        if (gruppen) LbefDurchgang(le, true);
    }
    MarkDokumentGeaendert();
}

bool LehrerImMonatAngeboten(const CLe& le, int monat, int optionen, std::string_view schulNr)
{
    if (le.m_strPersonalNr.empty()) return false;
    const std::string& stamm = le.m_strStammschule;
    if (!stamm.empty() && stamm.find_first_not_of('0') == std::string::npos) return false;
    if (monat > 0) {
        const int beginn = AktuellesSchuljahr().GetBeginn().GetYmd();
        const int jahr = beginn / 10000 + (monat < (beginn / 100) % 100 ? 1 : 0);
        const int gewaehlt = jahr * 12 + monat;
        if ((le.m_nLeFlagsC & CLe::kEintrittLeer) == 0 && LeMonatsZahl(le.m_Eintritt) > gewaehlt) return false;
        if ((le.m_nLeFlagsC & CLe::kAustrittLeer) == 0 && LeMonatsZahl(le.m_Austritt) < gewaehlt) return false;
    }
    if (le.IsIgnoriert()) return false;
    std::string status = le.m_strStatus;
    std::transform(status.begin(), status.end(), status.begin(), [](unsigned char c) { return std::toupper(c); });
    if (status == "UP") return false;
    if ((optionen & kLeMonatOhneSchultest) != 0) return true;
    const bool andere = !stamm.empty() && stamm != schulNr;
    return (optionen & kLeMonatAndereSchulen) != 0 ? andere : !andere;
}
