#include "planning/tauschvorschlag.h"

#include <algorithm>
#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/zahltext.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/spaltenbewertung.h"
#include "optimiser/suchmatrix.h"
#include "optimiser/tauschspeicher.h"
#include "planning/handbewertung.h"
#include "planning/pdlgbewertung.h"

namespace {

constexpr int kVorschlagGrenze = 1000;       // the highest penalty a moved lesson may have at its target
constexpr int kVorschlagMinGewinn = -2000;   // the lowest gain of a proposal
constexpr int kVorschlagTeilGrenze = -10000;  // the lowest partial sum of a ring of three
constexpr int kVorschlagDeckel = 20000;

std::string VorschlagSlotText(int stunde)
{
    const CZrStunde* zr = TheZeitraster().GetStunde(stunde);
    return zr != nullptr ? zr->m_strName : std::to_string(stunde);
}

// The ring positions of a proposal: one ring of up to six, or two of three.
std::vector<std::vector<int>> VorschlagRinge(const CTauschVorschlag& v)
{
    std::vector<std::vector<int>> ringe;
    const auto ring = [&](std::size_t von, std::size_t bis) {
        std::vector<int> r;
        for (std::size_t i = von; i <= bis && v.aRing[i] != 0; ++i) r.push_back(v.aRing[i]);
        if (!r.empty()) ringe.push_back(std::move(r));
    };
    if ((v.nFlags & CTauschVorschlag::kDoppelRing) != 0) {
        ring(0, 2);
        ring(3, 5);
    } else {
        ring(0, 5);
    }
    return ringe;
}

}  // namespace

int TauschSuchModus(int ringArt)
{
    switch (ringArt) {
    case kTauschZweier: return 2;
    case kTauschDreier: return 3;
    default: return 0;
    }
}

std::vector<CTauschVorschlag> SucheTauschVorschlaege(const CBewMatrix& m, int start, int modus)
{
    std::vector<CTauschVorschlag> gefunden;
    const int n = m.Stunden();
    if (start < 1 || start > n) return gefunden;
    const auto w = [&m](int x, int y) { return m.Wert(x, y); };
    const auto raum = [&m](int x, int y) { return (m.At(x, y).m_nFlags & CSuchMatrix::kRaumNoetig) != 0; };
    const int g = std::min(w(start, start), kVorschlagDeckel);
    const auto nimm = [&](std::array<int, 6> ring, int gewinn, bool mitRaum) {
        CTauschVorschlag v;
        v.aRing = ring;
        v.nGewinn = gewinn;
        if (mitRaum) v.nFlags |= CTauschVorschlag::kSuchFlag;
        gefunden.push_back(v);
    };
    if (modus == 0 || modus == 2) {
        for (int y = 1; y <= n; ++y) {
            if (y == start || w(start, y) > kVorschlagGrenze || w(y, start) > kVorschlagGrenze) continue;
            const int gewinn = g - w(start, y) + w(y, y) - w(y, start);
            if (gewinn >= kVorschlagMinGewinn) nimm({start, y}, gewinn, raum(start, y) || raum(y, start));
        }
    }
    if (modus == 0 || modus == 3) {
        for (int y = 1; y <= n; ++y) {
            if (y == start || w(start, y) > kVorschlagGrenze) continue;
            const int teil = g - w(start, y) + w(y, y);
            if (teil < kVorschlagTeilGrenze) continue;
            for (int z = 1; z <= n; ++z) {
                if (z == start || z == y || w(y, z) > kVorschlagGrenze || w(z, start) > kVorschlagGrenze) continue;
                const int gewinn = teil - w(y, z) + w(z, z) - w(z, start);
                if (gewinn >= kVorschlagMinGewinn) {
                    nimm({start, y, z}, gewinn, raum(start, y) || raum(y, z) || raum(z, start));
                }
            }
        }
    }
    std::stable_sort(gefunden.begin(), gefunden.end(), [](const CTauschVorschlag& a, const CTauschVorschlag& b) {
        const bool fa = (a.nFlags & CTauschVorschlag::kSuchFlag) != 0;
        const bool fb = (b.nFlags & CTauschVorschlag::kSuchFlag) != 0;
        if (fa != fb) return !fa;
        return a.nGewinn > b.nGewinn;
    });
    if (gefunden.size() > static_cast<std::size_t>(CTauschVorschlaege::kMaxVorschlaege)) {
        gefunden.resize(CTauschVorschlaege::kMaxVorschlaege);
    }
    return gefunden;
}

