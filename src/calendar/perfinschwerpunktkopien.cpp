// The focus periods of the focus-period planning: the list of them, the
// lesson copies they make, the check of the rows before a rebuild and the
// preparation of a distribution run for the current focus period.

#include <algorithm>
#include <cstdlib>
#include <map>

#include "calendar/fensterperfin.h"
#include "calendar/perfinhaken.h"
#include "calendar/fenster_sjkalender.h"
#include "model/gru.h"
#include "model/splitunt.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

namespace {

void SchwerpunktUntAuffrischen(CUnt& unt)
{
    unt.ResetStd();
    unt.RecountOffen();
    unt.m_nZustand4 |= CUnt::kZ4Zeitbereich;
    unt.CalcWertFaktor();
}

void SchwerpunktKopieLoeschen(CUnt* unt)
{
    if (unt != nullptr) unt->m_nFlags2 |= CUnt::kGeloescht;
}

// The row loses its lesson, so that the rebuild gives the lesson a new one.
void ZeileLoesen(CPerFinZeile& zeile)
{
    zeile.m_nUntNr = 0;
    zeile.m_pUnt = nullptr;
}

void KopieBinden(CUnt& kopie, CGru* gru, std::map<CGru*, CZeitbereich*> karte)
{
    kopie.m_pGru = gru;
    if (karte.size() < 2) {
        kopie.m_GruBereiche.reset();
    } else {
        kopie.m_GruBereiche = std::move(karte);
    }
}

}  // namespace

CPerFinSchwerpunkt* CFensterPerFin::GetSchwerpunkt(int nummer, bool anlegen)
{
    if (nummer < 1 || nummer > CPerFinSchwerpunkt::kMaxNummer) return nullptr;
    for (const auto& schwerpunkt : m_apSchwerpunkte) {
        if (schwerpunkt->m_nNummer == nummer) return schwerpunkt.get();
    }
    if (!anlegen) return nullptr;
    m_apSchwerpunkte.push_back(std::make_unique<CPerFinSchwerpunkt>(nummer, m_nPerioden));
    return m_apSchwerpunkte.back().get();
}

void CFensterPerFin::DeleteSchwerpunkte()
{
    m_apSchwerpunkte.clear();
    m_nAktSchwerpunkt = 0;
}

void CFensterPerFin::DeleteSchwerpunkt(int nummer)
{
    std::erase_if(m_apSchwerpunkte, [nummer](const auto& s) { return s->m_nNummer == nummer; });
}

std::string CFensterPerFin::GetSchwerpunktText(int nummer) const
{
    for (const auto& schwerpunkt : m_apSchwerpunkte) {
        if (schwerpunkt->m_nNummer == nummer) return schwerpunkt->GetText();
    }
    return {};
}

