#include "planning/lokaleoptimierung.h"

#include <string>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/opteinstellungen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/optimierung.h"

namespace {

CElement* LokalErstes(char art, bool letztes)
{
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr || liste->GetSize() == 0) return nullptr;
    return liste->GetAt(letztes ? liste->GetSize() - 1 : 0);
}

// One of the elements lies between the two ends in the list's order.
template <class T>
bool LokalImBereich(const std::vector<T*>& elemente, char art, const CElement* von, const CElement* bis)
{
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr || von == nullptr || bis == nullptr) return false;
    const int a = liste->IndexOf(von);
    const int b = liste->IndexOf(bis);
    if (a < 0 || b < 0 || a > b) return false;
    for (const T* e : elemente) {
        const int i = e != nullptr ? liste->IndexOf(e) : -1;
        if (i >= a && i <= b) return true;
    }
    return false;
}

}  // namespace

void CLokaleOptWerte::Vorbelegen()
{
    nSchritte = TheOptimierung().m_nStufe;
    pKlaVon = pTauschVon = LokalErstes('K', false);
    pKlaBis = pTauschBis = LokalErstes('K', true);
    pFaVon = LokalErstes('F', false);
    pFaBis = LokalErstes('F', true);
}

void MarkOptBereich(const CElement* klaVon, const CElement* klaBis, const CElement* tauschVon,
                    const CElement* tauschBis, const CElement* faVon, const CElement* faBis, bool loeschen)
{
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt& unt = *eintrag;
        unt.m_nOptBereich = static_cast<std::uint8_t>(
            unt.m_nOptBereich & ~(CUnt::kOptSetzBereich | CUnt::kOptFachBereich | CUnt::kOptTauschBereich));
        if (loeschen) continue;
        if (LokalImBereich(unt.m_apKla, 'K', klaVon, klaBis)) unt.m_nOptBereich |= CUnt::kOptSetzBereich;
        if (LokalImBereich(unt.m_apKla, 'K', tauschVon, tauschBis)) unt.m_nOptBereich |= CUnt::kOptTauschBereich;
        if (LokalImBereich(unt.m_apFa, 'F', faVon, faBis)) unt.m_nOptBereich |= CUnt::kOptFachBereich;
    }
}

bool LokaleOptimierung(const CLokaleOptWerte& werte, int offen, const std::function<bool()>& lauf,
                       bool& teilVerplanung)
{
    COptimierung& opt = TheOptimierung();
    COptEinstellungen& einst = TheOptEinstellungen();
    // The settings the run takes and that are restored afterwards.
    const bool teilVorher = teilVerplanung;
    const std::string gewichteVorher = einst.m_strGewichte;
    const char strategieVorher = einst.m_cStrategie;
    const int plaeneVorher = einst.m_nPlaeneJeSerie;
    const int schritteVorher = einst.m_nSchritteJePlan;
    const int fixVorher = einst.m_nBedingtFixieren;

    opt.m_bTeilLauf = true;
    opt.m_nTeilZiel = werte.nStunden;
    teilVerplanung = werte.nStunden > 0 && werte.nStunden < offen;
    opt.m_nOptionen = static_cast<std::uint32_t>(opt.m_nOptionen &
                                                 ~(COptimierung::kOptTageVerschieben | COptimierung::kOptKlassenTausch));
    if (werte.bTageswuensche) opt.m_nOptionen |= COptimierung::kOptTageVerschieben;
    if (werte.bKlassenTausch) opt.m_nOptionen |= COptimierung::kOptKlassenTausch;
    einst.m_nSchritteJePlan = werte.nSchritte;
    einst.m_nPlaeneJeSerie = 1;
    einst.m_nBedingtFixieren = 1;
    einst.m_cStrategie = 'A';
    if (einst.m_strGewichte.empty()) einst.m_strGewichte.assign(1, '4');
    einst.m_strGewichte.back() = '4';
    MarkOptBereich(werte.pKlaVon, werte.pKlaBis, werte.pTauschVon, werte.pTauschBis, werte.pFaVon, werte.pFaBis, false);

    const bool gelaufen = lauf ? lauf() : false;

    teilVerplanung = teilVorher;
    einst.m_strGewichte = gewichteVorher;
    opt.m_nOptionen |= COptimierung::kOptTageVerschieben | COptimierung::kOptKlassenTausch;
    einst.m_nBedingtFixieren = fixVorher;
    opt.m_bTeilLauf = false;
    einst.m_nSchritteJePlan = schritteVorher;
    einst.m_cStrategie = strategieVorher;
    einst.m_nPlaeneJeSerie = plaeneVorher;
    MarkOptBereich(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true);
    return gelaufen;
}
