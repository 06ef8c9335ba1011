#include "optimiser/lehrerzuordnung.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "optimiser/bewertung.h"

namespace {

// Costs of the pricing.
constexpr int kZuordPlatzhalterKosten = 1000;
constexpr int kZuordGutGrenze = 20;       // a current teacher at or below keeps the line
constexpr int kZuordSpielraum = 10;       // candidates at most this much dearer are priced further
constexpr int kZuordWertGrenze = 2000;    // placement values above count as bad
constexpr int kZuordWunschKosten = 20;
constexpr int kZuordTauschKosten = 4;     // a teacher other than the one entered
constexpr int kZuordMinSchwelle = 4;
constexpr int kZuordTausendstel = 1000;   // workload in thousandths of an hour

CLe* ZuordLehrer(const CUnt& unt, int zeile)
{
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= unt.m_aKoppZeilen.size()) return nullptr;
    return dynamic_cast<CLe*>(unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)].GetElement(unt, 'L'));
}

// The teacher entered for the line before the assignment changed it.
CLe* ZuordEingetragen(const CUnt& unt, int zeile)
{
    const CKoppZeile& kz = unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    return kz.m_pVorLe != nullptr ? kz.m_pVorLe : ZuordLehrer(unt, zeile);
}

// The wanted teacher of the line: the entered one unless it is a placeholder.
CLe* ZuordGewuenscht(const CUnt& unt, int zeile)
{
    CLe* le = ZuordEingetragen(unt, zeile);
    return IsLePlatzhalter(le) ? nullptr : le;
}

CKla* ZuordErsteKlasse(const CUnt& unt, int zeile)
{
    std::vector<CKla*> klassen;
    unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)].GetKlassen(unt, klassen);
    return klassen.empty() ? nullptr : klassen.front();
}

bool ZuordLehrtIn(const CUnt& unt, const CLe* le)
{
    return std::find(unt.m_apLe.begin(), unt.m_apLe.end(), le) != unt.m_apLe.end();
}

int ZuordZeileVon(const CUnt& unt, const CLe* le)
{
    for (std::size_t z = 0; z < unt.m_aKoppZeilen.size(); ++z) {
        if (ZuordLehrer(unt, static_cast<int>(z)) == le) return static_cast<int>(z);
    }
    return -1;
}

bool ZuordUnverplant(const CUnt& unt)
{
    return std::none_of(unt.m_aStd.begin(), unt.m_aStd.end(), [](const CUntStd& s) { return s.IstPlatziert(); });
}

bool ZuordZaehlt(const CUnt& unt) { return (unt.m_nFlags & CUnt::kIgnoriert) == 0; }

// The best score of the current lesson over the week after the evaluation
// rated it: how well it can still be placed.
int ZuordPlatzierungsWert(CUnt& unt)
{
    IBewertung* bewertung = GetBewertung();
    if (bewertung == nullptr) return 0;
    bewertung->SetUnt(unt, 1);
    int best = 20000;
    const int n = TheZeitraster().GetStunden();
    for (int i = 1; i <= n; ++i) best = std::min(best, bewertung->Wert(i));
    return best;
}

std::vector<CLe*> ZuordMenge(std::vector<CLe*> lehrer)
{
    std::sort(lehrer.begin(), lehrer.end());
    lehrer.erase(std::unique(lehrer.begin(), lehrer.end()), lehrer.end());
    return lehrer;
}

// The co-teaching hours of the teacher with exactly the set (option 1),
// with a smaller set (2) and with a larger set (4); `ohne` is not counted.
int ZuordTeamStunden(const CLe& le, const std::vector<CLe*>& menge, int option, const CUnt* ohne)
{
    int summe = 0;
    for (const CUnt* v : le.m_apUnterrichte) {
        if (v == nullptr || v == ohne || !ZuordZaehlt(*v) || v->m_apLe.size() < 2) continue;
        const std::vector<CLe*> andere = ZuordMenge(v->m_apLe);
        const bool gleich = andere == menge;
        const bool teil = !gleich && std::includes(menge.begin(), menge.end(), andere.begin(), andere.end());
        const bool ober = !gleich && std::includes(andere.begin(), andere.end(), menge.begin(), menge.end());
        if (((option & 1) != 0 && gleich) || ((option & 2) != 0 && teil) || ((option & 4) != 0 && ober)) {
            summe += v->m_nStunden;
        }
    }
    return summe;
}

