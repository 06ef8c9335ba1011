#include "optimiser/untschwierigkeit.h"

#include <algorithm>
#include "base/programm.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/klgruppentabelle.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/unteliter.h"
#include "model/zeitraster.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"

namespace {

constexpr int kSwiDeckel = 30000;
constexpr int kSwiBrauchbar = 1500;
struct CKursSchwierigkeitHaken {
    using Typ = CKursSchwierigkeit;
};

int SwiTeil(SchwierigkeitsTeilFn fn, CUnt& unt) { return fn != nullptr ? fn(unt) : 0; }

// Adds the parts of the lesson's classes, teachers and rooms.
class CSchwierigkeitAktion final : public CUntElIter {
public:
    int Visit(CElement* element) override
    {
        if (element == nullptr || m_pUnt == nullptr) return 0;
        const char art = element->m_cArt;
        if (art != 'K' && art != 'L' && art != 'R') return 0;
        CSchwierigkeitsSatz& satz = TheSchwierigkeitsSatz();
        if (art == 'L' && (static_cast<const CLe*>(element)->m_nLeFlagsA & 0x01) != 0) return 0;
        const CStpElPlanung& plan = static_cast<const CStpEl*>(element)->m_Planung;
        const std::string& parameter = TheOptimierung().m_strParameter;
        const bool modusV = parameter.size() > 1 && parameter[1] == 'V';
        if (plan.m_nGewichtAlt > plan.m_nGewichtBasis && art != 'R' && !modusV && HatFachLimit(*m_pUnt)) {
            satz.m_nElement += plan.m_nGewichtAlt;
        } else {
            satz.m_nElement += plan.m_nGewichtBasis;
        }
        if (art != 'K') return 0;
        const auto* kla = static_cast<const CKla*>(element);
        CKlGruppenTabelle* gruppe = kla->m_pGruppenTabelle;
        if (gruppe == nullptr) return 0;
        if (kla->m_cKlGruppe >= 'A') {
            KlaGruppeAddAnteil(*gruppe, *m_pUnt);
            return 0;
        }
        const auto ziffer = static_cast<std::size_t>(kla->m_cKlGruppe % 16);
        if (ziffer >= gruppe->m_aTeile.size()) return 0;
        const CKlGruppenTabelle::Teil& teil = gruppe->m_aTeile[ziffer];
        if (teil.m_nAnzahl < teil.m_nZiel) {
            satz.m_nGruppe = std::max(satz.m_nGruppe, (teil.m_nZiel - teil.m_nAnzahl + 10) * 30);
        }
        return 0;
    }
};

}  // namespace

CSchwierigkeitsSatz& TheSchwierigkeitsSatz() { return TheOptKontext().Teil<CSchwierigkeitsSatz>(); }

CKursSchwierigkeit SetKursSchwierigkeit(CKursSchwierigkeit teile) { return TheDienste().SetFn<CKursSchwierigkeitHaken>(teile); }

bool HatFachLimit(const CUnt& unt)
{
    return std::any_of(unt.m_OptDaten.m_aFaKla.begin(), unt.m_OptDaten.m_aFaKla.end(), [](const CUntOptDaten::FaKla& link) {
        return link.m_pFa != nullptr && link.m_nSumme >= link.m_pFa->m_nWochenMax;
    });
}

void GetTagesAnteil(CUnt& unt)
{
    CSchwierigkeitsSatz& satz = TheSchwierigkeitsSatz();
    satz.m_nTag = 0;
    if ((unt.m_nFlags & CUnt::kBloecke) != 0 || (unt.m_OptDaten.m_nMarken & CUntOptDaten::kMarkeOhneTage) != 0) return;
    int m = 0;
    bool gefunden = false;
    for (const CUntOptDaten::FaKla& link : unt.m_OptDaten.m_aFaKla) {
        if (link.m_pFa == nullptr) continue;
        gefunden = true;
        m = std::max<int>(m, link.m_nPerioden);
        if ((link.m_pFa->m_nCodes1 & CFa::kMehrmalsAmTag) != 0) {
            m = 0;
            break;
        }
    }
    if (!gefunden || m == 0) return;
    const int tage = TheZeitraster().GetTage();
    if (m >= tage) {
        satz.m_nTag = 25;
    } else if (tage - m == 1) {
        satz.m_nTag = 8;
    } else if (tage - m == 2) {
        satz.m_nTag = 2;
    }
}

