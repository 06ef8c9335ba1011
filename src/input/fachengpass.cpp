#include "input/fachengpass.h"

#include <algorithm>
#include <vector>

#include "base/statusleiste.h"
#include "base/werttext.h"
#include "base/werteinstellungen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "values/wertsumme.h"

namespace {

constexpr int kFortschrittText = 8087;

std::vector<CFa*> Faecher()
{
    std::vector<CFa*> faecher;
    if (const CElListe* liste = TheDaten().GetListe('F')) {
        for (const auto& element : liste->Elemente()) {
            if (auto* fa = dynamic_cast<CFa*>(element.get())) faecher.push_back(fa);
        }
    }
    return faecher;
}

bool IstPlatzhalter(const CElement& element) { return element.m_strName.starts_with('?'); }

}  // namespace

CFa& CFachEngpass::Leiter(CFa& fa) const
{
    if (m_nFachgruppen == 0 || fa.m_strFachgruppe.empty() || fa.m_nEngpLeitFach < 0) return fa;
    const std::vector<CFa*> faecher = Faecher();
    const auto index = static_cast<std::size_t>(fa.m_nEngpLeitFach);
    return index < faecher.size() ? *faecher[index] : fa;
}

void CFachEngpass::VerbindeFachgruppen()
{
    const std::vector<CFa*> faecher = Faecher();
    for (std::size_t i = 0; i + 1 < faecher.size(); ++i) {
        if (faecher[i]->m_strFachgruppe.empty() || faecher[i]->m_nEngpLeitFach >= 0) continue;
        for (std::size_t j = i + 1; j < faecher.size(); ++j) {
            if (faecher[j]->m_strFachgruppe == faecher[i]->m_strFachgruppe) {
                faecher[j]->m_nEngpLeitFach = static_cast<std::int16_t>(i);
            }
        }
    }
}

void CFachEngpass::AddKoppZeile(const CUnt& unt, CFa& fa, const CLe& le)
{
    CFa& ziel = Leiter(fa);
    const int stunden = unt.GetStunden10();
    ziel.m_nEngpStd += stunden;
    if (IstPlatzhalter(le)) ziel.m_nEngpOffen += stunden;
}

int CFachEngpass::AddLehrer(CFa& fa, CLe& le)
{
    CFa& ziel = Leiter(fa);
    ++ziel.m_nEngpLehrer;
    CWertSumme summe;
    summe.Rechnen(&le);
    const bool ohneSoll = (le.m_nLeFlagsB & CLe::kWochenSollLeer) != 0;
    const int soll = ohneSoll ? 0 : le.m_nWochenSoll / 100;
    const int ist = summe.m_nWert / 10000;
    int frei = ist < soll ? soll - ist : 0;
    if (GetWertEinstellungen().Hat(WertEinstellungen::kJahreswerte) && le.m_nJahresSoll > 0) {
        frei = 0;
        const int wochen = TheSchuljahr().m_nSchulwochen;
        const int jahresIst = summe.JahresWertEinheiten() / 10000;
        if (jahresIst < le.m_nJahresSoll / 10 && wochen > 0) {
            frei = (le.m_nJahresSoll / 10 - jahresIst) / wochen;
        }
    }
    ziel.m_nEngpMaxVfg += frei;
    return frei;
}