std::array<std::array<std::string, 8>, 2> CTauschVorschlaege::Kopf()
{
    const std::string unt = LinguaText(6024, 2);
    const std::string von = LinguaText(6054, 1);
    const std::string nach = LinguaText(6054, 3);
    const std::string zeit = LinguaText(6058, 7);
    const std::string gew = LinguaText(8104, 4);
    const std::string gewinn = LinguaText(16122, 2);
    return {{{"", "", unt, von, von, nach, nach, gewinn}, {"", "", unt, zeit, gew, zeit, gew, gewinn}}};
}

CTauschVorschlaege::CTauschVorschlaege(CPDlgBewertung& auswertung) : m_Auswertung(auswertung) {}

CTauschVorschlaege::~CTauschVorschlaege() = default;

void CTauschVorschlaege::SetUnt(CUnt* unt, int start)
{
    m_pUnt = unt;
    m_nStart = start;
    m_pKlasse = unt != nullptr && !unt->m_apKla.empty() ? unt->m_apKla.front() : nullptr;
    CSpaltenBewertung& spalten = Spalten();
    spalten = CSpaltenBewertung();
    if (unt != nullptr) spalten.CopyGroup(*unt);
}

CSpaltenBewertung& CTauschVorschlaege::Spalten() const { return m_Auswertung.Kontext().Teil<CSpaltenBewertung>(); }

int CTauschVorschlaege::M(int x, int y) const
{
    if (x < 0 || y < 0 || x > m_nN || y > m_nN) return 0;
    return m_aMatrix[static_cast<std::size_t>(x) * static_cast<std::size_t>(m_nN + 1) + static_cast<std::size_t>(y)];
}

void CTauschVorschlaege::SetVorschlaege(std::vector<CTauschVorschlag> vorschlaege, const CBewMatrix& m)
{
    m_pAusgewaehlt = nullptr;
    m_aVorschlaege = std::move(vorschlaege);
    m_nN = m.Stunden();
    m_aMatrix.assign(static_cast<std::size_t>(m_nN + 1) * static_cast<std::size_t>(m_nN + 1), 0);
    for (int x = 0; x <= m_nN; ++x) {
        for (int y = 0; y <= m_nN; ++y) {
            m_aMatrix[static_cast<std::size_t>(x) * static_cast<std::size_t>(m_nN + 1) + static_cast<std::size_t>(y)] =
                m.Wert(x, y);
        }
    }
}

void CTauschVorschlaege::Berechne(int ringArt)
{
    if (m_pUnt == nullptr) return;
    COptimierung& opt = TheOptimierung();
    if ((opt.m_nRecalc & 0x01) != 0 && m_fnRecalc) m_fnRecalc();
    m_nRingArt = ringArt;
    CSpaltenBewertung& spalten = Spalten();
    std::vector<CTauschVorschlag> vorschlaege;
    {
        const CHandBewertung hand(m_Auswertung.Kontext(), m_bDoppel ? 'D' : 'M', m_nStart);
        spalten.RateGroup(*m_pUnt);
        vorschlaege = SucheTauschVorschlaege(spalten.Matrix(), m_nStart, TauschSuchModus(ringArt));
    }
    SetVorschlaege(std::move(vorschlaege), spalten.Matrix());
}

void CTauschVorschlaege::Fuellen()
{
    m_aZeilen.clear();
    m_nAuswahlZeile = 0;
    int nummer = 1;
    for (CTauschVorschlag& v : m_aVorschlaege) {
        if (v.aRing[0] == 0) break;
        v.nErsteZeile = GetZeilenAnzahl();
        int summe = 0;
        for (const std::vector<int>& ring : VorschlagRinge(v)) {
            char buchstabe = 'A';
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const int von = ring[i];
                const int nach = ring[(i + 1) % ring.size()];
                CTauschVorschlagZeile zeile;
                zeile.aText[0] = std::to_string(nummer);
                zeile.aText[1] = std::string(1, buchstabe++);
                const CUnt* dort = m_pKlasse != nullptr ? m_pKlasse->m_aSlots.GetUnt(von) : nullptr;
                zeile.aText[2] = dort != nullptr ? std::to_string(dort->m_nNummer) : std::string();
                zeile.aText[3] = VorschlagSlotText(von);
                zeile.aText[4] = NumberWithGroups(M(von, von));
                zeile.aText[5] = VorschlagSlotText(nach);
                zeile.aText[6] = NumberWithGroups(M(von, nach));
                const int gewinn = M(von, von) - M(von, nach);
                zeile.aText[7] = NumberWithGroups(gewinn);
                summe += gewinn;
                m_aZeilen.push_back(std::move(zeile));
            }
        }
        CTauschVorschlagZeile total;
        total.bSumme = true;
        total.aText[0] = std::to_string(nummer);
        total.aText[7] = NumberWithGroups(summe);
        total.nGewinnFarbe = summe >= 0 ? kFarbeGruen : kFarbeHellrot;
        m_aZeilen.push_back(std::move(total));
        v.nLetzteZeile = GetZeilenAnzahl() - 1;
        ++nummer;
    }
}