void CFensterPerFin::SchwerpunktAnwenden(CPerFinSchwerpunkt& schwerpunkt, bool entfernen)
{
    LinkUnt();
    const char ziffer = schwerpunkt.GetZiffer();
    const int n = schwerpunkt.m_nZeitraeume;
    const int tage = TheZeitraster().GetTage();
    for (const auto& eintrag : m_apZeilen) {
        CPerFinZeile& zeile = *eintrag;
        CUnt* unt = zeile.m_pUnt;
        if (zeile.GetUntNr() == 0 || unt == nullptr || zeile.m_cGruppe != ziffer) continue;
        if (entfernen) {
            zeile.m_nMin = 0;
            zeile.m_nMax = 0;
            zeile.m_cGruppe = ' ';
        }
        const int e = std::abs(zeile.m_nMin);
        const int w = zeile.m_nGesamt;
        CUnt* stundenKopie = nullptr;
        CUnt* zeitraumKopie = nullptr;
        for (CUnt* kopie : zeile.m_apSchwerpunkt) {
            switch (schwerpunkt.GetKopieArt(kopie)) {
            case CPerFinSchwerpunkt::kStundenKopie: stundenKopie = kopie; break;
            case CPerFinSchwerpunkt::kZeitraumKopie: zeitraumKopie = kopie; break;
            default: SchwerpunktKopieLoeschen(kopie); break;
            }
        }
        zeile.m_apSchwerpunkt.clear();
        zeile.m_aSchwerpunktNr.clear();
        const bool kopien = e > 0 && w >= e;
        if (kopien) {
            const auto neueKopie = [&](int stunden) {
                CUnt* kopie = SplitUnt(*unt, stunden, nullptr);
                if (kopie == nullptr) return kopie;
                kopie->m_nFlags |= CPerFinSchwerpunkt::kKopieFlag;
                if (w > tage) kopie->m_nFlags2 |= CUnt::kMehrmalsAmTag;
                return kopie;
            };
            const auto aufnehmen = [&zeile](CUnt& kopie) {
                zeile.m_apSchwerpunkt.push_back(&kopie);
                zeile.m_aSchwerpunktNr.push_back(kopie.m_nNummer);
                SchwerpunktUntAuffrischen(kopie);
            };
            if (schwerpunkt.m_pGruppe == nullptr) {
                SchwerpunktKopieLoeschen(stundenKopie);
                stundenKopie = nullptr;
            } else {
                if (stundenKopie == nullptr) stundenKopie = neueKopie(e);
                if (stundenKopie != nullptr) {
                    stundenKopie->m_nStunden = static_cast<std::uint8_t>(e);
                    KopieBinden(*stundenKopie, schwerpunkt.m_pGruppe, {});
                    aufnehmen(*stundenKopie);
                }
            }
            if (zeitraumKopie == nullptr) zeitraumKopie = neueKopie(e * n);
            if (zeitraumKopie != nullptr) {
                zeitraumKopie->m_nStunden = static_cast<std::uint8_t>(std::clamp(e * n, 0, 250));
                const int periode = schwerpunkt.GetPeriode(zeile);
                if (periode >= 0 && periode < static_cast<int>(schwerpunkt.m_apZeitraeume.size())) {
                    KopieBinden(*zeitraumKopie, schwerpunkt.m_apZeitraeume[static_cast<std::size_t>(periode)], {});
                } else {
                    std::map<CGru*, CZeitbereich*> karte;
                    for (CGru* gru : schwerpunkt.m_apZeitraeume) {
                        if (gru != nullptr && !gru->IsGeloescht()) karte.emplace(gru, nullptr);
                    }
                    KopieBinden(*zeitraumKopie, nullptr, std::move(karte));
                }
                aufnehmen(*zeitraumKopie);
            }
        } else {
            SchwerpunktKopieLoeschen(stundenKopie);
            SchwerpunktKopieLoeschen(zeitraumKopie);
        }
        unt->m_nStunden = static_cast<std::uint8_t>(std::clamp(kopien ? w - e : w, 0, 250));
        SchwerpunktUntAuffrischen(*unt);
    }
    CUntListe& liste = TheUntListe();
    liste.SetAenderung(CUntListe::kGeaendert | CUntListe::kWerteNeu);
    liste.UpdateIfChanged(0);
}

void CFensterPerFin::SchwerpunktZuordnungPruefen()
{
    for (const auto& eintrag : m_apZeilen) {
        CPerFinZeile& zeile = *eintrag;
        if (zeile.m_pUnt == nullptr || zeile.GetUntNr() == 0) {
            ZeileLoesen(zeile);
            continue;
        }
        if (zeile.m_aSchwerpunktNr.empty()) {
            if (zeile.m_nGesamt != zeile.m_pUnt->m_nStunden) ZeileLoesen(zeile);
            continue;
        }
        const bool ziffer = zeile.m_cGruppe >= '1' && zeile.m_cGruppe <= '8';
        const CPerFinSchwerpunkt* schwerpunkt = ziffer ? GetSchwerpunkt(zeile.m_cGruppe - '0', false) : nullptr;
        if (schwerpunkt == nullptr || zeile.m_apSchwerpunkt.size() != zeile.m_aSchwerpunktNr.size()) {
            ZeileLoesen(zeile);
            continue;
        }
        for (const CUnt* kopie : zeile.m_apSchwerpunkt) {
            if (kopie == nullptr || kopie->IsGeloescht()) {
                ZeileLoesen(zeile);
                break;
            }
            if (schwerpunkt->GetKopieArt(kopie) != CPerFinSchwerpunkt::kZeitraumKopie) continue;
            for (CPerFinEintrag& periode : zeile.m_aEintraege) periode.m_nStunden = 0;
            const int index = schwerpunkt->ZeitraumIndex(kopie->m_pGru);
            if (index >= 0 && index < static_cast<int>(zeile.m_aEintraege.size())) {
                zeile.m_aEintraege[static_cast<std::size_t>(index)].m_nStunden = 1;
            }
        }
    }
}

