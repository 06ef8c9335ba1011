// The distribution run of the period planning: every row's remaining hours
// are placed block by block into the period where the row's own rules and
// the load of its classes, teachers and rooms cost least; the most urgent
// rows go first, rows of one group letter go into the same periods.

#include <algorithm>

#include "base/nachfrage.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfinhaken.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"

namespace {

constexpr int kKeineKosten = 999999;
constexpr int kListeLaenge = 60;
constexpr int kAnsichtTakt = 101;
constexpr int kPhasen = 4;

// The placement that follows a tie: the tie counter decides.
bool SpaetereGewinnt(int& gleich, int phase)
{
    ++gleich;
    if (gleich < 4 && gleich > phase) return false;
    if (gleich > 4) gleich = 0;
    return gleich % 2 == 0;
}

}  // namespace

void CFensterPerFin::Optimieren()
{
    if (m_nArt == kJahr && GetPeriodenZahl() >= 2) return;
    if (m_nArt == kJahr && !PerFinEinstellungenZeigen(*this)) return;
    const bool kurswahlen = KurswahlenBeachten();
    if (kurswahlen && KurswahlenPruefenOpt() == 0) return;
    Verteilen();
    if (kurswahlen) KurswahlenAusgleichen();
    AnzeigeAufbauen();
}

CPerFinElement& CFensterPerFin::LastElement(CElement* element)
{
    for (const auto& last : m_apLast) {
        if (last->m_pElement == element) return *last;
    }
    auto neu = std::make_unique<CPerFinElement>();
    neu->m_pElement = element;
    neu->m_aStunden.assign(static_cast<std::size_t>(std::max(m_nPerioden, 0)), 0);
    m_apLast.push_back(std::move(neu));
    return *m_apLast.back();
}

int CFensterPerFin::ElementKosten(const CPerFinElement& element, int periode, int stunden) const
{
    const int n = std::max(m_nPerioden, 1);
    const int schnitt = (n / 2 + element.m_nGesamt + stunden) / n;
    const int kosten = element.GetStunden(periode) + stunden - schnitt;
    const CElement* e = element.m_pElement;
    switch (e != nullptr ? e->m_cArt : 0) {
    case 'K':
        return kosten * 20;
    case 'L':
        return kosten * 8;
    case 'R': {
        const int gewicht = static_cast<const CRaum*>(e)->m_nGewicht;
        return kosten * (gewicht >= 4 ? 8 : gewicht == 3 ? 4 : 2);
    }
    default:
        return kosten;
    }
}

template <class T>
int CFensterPerFin::ElementeKosten(const std::vector<T*>& elemente, int periode, int stunden)
{
    int summe = 0;
    for (T* element : elemente) {
        if (element != nullptr) summe += ElementKosten(LastElement(element), periode, stunden);
    }
    return summe;
}

namespace {

std::vector<CRaum*> GeplanteRaeume(const CUnt& unt)
{
    std::vector<CRaum*> raeume;
    for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        if (zeile.m_pRaum != nullptr) raeume.push_back(zeile.m_pRaum);
    }
    return raeume;
}

}  // namespace

int CFensterPerFin::WaehlePeriode(CPerFinZeile& zeile, int stunden)
{
    const int n = static_cast<int>(zeile.m_aEintraege.size());
    int erste = -1;
    int letzte = -1;
    for (int i = 0; i < n; ++i) {
        if (zeile.GetStunden(i) <= 0) continue;
        if (erste < 0) erste = i;
        letzte = i;
    }
    int beste = kKeineKosten;
    int ergebnis = 0;
    for (int i = 0; i < n; ++i) {
        const CPerFinEintrag& eintrag = zeile.m_aEintraege[static_cast<std::size_t>(i)];
        if (eintrag.IstGesperrt() || eintrag.IstFixiert()) continue;
        const int alt = eintrag.m_nStunden;
        const int neu = alt + stunden;
        const bool links = zeile.GetStunden(i - 1) > 0;
        const bool rechts = i + 1 < n && zeile.GetStunden(i + 1) > 0;
        int kosten = 0;
        if ((zeile.m_nFlags & CPerFinZeile::kAufeinander) != 0) {
            kosten += links || rechts ? 50 : 150;
            if (erste >= 0 && i > erste && i < letzte && alt == 0) kosten -= 50;
        }
        if (links) kosten += 5;
        if (rechts) kosten += 5;
        if (alt > 0 && stunden > 1) kosten += 200;
        if (!zeile.m_aBloecke.empty()) {
            if (zeile.FindBlock(alt) >= 0) kosten += 500;
            if (zeile.FindBlock(neu) < 0) kosten += alt > 0 ? 1000 : 2000;
        }
        if (neu > zeile.m_nMax) {
            kosten += (neu - zeile.m_nMax) * 2000;
        } else if (neu < zeile.m_nMin) {
            kosten += (zeile.m_nMin - neu) * 2000;
        }
        if (CUnt* unt = zeile.m_pUnt) {
            kosten += ElementeKosten(unt->m_apKla, i, stunden);
            kosten += ElementeKosten(unt->m_apLe, i, stunden);
            kosten += ElementeKosten(GeplanteRaeume(*unt), i, stunden);
        }
        if (kosten < beste) {
            beste = kosten;
            ergebnis = i;
        } else if (kosten == beste && SpaetereGewinnt(m_nGleich, m_nPhase)) {
            ergebnis = i;
        }
    }
    return ergebnis;
}