bool CTauschVorschlaege::Auswahl(int zeile)
{
    if (zeile == m_nAuswahlZeile || zeile <= 1) return false;
    m_nAuswahlZeile = zeile;
    const auto it = std::find_if(m_aVorschlaege.begin(), m_aVorschlaege.end(), [zeile](const CTauschVorschlag& v) {
        return v.aRing[0] != 0 && v.nErsteZeile <= zeile && zeile <= v.nLetzteZeile;
    });
    if (it == m_aVorschlaege.end() || &*it == m_pAusgewaehlt) return false;
    m_pAusgewaehlt = &*it;
    MarkenSetzen();
    Hinweis(kHintMarken);
    return true;
}

void CTauschVorschlaege::MarkenSetzen()
{
    m_Vorschau.Leeren();
    if (m_pAusgewaehlt == nullptr) return;
    std::vector<CKla*> klassen = Spalten().Gruppe();
    if (klassen.empty() && m_pKlasse != nullptr) klassen.push_back(m_pKlasse);
    const bool doppel = (m_pAusgewaehlt->nFlags & CTauschVorschlag::kDoppelRing) != 0;
    const std::vector<std::vector<int>> ringe = VorschlagRinge(*m_pAusgewaehlt);
    for (std::size_t r = 0; r < ringe.size(); ++r) {
        const std::vector<int>& ring = ringe[r];
        CStpVerschiebungen& liste = m_Vorschau.Liste(doppel ? r : 0);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            CStpVerschiebung zug;
            zug.nVon = ring[i];
            zug.nNach = ring[(i + 1) % ring.size()];
            const auto dazu = [&zug](const CElement* e) {
                if (e != nullptr && std::find(zug.apElemente.begin(), zug.apElemente.end(), e) == zug.apElemente.end()) {
                    zug.apElemente.push_back(e);
                }
            };
            for (const CKla* kla : klassen) dazu(kla);
            for (const CKla* kla : klassen) {
                const CUnt* dort = kla->m_aSlots.GetUnt(zug.nVon);
                if (dort == nullptr) continue;
                for (const CKla* k : dort->m_apKla) dazu(k);
                for (const CLe* le : dort->m_apLe) dazu(le);
            }
            liste.push_back(std::move(zug));
        }
    }
    m_Vorschau.Zeigen();
}

bool CTauschVorschlaege::Tauschen()
{
    if (m_pAusgewaehlt == nullptr || m_pUnt == nullptr) return false;
    const CTauschVorschlag v = *m_pAusgewaehlt;
    CSuchKandidat kandidat;
    kandidat.m_pUnt = m_pUnt;
    kandidat.m_nGewinn = v.nGewinn;
    for (std::size_t i = 0; i < v.aRing.size(); ++i) kandidat.m_aStunden[i] = static_cast<std::int16_t>(v.aRing[i]);
    if ((v.nFlags & CTauschVorschlag::kDoppelRing) != 0) kandidat.m_nFlags |= CSuchKandidat::kDoppelGerade;
    CTauschSpeicher speicher;
    CTauschKette kette;
    // The ring was computed for the lesson at its start slot; when the
    // timetable changed since, it may no longer be carried out.
    if (m_pUnt->GetStd(v.aRing[0]) == nullptr || !speicher.BuildChain(Spalten(), *m_pUnt, kandidat, kette)) {
        ShowMeldung(kMeldungNichtTauschbar);
        return false;
    }
    COptimierung& opt = TheOptimierung();
    const bool manuell = opt.m_bManuell;
    COptimierung::SetPlanung(COptimierung::kPlanungTauschen);
    opt.m_bManuell = true;
    speicher.Apply(opt, std::move(kette));
    TheDaten().RecalcStpLists(0);
    COptimierung::SetPlanung(0);
    opt.m_bManuell = manuell;
    m_nStart = v.aRing[1];
    Hinweis(kHintPlanung);
    m_pAusgewaehlt = nullptr;
    Berechne(m_nRingArt);
    Fuellen();
    return true;
}

void CTauschVorschlaege::Schliessen()
{
    m_Vorschau.Leeren();
    m_pAusgewaehlt = nullptr;
    Hinweis(kHintMarkenLoeschen);
}