std::vector<CPerFinZeile> CFensterPerFin::SchwerpunktLaufVorbereiten()
{
    std::vector<CPerFinZeile> gesichert;
    const CPerFinSchwerpunkt* schwerpunkt = GetSchwerpunkt(m_nAktSchwerpunkt, false);
    if (schwerpunkt == nullptr) return gesichert;
    const int n = schwerpunkt->m_nZeitraeume;
    gesichert.reserve(m_apZeilen.size());
    for (const auto& eintrag : m_apZeilen) {
        CPerFinZeile& zeile = *eintrag;
        schwerpunkt->SetPeriode(CPerFinSchwerpunkt::kLoeschen | CPerFinSchwerpunkt::kFixierteLassen, zeile, -1);
        gesichert.push_back(zeile);
        const auto nichtGeplant = [&zeile] {
            zeile.m_nGesamt = zeile.m_nMin = zeile.m_nMax = zeile.m_nRest = 0;
            for (CPerFinEintrag& periode : zeile.m_aEintraege) periode.m_nStunden = 0;
            zeile.m_nFlags |= CPerFinZeile::kNichtGeplant;
        };
        if (zeile.m_nGesamt == 0 || zeile.m_nMin < 1 || zeile.m_nGesamt < zeile.m_nMin ||
            !zeile.IstImSchwerpunkt(schwerpunkt->m_nNummer, 0)) {
            nichtGeplant();
            continue;
        }
        const int stunden = n * zeile.m_nMin;
        zeile.m_nGesamt = zeile.m_nMin = zeile.m_nMax = zeile.m_nRest = stunden;
        zeile.m_cGruppe = ' ';
        bool alleGesperrt = true;
        for (CPerFinEintrag& periode : zeile.m_aEintraege) {
            if (periode.IstFixiert() && periode.m_nStunden > 0) {
                periode.m_nStunden = static_cast<std::int16_t>(stunden);
                periode.m_nFlags = CPerFinEintrag::kFixiert;
            } else if (periode.IstGesperrt()) {
                periode.m_nStunden = 0;
                periode.m_nFlags = CPerFinEintrag::kGesperrt;
            } else if (periode.m_nStunden == 0 && periode.m_nFlags != 0) {
                periode.m_nFlags = CPerFinEintrag::kGesperrt;
            }
            if (!periode.IstGesperrt()) alleGesperrt = false;
        }
        if (alleGesperrt) nichtGeplant();
    }
    return gesichert;
}

void CFensterPerFin::SchwerpunktLaufUebernehmen(std::vector<CPerFinZeile>& gesichert)
{
    const CPerFinSchwerpunkt* schwerpunkt = GetSchwerpunkt(m_nAktSchwerpunkt, false);
    if (schwerpunkt == nullptr || gesichert.size() != m_apZeilen.size()) return;
    for (std::size_t i = 0; i < m_apZeilen.size(); ++i) {
        const CPerFinZeile& lauf = *m_apZeilen[i];
        CPerFinZeile& alt = gesichert[i];
        if ((lauf.m_nFlags & CPerFinZeile::kNichtGeplant) == 0) {
            int erste = -1;
            for (std::size_t p = 0; p < lauf.m_aEintraege.size() && erste < 0; ++p) {
                if (lauf.m_aEintraege[p].m_nStunden > 0) erste = static_cast<int>(p);
            }
            alt.m_cGruppe = schwerpunkt->GetZiffer();
            if (erste >= 0 && erste != schwerpunkt->GetPeriode(alt)) schwerpunkt->SetPeriode(0, alt, erste);
        }
        *m_apZeilen[i] = std::move(alt);
    }
}

void CFensterPerFin::FillSchwerpunktCombo()
{
    if (const auto& fuellen = PerFinRahmen().m_fnSchwerpunktCombo) fuellen(*this);
}

void CFensterPerFin::OpenSchwerpunktKalender(CPerFinSchwerpunkt& schwerpunkt)
{
    if (m_pKalender == nullptr) m_pKalender = std::make_unique<CFensterSjKalender>();
    CSjKalenderAufruf aufruf;
    aufruf.m_pFokus = &schwerpunkt;
    aufruf.m_nFokusPerioden = schwerpunkt.m_nZeitraeume;
    m_pKalender->OpenArt(0, aufruf);
}