int ZuordStundenMitKlasse(const CLe& le, const CKla* kla)
{
    int summe = 0;
    for (const CUnt* v : le.m_apUnterrichte) {
        if (v == nullptr || !ZuordZaehlt(*v)) continue;
        if (std::find(v->m_apKla.begin(), v->m_apKla.end(), kla) != v->m_apKla.end()) summe += v->m_nStunden;
    }
    return summe;
}

int ZuordAnteil(const CUnt* unt) { return unt != nullptr ? unt->m_nStunden * kZuordTausendstel : 0; }

bool ZuordUnterMinimum(const CLe& le, int last)
{
    return (le.m_nLeFlagsB & CLe::kWochenSollLeer) == 0 && last < le.m_nWochenSoll;
}

}  // namespace

bool CLehrerZuordnung::KategorieVertraeglich(char a, char b)
{
    const bool ziffer = std::isdigit(static_cast<unsigned char>(a)) != 0 ||
                        std::isdigit(static_cast<unsigned char>(b)) != 0;
    if (ziffer) return a == b;
    const bool buchstaben = std::isalpha(static_cast<unsigned char>(a)) != 0;
    return !(buchstaben && a == b);
}

int CLehrerZuordnung::WorkloadCost(const CLe& le, int last, int delta)
{
    const int w = last + delta;
    int r = 0;
    if ((le.m_nLeFlagsB & CLe::kWochenSollLeer) == 0 && w < le.m_nWochenSoll) {
        r = (le.m_nWochenSoll - w) * 40 / 1000;
    }
    if ((le.m_nLeFlagsB & CLe::kWochenSollMaxLeer) == 0 && w > le.m_nWochenSollMax) {
        int o = w - le.m_nWochenSollMax;
        o *= o >= 10000 ? 10 : o >= 5000 ? 6 : o >= 2000 ? 5 : o >= 1000 ? 4 : 3;
        r += o * 40 / 1000;
    }
    return r;
}

int CLehrerZuordnung::CapacityCost(int a, int b)
{
    int c = a < 0 ? 400 : a > 0 ? 200 / (2 * a + 1) : 200;
    c += b < 0 ? 100 : b > 0 ? 200 / (8 * b + 4) : 50;
    return c;
}

bool CLehrerZuordnung::Offen(const CUnt& unt, int zeile) const { return m_Offen.count({&unt, zeile}) != 0; }

const std::vector<CLe*>* CLehrerZuordnung::Kandidaten(const CUnt& unt, int zeile) const
{
    const auto it = m_Listen.find({&unt, zeile});
    return it != m_Listen.end() ? &it->second : nullptr;
}

bool CLehrerZuordnung::Scan()
{
    m_bPlatzhalterZeilen = false;
    m_bOptUnterrichte = false;
    m_bGeaendert = false;
    m_Offen.clear();
    m_Ersetzbar.clear();
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt* unt = eintrag.get();
        if (unt == nullptr) continue;
        if ((unt->m_nFlags & CUnt::kLeErsetzbar) != 0) {
            m_bOptUnterrichte = true;
            m_Ersetzbar.insert(unt);
        }
        for (std::size_t z = 0; z < unt->m_aKoppZeilen.size(); ++z) {
            const CKoppZeile& kz = unt->m_aKoppZeilen[z];
            if (kz.m_nLeIndex == 0) continue;
            const int zeile = static_cast<int>(z);
            CLe* le = ZuordLehrer(*unt, zeile);
            const bool markiert = (kz.m_nFlags & CKoppZeile::kFlagF) != 0;
            if (IsLePlatzhalter(le) || markiert) {
                m_Offen.insert({unt, zeile});
                m_Ersetzbar.insert(unt);
                m_bPlatzhalterZeilen = true;
            }
            if (kz.m_pVorLe != nullptr && kz.m_pVorLe != le) m_bGeaendert = true;
            if (markiert && le != nullptr && !IsLePlatzhalter(le)) m_bGeaendert = true;
        }
    }
    return m_bOptUnterrichte;
}

void CLehrerZuordnung::ClearLists()
{
    m_Listen.clear();
    m_Last.clear();
}