void CFachEngpass::Rechnen(int flags, CStatusLeiste* leiste)
{
    const std::vector<CFa*> faecher = Faecher();
    for (CFa* fa : faecher) {
        fa->m_nEngpStd = fa->m_nEngpOffen = fa->m_nEngpMaxVfg = fa->m_nEngpVfg = 0;
        fa->m_nEngpLehrer = 0;
        fa->m_nEngpLeitFach = -1;
    }
    if (m_nFachgruppen != 0) VerbindeFachgruppen();

    std::vector<CUnt*> unterrichte;
    TheUntListe().Collect(unterrichte, 0);
    for (CUnt* unt : unterrichte) {
        if (unt == nullptr || unt->IsGeloescht()) continue;
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            CFa* fa = unt->GetFa(zeile.m_nFaIndex);
            const CLe* le = unt->GetLe(zeile.m_nLeIndex);
            if (fa != nullptr && le != nullptr) AddKoppZeile(*unt, *fa, *le);
        }
    }

    std::vector<CLe*> lehrer;
    if (const CElListe* liste = TheDaten().GetListe('L')) {
        for (const auto& element : liste->Elemente()) {
            if (auto* le = dynamic_cast<CLe*>(element.get())) lehrer.push_back(le);
        }
    }
    const bool fortschritt = (flags & kFortschritt) != 0;
    if (fortschritt) StartProgress(leiste, static_cast<int>(lehrer.size()), kFortschrittText);
    for (std::size_t n = 0; n < lehrer.size(); ++n) {
        CLe& le = *lehrer[n];
        // Deleted teachers teach nothing: they add neither teachers nor hours.
        if (le.IsGeloescht() || IstPlatzhalter(le)) continue;
        std::vector<int> gruppen;
        int frei = 0;
        int offen = 0;
        for (std::size_t k = 0; k < faecher.size(); ++k) {
            CFa& fa = *faecher[k];
            if (!le.IstLehrbefaehigtFach(fa)) continue;
            const int gruppe = fa.m_nEngpLeitFach >= 0 ? fa.m_nEngpLeitFach : static_cast<int>(k);
            const bool inGruppe = m_nFachgruppen != 0 && !fa.m_strFachgruppe.empty();
            if (inGruppe && std::ranges::find(gruppen, gruppe) != gruppen.end()) continue;
            frei = AddLehrer(fa, le);
            offen += fa.m_nEngpOffen;
            if (inGruppe) gruppen.push_back(gruppe);
        }
        if (fortschritt) StepProgress(leiste, static_cast<int>(n) + 1);
        if (offen == 0) continue;
        for (CFa* fa : faecher) {
            if (le.IstLehrbefaehigtFach(*fa)) {
                fa->m_nEngpVfg += static_cast<int>(static_cast<long long>(fa->m_nEngpOffen) * frei / offen);
            }
        }
    }
    if (fortschritt) HideProgress(leiste);
}

int CFachEngpass::Indikator(const CFa& fa)
{
    if (fa.m_nEngpVfg > fa.m_nEngpOffen) return 1000 / (fa.m_nEngpVfg - fa.m_nEngpOffen);
    return fa.m_nEngpOffen != 0 ? 999 : 0;
}

std::vector<SEngpassZeile> EngpassZeilen(bool nurOffen, bool fachgruppen)
{
    constexpr int kWertEinheit = 10000;  // tenths of an hour in value units
    std::vector<SEngpassZeile> zeilen;
    for (const CFa* fa : Faecher()) {
        const bool gruppe = fachgruppen && !fa->m_strFachgruppe.empty();
        if (fa->m_nEngpStd == 0 || (nurOffen && fa->m_nEngpOffen == 0) || (gruppe && fa->m_nEngpLeitFach >= 0)) continue;
        SEngpassZeile zeile;
        zeile.texte = {gruppe ? fa->m_strFachgruppe : fa->m_strName,
                       WertText(fa->m_nEngpStd * kWertEinheit, 1),
                       WertText(fa->m_nEngpOffen * kWertEinheit, 1),
                       std::to_string(fa->m_nEngpLehrer),
                       WertText(fa->m_nEngpMaxVfg * kWertEinheit, 1),
                       WertText(fa->m_nEngpVfg * kWertEinheit, 1),
                       std::to_string(CFachEngpass::Indikator(*fa))};
        zeile.maxKnapp = fa->m_nEngpMaxVfg < fa->m_nEngpOffen;
        zeile.vfgKnapp = fa->m_nEngpVfg < fa->m_nEngpOffen;
        zeile.indikator = CFachEngpass::Indikator(*fa);
        zeilen.push_back(std::move(zeile));
    }
    std::ranges::stable_sort(zeilen, [](const SEngpassZeile& a, const SEngpassZeile& b) { return a.indikator > b.indikator; });
    return zeilen;
}
