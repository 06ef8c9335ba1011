// The lessons of the curriculum: every class gets the periods of its grade,
// the coupled subjects one lesson for the two classes of a grade, and each
// lesson line a teacher of its subject with the fewest periods so far.

#include <algorithm>
#include <numeric>
#include <string_view>

#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "schulgenerator/schulgenerator.h"
#include "schulgenerator/stundentafel.h"

namespace {

CFa* FindeFach(const std::vector<CFa*>& faecher, std::string_view kurz)
{
    const auto it = std::find_if(faecher.begin(), faecher.end(), [kurz](const CFa* fa) { return fa->m_strName == kurz; });
    return it == faecher.end() ? nullptr : *it;
}

// One lesson to build, and the teachers chosen for its lines.
struct Auftrag {
    CFa* fa = nullptr;
    CFa* zweitesFach = nullptr;  // the subject of the second line beside the first
    int klasse = 0;
    int stunden = 0;
    bool gekoppelt = false;  // with the next class in a second line
    bool doppel = false;
    // A course of the upper school: its grade (0 or 1), band (-1: a sports
    // course) and place in the band.
    int jahrgang = -1;
    int band = -1;
    int kurs = 0;
    CLe* le = nullptr;
    CLe* zweiter = nullptr;
};

}  // namespace

CLe* CSchulGenerator::WaehleFachLehrer(const CFa* fa, const std::vector<const CLe*>& ausser, bool oberstufe) const
{
    int beste = -1;
    for (std::size_t i = 0; i < m_apLe.size(); ++i) {
        const std::vector<const CFa*>& faecher = m_aLehrerFaecher[i];
        if (std::find(ausser.begin(), ausser.end(), m_apLe[i]) != ausser.end()) continue;
        if (std::find(faecher.begin(), faecher.end(), fa) == faecher.end()) continue;
        if (IstOberstufenLehrer(i) != oberstufe) continue;
        if (beste < 0 || m_aLehrerStunden[i] < m_aLehrerStunden[static_cast<std::size_t>(beste)]) {
            beste = static_cast<int>(i);
        }
    }
    return beste < 0 ? nullptr : m_apLe[static_cast<std::size_t>(beste)];
}

bool CSchulGenerator::IstOberstufenLehrer(std::size_t lehrer) const
{
    return HatOberstufe() && lehrer >= static_cast<std::size_t>(stundentafel::kOberstufenLehrer);
}

bool CSchulGenerator::Ausgleichen(CLe*& le, const CFa* fa, const std::vector<const CLe*>& ausser, int stunden)
{
    const auto von = static_cast<std::size_t>(std::find(m_apLe.begin(), m_apLe.end(), le) - m_apLe.begin());
    if (von >= m_apLe.size()) return false;
    CLe* nach = WaehleFachLehrer(fa, ausser, IstOberstufenLehrer(von));
    if (nach == nullptr || nach == le) return false;
    const auto ziel = static_cast<std::size_t>(std::find(m_apLe.begin(), m_apLe.end(), nach) - m_apLe.begin());
    if (m_aLehrerStunden[ziel] + stunden >= m_aLehrerStunden[von]) return false;
    m_aLehrerStunden[von] -= stunden;
    m_aLehrerStunden[ziel] += stunden;
    le = nach;
    return true;
}