void CLehrerZuordnung::Prepare(const CSchalter& schalter)
{
    m_Schalter = schalter;
    Scan();
    m_bAus = schalter.m_bKeine || (!m_bPlatzhalterZeilen && !m_bOptUnterrichte);
    m_bErweitert = true;
    ClearLists();
    m_nSkala = 100;
    if (m_bAus) return;
    const CElListe* liste = TheDaten().GetListe('L');
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt* unt = eintrag.get();
        if (unt == nullptr || !ZuordZaehlt(*unt)) continue;
        const bool ersetzbar = (unt->m_nFlags & CUnt::kLeErsetzbar) != 0;
        for (std::size_t z = 0; z < unt->m_aKoppZeilen.size(); ++z) {
            const CKoppZeile& kz = unt->m_aKoppZeilen[z];
            const int zeile = static_cast<int>(z);
            if (kz.m_nLeIndex == 0 || kz.m_nFaIndex == 0 || (kz.m_nFlags & CKoppZeile::kLeFix) != 0) continue;
            if (!Offen(*unt, zeile) && !ersetzbar) continue;
            std::vector<CLe*> kandidaten;
            CLe* gewuenscht = ZuordGewuenscht(*unt, zeile);
            if (gewuenscht != nullptr) kandidaten.push_back(gewuenscht);
            const CLe* aktuell = ZuordLehrer(*unt, zeile);
            if (liste == nullptr) continue;
            for (const auto& element : liste->Elemente()) {
                auto* le = dynamic_cast<CLe*>(element.get());
                if (le == nullptr || le == gewuenscht || IsLePlatzhalter(le) || ZuordLehrtIn(*unt, le)) continue;
                bool andererWunsch = false;
                for (std::size_t w = 0; w < unt->m_aKoppZeilen.size(); ++w) {
                    if (w != z && ZuordGewuenscht(*unt, static_cast<int>(w)) == le) andererWunsch = true;
                }
                if (andererWunsch || !le->IstLehrbefaehigt(*unt, zeile)) continue;
                if (aktuell != nullptr && !IsLePlatzhalter(aktuell) &&
                    !KategorieVertraeglich(le->m_cOptKennzeichen, aktuell->m_cOptKennzeichen)) {
                    continue;
                }
                kandidaten.push_back(le);
            }
            if (!kandidaten.empty()) m_Listen.emplace(CZeilenSchluessel{unt, zeile}, std::move(kandidaten));
        }
    }
    BuildTeams();
}

void CLehrerZuordnung::BuildTeams()
{
    m_Last.clear();
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        const auto* le = dynamic_cast<const CLe*>(element.get());
        if (le == nullptr) continue;
        int last = 0;
        for (const CUnt* v : le->m_apUnterrichte) {
            if (v != nullptr && ZuordZaehlt(*v)) last += ZuordAnteil(v);
        }
        m_Last[le] = last;
    }
}

int CLehrerZuordnung::OffeneLehrer(const CUnt& unt) const
{
    if (m_bAus) return 0;
    int offen = 0;
    for (std::size_t z = 0; z < unt.m_aKoppZeilen.size(); ++z) {
        if (Offen(unt, static_cast<int>(z)) && IsLePlatzhalter(ZuordLehrer(unt, static_cast<int>(z)))) ++offen;
    }
    return offen;
}

int CLehrerZuordnung::TeacherCost(const CWahl& wahl, CLe* le)
{
    if (IsLePlatzhalter(le)) return kZuordPlatzhalterKosten;
    CUnt& unt = *wahl.m_pUnt;
    CLe* aktuell = wahl.m_pLe;
    int v = 0;
    if (le == aktuell) {
        v = ZuordPlatzierungsWert(unt);
    } else {
        // Tried and put back: the line's remembered teacher and the order of
        // both teachers' lesson lists stay as they were.
        CKoppZeile& zeile = unt.m_aKoppZeilen[static_cast<std::size_t>(wahl.m_nZeile)];
        CLe* vorLe = zeile.m_pVorLe;
        const std::vector<CUnt*> listeNeu = le->m_apUnterrichte;
        std::vector<CUnt*> listeAlt;
        if (aktuell != nullptr) listeAlt = aktuell->m_apUnterrichte;
        unt.ReplaceLeInZeile(wahl.m_nZeile, aktuell, le);
        v = ZuordPlatzierungsWert(unt);
        unt.ReplaceLeInZeile(wahl.m_nZeile, le, aktuell);
        unt.m_aKoppZeilen[static_cast<std::size_t>(wahl.m_nZeile)].m_pVorLe = vorLe;
        le->m_apUnterrichte = listeNeu;
        if (aktuell != nullptr) aktuell->m_apUnterrichte = listeAlt;
    }
    int kosten = v <= kZuordWertGrenze ? v / 10 : le == aktuell ? 200 : kZuordPlatzhalterKosten;
    if (unt.m_apLe.size() <= 1) {
        const CKla* kla = ZuordErsteKlasse(unt, wahl.m_nZeile);
        if (kla != nullptr) kosten += 2 * (ZuordStundenMitKlasse(*le, kla) - (le == aktuell ? unt.m_nStunden : 0));
    } else {
        std::vector<CLe*> menge = unt.m_apLe;
        std::replace(menge.begin(), menge.end(), aktuell, le);
        menge = ZuordMenge(std::move(menge));
        const int b = 2 * ZuordTeamStunden(*le, menge, 1, &unt) + ZuordTeamStunden(*le, menge, 2 | 4, &unt);
        kosten += b >= 1 ? m_nSkala * 2400 / ((b + 6) * 100) : m_nSkala * 400 / 100;
    }
    const CKoppZeile& kz = unt.m_aKoppZeilen[static_cast<std::size_t>(wahl.m_nZeile)];
    if ((kz.m_nFlags & CKoppZeile::kFlagF) == 0) {
        const CLe* gewuenscht = ZuordGewuenscht(unt, wahl.m_nZeile);
        if (gewuenscht != nullptr && gewuenscht != le) kosten += kZuordWunschKosten;
        if (gewuenscht == nullptr && le == aktuell) kosten -= kZuordWunschKosten;
    }
    if (ZuordEingetragen(unt, wahl.m_nZeile) != le) kosten += kZuordTauschKosten;
    return kosten;
}