void KlaGruppeAddAnteil(CKlGruppenTabelle& gruppe, CUnt& unt)
{
    CSchwierigkeitsSatz& satz = TheSchwierigkeitsSatz();
    if (gruppe.m_pGemerkt != &unt) {
        gruppe.m_pGemerkt = &unt;
        gruppe.m_nBesuche = 0;
        unt.m_OptDaten.m_nPlanerMarken |= CUntOptDaten::kPlanerGruppe;
        const std::vector<int>& werte = TheBewertungsZustand().m_aSlotWerte;
        int n = 0;
        const int stunden = std::min(TheZeitraster().GetStunden(), static_cast<int>(gruppe.m_aStunden.size()) - 1);
        for (int s = 1; s <= stunden; ++s) {
            const int wert = static_cast<std::size_t>(s) < werte.size() ? werte[static_cast<std::size_t>(s)] : 0;
            if (gruppe.m_aStunden[static_cast<std::size_t>(s)] != 0 && wert < kSwiBrauchbar) ++n;
        }
        int anteil = n == 0 ? 400 : 40 * n + 1000;
        if (unt.m_apKla.size() <= 1) anteil /= 2;
        gruppe.m_nAnteil = static_cast<std::int16_t>(anteil);
        satz.m_nGruppe += anteil;
    }
    ++gruppe.m_nBesuche;
    if (gruppe.m_nBesuche == static_cast<std::int16_t>(gruppe.m_nGruppenGroesse)) satz.m_nGruppe -= gruppe.m_nAnteil;
}

int GetSchwierigkeit(CUnt& unt)
{
    CSchwierigkeitsSatz& satz = TheSchwierigkeitsSatz();
    CUntOptDaten& daten = unt.m_OptDaten;
    const CKursSchwierigkeit kurse = TheDienste().GetFn<CKursSchwierigkeitHaken>();
    satz.m_nAttribut = SwiTeil(kurse.m_pAttribut, unt);
    GetTagesAnteil(unt);
    satz.m_nSlot = SwiTeil(kurse.m_pSlot, unt);
    satz.m_nElement = 0;
    satz.m_nGruppe = 0;
    CSchwierigkeitAktion aktion;
    aktion.Start(unt, "KLR");
    if ((unt.m_nFlags & CUnt::kBloecke) == 0 && (daten.m_nMarken & CUntOptDaten::kMarkeOhneTage) == 0) {
        satz.m_nSlot += SwiTeil(kurse.m_pTagesstruktur, unt);
    }
    int d = satz.m_nSlot + satz.m_nTag + satz.m_nAttribut + satz.m_nElement;
    if (satz.m_nGruppe > 0) {
        if ((unt.m_nFlags & CUnt::kSpaeter) != 0) satz.m_nGruppe /= 2;
        d += satz.m_nGruppe;
    }
    d *= satz.m_nMultiplikator;
    if ((unt.m_nFlags & CUnt::kHalbeStunde) != 0) d += 800;
    d = std::min(d, kSwiDeckel);
    if (daten.m_nSchwierigkeit == 0) daten.m_nSchwierigkeit = static_cast<std::uint8_t>(std::clamp(d / 8, 0, 255));
    if ((daten.m_nPlanerMarken & CUntOptDaten::kPlanerSchwer1) != 0) d += 800;
    if ((daten.m_nPlanerMarken & CUntOptDaten::kPlanerSchwer2) != 0) d += 800;
    if (daten.m_nZiffer != 0) d += (10 - daten.m_nZiffer) * 200;
    satz.m_nAktuell = d;
    return d;
}