void CSchulGenerator::BaueStundentafel()
{
    using stundentafel::Art;
    if (m_apKla.empty() || m_apLe.empty()) return;
    m_aLehrerFaecher.assign(m_apLe.size(), {});
    for (std::size_t i = 0; i < m_apLe.size(); ++i) {
        for (const std::string_view kurz : stundentafel::Faecher(static_cast<int>(i))) {
            if (const CFa* fa = FindeFach(m_apFa, kurz)) m_aLehrerFaecher[i].push_back(fa);
        }
    }

    // Grade by grade, subject by subject, class by class.
    std::vector<Auftrag> auftraege;
    const auto klassen = static_cast<int>(m_apKla.size());
    for (int jahrgang = 0; jahrgang < stundentafel::kJahrgaenge; ++jahrgang) {
        for (const stundentafel::Zeile& zeile : stundentafel::Zeilen()) {
            CFa* fa = FindeFach(m_apFa, zeile.fach);
            const int stunden = zeile.stunden[static_cast<std::size_t>(jahrgang)];
            if (fa == nullptr || stunden == 0) continue;
            for (int zug = 0; zug < m_nParallel; ++zug) {
                const int k = jahrgang * m_nParallel + zug;
                if (k >= klassen) break;
                if ((zeile.art == Art::NurA && zug != 0) || (zeile.art == Art::NurB && zug != 1)) continue;
                const bool paar = zeile.art == Art::MitEthik || zeile.art == Art::Getrennt;
                const bool partner = zug % 2 == 0 && zug + 1 < m_nParallel && k + 1 < klassen;
                // The second class of a pair is in the first one's lesson.
                if (paar && !partner && zug % 2 == 1) continue;
                Auftrag auftrag{.fa = fa, .klasse = k, .stunden = stunden, .gekoppelt = paar && partner,
                                .doppel = zeile.doppel && stunden >= 2};
                if (auftrag.gekoppelt && zeile.art == Art::MitEthik) auftrag.zweitesFach = FindeFach(m_apFa, stundentafel::kEthik);
                auftraege.push_back(auftrag);
            }
        }
    }

    // The courses of the upper school, band by band, then the sports courses.
    for (std::size_t j = 0; j < m_apOberKla.size(); ++j) {
        const auto klasse = static_cast<int>(std::find(m_apKla.begin(), m_apKla.end(), m_apOberKla[j]) - m_apKla.begin());
        const auto jahrgang = static_cast<int>(j);
        const auto baender = stundentafel::KursBaender();
        for (std::size_t b = 0; b < baender.size(); ++b) {
            for (std::size_t k = 0; k < baender[b].faecher.size(); ++k) {
                CFa* fa = FindeFach(m_apFa, baender[b].faecher[k]);
                if (fa == nullptr) continue;
                auftraege.push_back({.fa = fa, .klasse = klasse, .stunden = baender[b].stunden, .jahrgang = jahrgang,
                                     .band = static_cast<int>(b), .kurs = static_cast<int>(k)});
            }
        }
        if (CFa* sport = FindeFach(m_apFa, stundentafel::kSport)) {
            for (int k = 0; k < stundentafel::kSportKurse; ++k) {
                auftraege.push_back({.fa = sport, .klasse = klasse, .stunden = stundentafel::kSportStunden,
                                     .jahrgang = jahrgang, .kurs = k});
            }
        }
    }

    // The teachers: subjects with the fewest teachers first, so that a
    // teacher of several subjects still has room for the rarer one.
    // (Those of the upper school and those of the grades below it apart.)
    const auto lehrerZahl = [this](const Auftrag& auftrag) {
        std::ptrdiff_t anzahl = 0;
        for (std::size_t i = 0; i < m_aLehrerFaecher.size(); ++i) {
            const std::vector<const CFa*>& faecher = m_aLehrerFaecher[i];
            if (IstOberstufenLehrer(i) == (auftrag.jahrgang >= 0) &&
                std::find(faecher.begin(), faecher.end(), auftrag.fa) != faecher.end()) {
                ++anzahl;
            }
        }
        return anzahl;
    };
    std::vector<std::size_t> reihe(auftraege.size());
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    std::stable_sort(reihe.begin(), reihe.end(), [&](std::size_t a, std::size_t b) {
        const auto la = lehrerZahl(auftraege[a]);
        const auto lb = lehrerZahl(auftraege[b]);
        return la != lb ? la < lb : auftraege[a].stunden > auftraege[b].stunden;
    });
    // A line's teacher must not be the other line's, nor the teacher of
    // another course of the band.
    const auto andere = [&auftraege](const Auftrag& auftrag, const CLe* le) {
        std::vector<const CLe*> lehrer;
        if (le != nullptr) lehrer.push_back(le);
        if (auftrag.band < 0) return lehrer;
        for (const Auftrag& kurs : auftraege) {
            if (&kurs != &auftrag && kurs.le != nullptr && kurs.jahrgang == auftrag.jahrgang && kurs.band == auftrag.band) {
                lehrer.push_back(kurs.le);
            }
        }
        return lehrer;
    };
    for (const std::size_t i : reihe) {
        Auftrag& auftrag = auftraege[i];
        const bool oberstufe = auftrag.jahrgang >= 0;
        auftrag.le = WaehleFachLehrer(auftrag.fa, andere(auftrag, nullptr), oberstufe);
        if (auftrag.le == nullptr) auftrag.le = WaehleLehrer(nullptr);
        AddLehrerStunden(auftrag.le, auftrag.stunden);
        if (!auftrag.gekoppelt) continue;
        auftrag.zweiter = WaehleFachLehrer(auftrag.zweitesFach != nullptr ? auftrag.zweitesFach : auftrag.fa, {auftrag.le}, oberstufe);
        if (auftrag.zweiter == nullptr) auftrag.zweiter = WaehleLehrer(auftrag.le);
        AddLehrerStunden(auftrag.zweiter, auftrag.stunden);
    }
    // Then lines go from a teacher to one of the subject with fewer periods
    // as long as that evens the two out.
    for (bool bewegt = true; bewegt;) {
        bewegt = false;
        for (Auftrag& auftrag : auftraege) {
            bewegt = Ausgleichen(auftrag.le, auftrag.fa, andere(auftrag, auftrag.zweiter), auftrag.stunden) || bewegt;
            if (auftrag.gekoppelt) {
                bewegt = Ausgleichen(auftrag.zweiter, auftrag.zweitesFach != nullptr ? auftrag.zweitesFach : auftrag.fa,
                                     {auftrag.le}, auftrag.stunden) ||
                         bewegt;
            }
        }
    }
    std::fill(m_aLehrerStunden.begin(), m_aLehrerStunden.end(), 0);

    std::vector<CUnt*> unterrichte;
    for (const Auftrag& auftrag : auftraege) {
        CUnt& unt = NeuerUnterricht(auftrag.fa, m_apKla[static_cast<std::size_t>(auftrag.klasse)], auftrag.le,
                                    auftrag.stunden);
        if (auftrag.gekoppelt) {
            Koppeln(unt, m_apKla[static_cast<std::size_t>(auftrag.klasse + 1)], auftrag.zweiter, auftrag.zweitesFach);
        }
        if (auftrag.doppel) {
            // One double period allowed, not demanded: the placement passes
            // rate a double period by its first slot only and would set its
            // second period onto a slot the class already holds.
            unt.m_nDoppelMax = 1;
            unt.m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerDoppelMax);
        }
        if (auftrag.jahrgang >= 0) {
            KursAnlegen(unt, auftrag.jahrgang, auftrag.band, auftrag.kurs);
            Abschliessen(unt);
            continue;
        }
        Abschliessen(unt);
        unterrichte.push_back(&unt);
    }
    // Each teacher's weekly target is what the curriculum gives.
    for (std::size_t i = 0; i < m_apLe.size(); ++i) {
        CLe& le = *m_apLe[i];
        le.m_nWochenSoll = 1000 * m_aLehrerStunden[i];
        le.m_nWochenSollMax = le.m_nWochenSoll + 2000;
        le.m_nLeFlagsB &= static_cast<std::uint8_t>(~CLe::kWochenSollLeer);
    }

    const int platziert = m_Groesse.platzierteUnterrichte;
    if (platziert <= 0) return;
    const int jeder = std::max(1, static_cast<int>(unterrichte.size()) / platziert);
    for (std::size_t i = 0; i < unterrichte.size(); ++i) {
        if (static_cast<int>(i) % jeder == 0 && static_cast<int>(i) / jeder < platziert) Platziere(*unterrichte[i]);
    }
}