int CLehrerZuordnung::WorkloadDelta(const CLe* le, int delta) const
{
    if (le == nullptr || IsLePlatzhalter(le)) return 0;
    const auto it = m_Last.find(le);
    const int last = it != m_Last.end() ? it->second : 0;
    return WorkloadCost(*le, last, 0) - WorkloadCost(*le, last, delta);
}

int CLehrerZuordnung::CapacityDelta(const CLe* le, const CUnt* gewinnt, const CUnt* gibt)
{
    if (le == nullptr || IsLePlatzhalter(le)) return 0;
    const int b = (gewinnt != nullptr ? gewinnt->m_nStunden : 0) - (gibt != nullptr ? gibt->m_nStunden : 0);
    if (b == 0) return 0;
    const int c = le->m_Planung.m_nFreiKapazitaet;
    const int g = le->m_Planung.m_nFreiGut;
    return CapacityCost(c, g) - CapacityCost(c - b, g - b);
}

void CLehrerZuordnung::PriceMove(const CWahl& wahl, CLe* le, CUnt* partner, int partnerZeile, int gewinn)
{
    const CLe* aktuell = wahl.m_pLe;
    if (m_bErweitert) {
        const int wechsel = WorkloadDelta(aktuell, ZuordAnteil(partner) - ZuordAnteil(wahl.m_pUnt)) +
                            WorkloadDelta(le, ZuordAnteil(wahl.m_pUnt) - ZuordAnteil(partner));
        if (IsLePlatzhalter(aktuell) && wechsel < 0) return;
        gewinn += wechsel;
    }
    gewinn += CapacityDelta(aktuell, partner, wahl.m_pUnt) + CapacityDelta(le, wahl.m_pUnt, partner);
    if (m_Best.m_bGesetzt && gewinn <= m_Best.m_nGewinn) return;
    m_Best = {wahl, le, partner, partnerZeile, gewinn, true};
}

bool CLehrerZuordnung::PartnerPasst(const CUnt& unt, int zeile, const CUnt& partner, int partnerZeile) const
{
    if (m_Schalter.m_bGleichesFach && ZuordErsteKlasse(partner, partnerZeile) != ZuordErsteKlasse(unt, zeile)) {
        return false;
    }
    if (m_Schalter.m_bGleicheStunden && partner.m_nStunden != unt.m_nStunden) return false;
    if (!KategorieVertraeglich(unt.m_cKollision, partner.m_cKollision)) return false;
    if (m_Schalter.m_bGleicherJahrgang) {
        std::vector<CKla*> a = unt.m_apKla;
        std::vector<CKla*> b = partner.m_apKla;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b) return false;
    }
    return true;
}