void CFensterPerFin::SetzeBlock(CPerFinZeile& zeile, int periode, int stunden)
{
    zeile.AddStunden(periode, stunden);
    if (zeile.m_nAnzPerioden > 0) --zeile.m_nAnzPerioden;
    CUnt* unt = zeile.m_pUnt;
    if (unt == nullptr) return;
    const auto laden = [&](CElement* element) {
        if (element == nullptr) return;
        CPerFinElement& last = LastElement(element);
        last.AddStunden(periode, stunden, m_nPerioden);
        last.m_nGesamt += stunden;
    };
    for (CKla* kla : unt->m_apKla) laden(kla);
    for (CLe* le : unt->m_apLe) laden(le);
    for (CRaum* raum : GeplanteRaeume(*unt)) laden(raum);
}

bool CFensterPerFin::FrageOhneGesamt(const std::string& liste)
{
    std::string gekuerzt = liste;
    if (gekuerzt.size() > kListeLaenge) gekuerzt = gekuerzt.substr(0, kListeLaenge) + "...";
    const std::string text = LinguaText(10089, 1) + "\n\n" + LinguaText(6034, 1) + ": " + gekuerzt + "\n\n" +
                             LinguaText(72014, 1);
    return GetFrage(kFrageOhneGesamt).Show(text) == kNachfrageOk;
}

void CFensterPerFin::GrenzenZuruecksetzen()
{
    for (const auto& zeile : m_apZeilen) {
        if (zeile->m_nLaufGrenzen == 0) continue;
        zeile->m_nMin = 0;
        zeile->m_nMax = 0;
        zeile->m_nLaufGrenzen = 0;
    }
}

void CFensterPerFin::PlatziereGruppe(CPerFinZeile& zeile, int periode)
{
    for (const auto& andere : m_apZeilen) {
        if (andere.get() == &zeile || andere->m_cGruppe != zeile.m_cGruppe || andere->m_nRest == 0) continue;
        const int stunden = andere->PlatzierStunden();
        if (stunden < andere->m_nMin) periode = WaehlePeriode(*andere, stunden);
        SetzeBlock(*andere, periode, stunden);
    }
}

void CFensterPerFin::Verteilen()
{
    if (m_nArt == kSchwerpunkt && GetSchwerpunkt(m_nAktSchwerpunkt, false) != nullptr) {
        std::vector<CPerFinZeile> gesichert = SchwerpunktLaufVorbereiten();
        VerteilenLauf();
        SchwerpunktLaufUebernehmen(gesichert);
        return;
    }
    VerteilenLauf();
}

void CFensterPerFin::VerteilenLauf()
{
    m_nPhase = m_nPhase + 1 >= kPhasen ? 0 : m_nPhase + 1;
    m_nGleich = m_nPhase;
    m_nPlatzierungen = 0;
    m_apLast.clear();
    SetPeriodenAnzahl();

    for (const auto& zeile : m_apZeilen) {
        if (zeile->m_nMin < 1 && zeile->m_nMax < 1) {
            zeile->m_nMin = 1;
            zeile->m_nMax = zeile->m_nGesamt;
            zeile->m_nLaufGrenzen = 1;
        }
        zeile->ResetFrei();
        for (int i = 0; i < m_nPerioden; ++i) {
            const int stunden = zeile->GetStunden(i);
            if (stunden == 0) continue;
            zeile->m_aEintraege[static_cast<std::size_t>(i)].m_nStunden = 0;
            zeile->m_nRest += stunden;
            SetzeBlock(*zeile, i, stunden);
        }
    }

    std::string ohneGesamt;
    int dringlichste = 0;
    for (const auto& zeile : m_apZeilen) {
        if ((zeile->m_nFlags & CPerFinZeile::kNichtGeplant) != 0) continue;
        if (m_nArt == kJahr && zeile->m_nGesamt == 0) {
            if (!ohneGesamt.empty()) ohneGesamt += ',';
            ohneGesamt += zeile->m_pUnt != nullptr ? zeile->m_pUnt->GetNrText(0) : std::to_string(zeile->m_nUntNr);
        }
        zeile->BerechneBlock();
        dringlichste = std::max(dringlichste, zeile->Dringlichkeit(m_nPerioden));
    }
    if (m_nArt == kJahr && !ohneGesamt.empty() && !FrageOhneGesamt(ohneGesamt)) {
        GrenzenZuruecksetzen();
        m_apLast.clear();
        return;
    }

    for (int durchgang = 1; durchgang <= 2; ++durchgang) {
        int schwelle = dringlichste;
        while (schwelle > 0) {
            std::string buchstaben;
            bool gesetzt = false;
            int naechste = 0;
            for (const auto& eintrag : m_apZeilen) {
                CPerFinZeile& zeile = *eintrag;
                if (zeile.m_nRest == 0 || (zeile.m_nFlags & CPerFinZeile::kNichtGeplant) != 0) continue;
                const int stunden = zeile.PlatzierStunden();
                const int dringlich = zeile.Dringlichkeit(m_nPerioden);
                if (dringlich < schwelle) {
                    naechste = std::max(naechste, dringlich);
                    continue;
                }
                const bool gruppe = zeile.m_cGruppe > ' ';
                if (gruppe && buchstaben.find(zeile.m_cGruppe) != std::string::npos) continue;
                if (durchgang == 1 && !gruppe) continue;
                const int periode = WaehlePeriode(zeile, stunden);
                SetzeBlock(zeile, periode, stunden);
                gesetzt = true;
                if (++m_nPlatzierungen % kAnsichtTakt == 0 && m_nArt == kJahr) PerFinAnsichtAktualisieren(*this);
                if (gruppe) {
                    buchstaben += zeile.m_cGruppe;
                    PlatziereGruppe(zeile, periode);
                }
            }
            if (!gesetzt) schwelle = naechste;
        }
    }
    m_apLast.clear();
    GrenzenZuruecksetzen();
}