void CLehrerZuordnung::PriceCandidate(const CWahl& wahl, CLe* le, int kostenAlt, int kostenNeu)
{
    const bool platzhalter = IsLePlatzhalter(wahl.m_pLe);
    const bool frei = !m_Schalter.m_bGleichesFach && !m_Schalter.m_bGleicheStunden && !m_Schalter.m_bGleicherJahrgang;
    if (platzhalter || (m_bErweitert && frei)) PriceMove(wahl, le, nullptr, -1, kostenAlt - kostenNeu);
    if (platzhalter) return;
    CUnt& unt = *wahl.m_pUnt;
    const std::vector<CUnt*> partner = le->m_apUnterrichte;
    for (CUnt* v : partner) {
        if (v == nullptr || v == &unt || !ZuordZaehlt(*v) || !ZuordUnverplant(*v)) continue;
        const int vz = ZuordZeileVon(*v, le);
        const std::vector<CLe*>* liste = vz >= 0 ? Kandidaten(*v, vz) : nullptr;
        if (liste == nullptr || std::find(liste->begin(), liste->end(), wahl.m_pLe) == liste->end()) continue;
        if (!PartnerPasst(unt, wahl.m_nZeile, *v, vz)) continue;
        const CWahl andere{v, vz, le};
        const int gewinnPartner = TeacherCost(andere, le) - TeacherCost(andere, wahl.m_pLe);
        PriceMove(wahl, le, v, vz, kostenAlt - kostenNeu + gewinnPartner);
    }
}

void CLehrerZuordnung::PriceLine(const CWahl& wahl)
{
    const int kostenAlt = TeacherCost(wahl, wahl.m_pLe);
    if (kostenAlt <= kZuordGutGrenze) return;
    const std::vector<CLe*>* liste = Kandidaten(*wahl.m_pUnt, wahl.m_nZeile);
    if (liste == nullptr) return;
    const auto last = [this](const CLe* le) {
        const auto it = m_Last.find(le);
        return it != m_Last.end() ? it->second : 0;
    };
    const bool aktuellUnter =
        m_bErweitert && wahl.m_pLe != nullptr && !IsLePlatzhalter(wahl.m_pLe) && ZuordUnterMinimum(*wahl.m_pLe, last(wahl.m_pLe));
    std::vector<std::pair<int, CLe*>> behalten;
    for (CLe* le : *liste) {
        if (IsLePlatzhalter(le) || ZuordLehrtIn(*wahl.m_pUnt, le)) continue;
        const int kosten = TeacherCost(wahl, le);
        const bool ueber = (le->m_nLeFlagsB & CLe::kWochenSollLeer) == 0 && last(le) > le->m_nWochenSoll;
        if (kosten <= kostenAlt + kZuordSpielraum || (aktuellUnter && ueber)) behalten.emplace_back(kosten, le);
    }
    std::stable_sort(behalten.begin(), behalten.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ZuordPlatzierungsWert(*wahl.m_pUnt);
    for (const auto& [kosten, le] : behalten) PriceCandidate(wahl, le, kostenAlt, kosten);
}

void CLehrerZuordnung::DoSwap(const CWahl& wahl)
{
    wahl.m_pUnt->ReplaceLeInZeile(wahl.m_nZeile, wahl.m_pLe, m_Best.m_pNeu);
    if (m_Best.m_pPartner != nullptr) {
        m_Best.m_pPartner->ReplaceLeInZeile(m_Best.m_nPartnerZeile, m_Best.m_pNeu, wahl.m_pLe);
    }
    BuildTeams();
}

int CLehrerZuordnung::ZuordnungOptimieren(CUnt& unt, int skala)
{
    if (m_bAus || m_Ersetzbar.count(&unt) == 0) return 0;
    if (unt.CountOffeneStd() < unt.m_nStunden || !ZuordUnverplant(unt)) return 0;
    m_nSkala = skala;
    std::vector<int> zeilen;
    for (std::size_t z = 0; z < unt.m_aKoppZeilen.size(); ++z) {
        const int zeile = static_cast<int>(z);
        CLe* le = ZuordLehrer(unt, zeile);
        if (le == nullptr || (IsLePlatzhalter(le) && !m_bErweitert)) continue;
        if (Kandidaten(unt, zeile) != nullptr) zeilen.push_back(zeile);
    }
    int ergebnis = 0;
    while (!zeilen.empty()) {
        m_Best = CZug{};
        for (const int zeile : zeilen) PriceLine({&unt, zeile, ZuordLehrer(unt, zeile)});
        if (!m_Best.m_bGesetzt) break;
        const bool platzhalter = IsLePlatzhalter(m_Best.m_Wahl.m_pLe);
        const int schwelle = platzhalter ? 0 : std::max(kZuordMinSchwelle, m_nSkala * 20 / 100);
        if (m_Best.m_nGewinn <= schwelle) break;
        DoSwap(m_Best.m_Wahl);
        ergebnis = 1;
        zeilen.erase(std::find(zeilen.begin(), zeilen.end(), m_Best.m_Wahl.m_nZeile));
    }
    if (GetBewertung() != nullptr) GetBewertung()->SetUnt(unt, 1);
    return ergebnis;
}
