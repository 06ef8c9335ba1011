// The cluster optimisation's search: the preparation of the clusters taken
// part, the students' combinations and the bands, the backtracking over the
// combinations, and the score of a placement.

#include <algorithm>
#include <cmath>
#include <set>

#include "courses/kurscluster.h"
#include "model/fa.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"

namespace {

bool KursClusterAusgesetzt(const CUnt* unt) { return unt == nullptr || (unt->m_nZustand2 & CUnt::kZ2Inaktiv) != 0; }

// The ticked cluster a choice names through its first entry: the cluster
// of its lesson, else the first ticked one of its subject's stem.
int KursClusterDerWahl(const CWal& wal, const CKursClusterDaten& daten,
                       const std::vector<const CKursCluster*>& gewaehlt)
{
    if (wal.m_aEintraege.empty()) return -1;
    const CWalEintrag& erster = wal.m_aEintraege.front();
    if (const auto it = daten.m_UntCluster.find(erster.m_pKurs); it != daten.m_UntCluster.end()) {
        const auto pos = std::find(gewaehlt.begin(), gewaehlt.end(), it->second);
        if (pos != gewaehlt.end()) return static_cast<int>(pos - gewaehlt.begin());
    }
    if (erster.m_pFa == nullptr) return -1;
    const std::string stamm = KursClusterStamm(erster.m_pFa->m_strName);
    for (std::size_t i = 0; i < gewaehlt.size(); ++i) {
        if (gewaehlt[i]->m_strStamm == stamm) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int CClusterSuche::Vorbereiten(const CKursClusterDaten& daten)
{
    m_aSatz.clear();
    m_aKombi.clear();
    m_aBand.clear();
    std::vector<const CKursCluster*> gewaehlt;
    for (const auto& c : daten.m_apCluster) {
        if (c->m_bGewaehlt) gewaehlt.push_back(c.get());
    }
    // The students' sets of ticked clusters.
    std::vector<int> studenten(gewaehlt.size(), 0);
    std::vector<std::vector<int>> mengen;
    for (const CStudent* student : daten.m_apStudenten) {
        std::vector<int> menge;
        for (const auto& wal : student->m_apWahlen) {
            if (wal == nullptr) continue;
            const bool alleAusgesetzt = std::all_of(wal->m_aEintraege.begin(), wal->m_aEintraege.end(),
                                                    [](const CWalEintrag& e) { return KursClusterAusgesetzt(e.m_pKurs); });
            if (alleAusgesetzt) continue;
            const int c = KursClusterDerWahl(*wal, daten, gewaehlt);
            if (c < 0) continue;
            if (std::find(menge.begin(), menge.end(), c) != menge.end()) return kDoppelt;
            menge.push_back(c);
        }
        if (menge.empty()) continue;
        for (int c : menge) ++studenten[static_cast<std::size_t>(c)];
        std::sort(menge.begin(), menge.end());
        mengen.push_back(std::move(menge));
    }
    m_nStudenten = static_cast<int>(mengen.size());
    m_nGroessteWahl = 0;
    for (const auto& m : mengen) m_nGroessteWahl = std::max(m_nGroessteWahl, static_cast<int>(m.size()));

    // The records of the clusters with students, in the order of their key.
    std::vector<int> satzVon(gewaehlt.size(), -1);
    for (std::size_t i = 0; i < gewaehlt.size(); ++i) {
        if (studenten[i] == 0) continue;
        CSatz satz;
        satz.m_pCluster = gewaehlt[i];
        satz.m_nStudenten = studenten[i];
        satz.m_nKurse = static_cast<int>(gewaehlt[i]->m_apKurse.size());
        satz.m_nAnteil = (satz.m_nStudenten + satz.m_nKurse / 2) / std::max(1, satz.m_nKurse) * 100;
        satz.m_bAlle = satz.m_nStudenten == m_nStudenten;
        satz.m_nSortierung = (m_nStudenten + 1) * satz.m_nKurse - satz.m_nStudenten;
        m_aSatz.push_back(satz);
    }
    if (m_aSatz.empty()) return kKeineLoesung;
    std::stable_sort(m_aSatz.begin(), m_aSatz.end(),
                     [](const CSatz& a, const CSatz& b) { return a.m_nSortierung < b.m_nSortierung; });
    for (std::size_t s = 0; s < m_aSatz.size(); ++s) {
        const auto it = std::find(gewaehlt.begin(), gewaehlt.end(), m_aSatz[s].m_pCluster);
        satzVon[static_cast<std::size_t>(it - gewaehlt.begin())] = static_cast<int>(s);
    }

    int baender = m_nGroessteWahl + 1;
    m_nKurse = 0;
    for (const CSatz& s : m_aSatz) {
        if (s.m_bAlle) ++baender;
        m_nKurse += s.m_nKurse;
    }
    for (const CSatz& s : m_aSatz) {
        if (s.m_nKurse > baender) return kZuVieleKurse;
    }
    if (baender > kMaxBaender) return kZuVieleBaender;
    if (baender >= m_nKurse) return kZuWenigKurse;

    // The combinations: one per distinct set, heavier ones first.
    const int a = m_nGroessteWahl;
    const int c = (a + 1) * (a + 1);
    std::set<std::vector<int>> gesehen;
    for (const auto& menge : mengen) {
        std::vector<int> saetze;
        for (int cl : menge) saetze.push_back(satzVon[static_cast<std::size_t>(cl)]);
        std::sort(saetze.begin(), saetze.end());
        const bool neu = gesehen.insert(saetze).second;
        if (!neu) {
            for (CKombi& k : m_aKombi) {
                auto sortiert = k.m_aSaetze;
                std::sort(sortiert.begin(), sortiert.end());
                if (sortiert == saetze) ++k.m_nStudenten;
            }
            continue;
        }
        CKombi kombi;
        kombi.m_nStudenten = 1;
        std::stable_partition(saetze.begin(), saetze.end(),
                              [this](int s) { return m_aSatz[static_cast<std::size_t>(s)].m_nKurse == 1; });
        kombi.m_aSaetze = saetze;
        int summe = 0;
        int t = 0;
        for (int s : saetze) {
            const CSatz& satz = m_aSatz[static_cast<std::size_t>(s)];
            if (satz.m_bAlle) continue;
            summe += satz.m_nStudenten;
            t += satz.m_nKurse == 1 ? c : satz.m_nKurse == 2 ? a + 1 : 1;
        }
        kombi.m_nGewicht = (summe - a) * c / (a * m_nStudenten) + c * t;
        // Behind the last one with a larger weight.
        auto pos = m_aKombi.begin();
        for (auto it = m_aKombi.begin(); it != m_aKombi.end(); ++it) {
            if (it->m_nGewicht > kombi.m_nGewicht) pos = std::next(it);
        }
        m_aKombi.insert(pos, std::move(kombi));
    }

    // The bands, the links of single-course clusters chosen together and
    // the limits.
    for (const CKombi& k : m_aKombi) {
        for (int x : k.m_aSaetze) {
            CSatz& sx = m_aSatz[static_cast<std::size_t>(x)];
            if (sx.m_nKurse != 1) continue;
            for (int y : k.m_aSaetze) {
                if (y == x || m_aSatz[static_cast<std::size_t>(y)].m_nKurse != 1) continue;
                if (std::find(sx.m_aVerknuepft.begin(), sx.m_aVerknuepft.end(), y) == sx.m_aVerknuepft.end()) {
                    sx.m_aVerknuepft.push_back(y);
                }
            }
        }
    }
    const int q = (m_nKurse - 1) / baender;
    m_nMaxKurse = q + 1;
    m_nMaxVolle = m_nKurse - baender * q;
    m_aBand.assign(static_cast<std::size_t>(baender), CBandSatz{});
    for (CBandSatz& b : m_aBand) {
        b.m_nRest1 = 100 * m_nStudenten / (q + 1);
        b.m_nRest2 = 100 * m_nStudenten / q;
    }
    m_nPlatziert = 0;
    m_nVolle = 0;
    return 0;
}

int CClusterSuche::Suchen(const CKursClusterDaten& daten)
{
    m_aBeste.clear();
    m_aBesteForm.clear();
    m_aLetzte.clear();
    m_bHalt = false;
    if (const int code = Vorbereiten(daten); code != 0) return code;
    Kombination(0);
    return m_aBeste.empty() ? kKeineLoesung : 0;
}

bool CClusterSuche::Halt()
{
    if (!m_bHalt && m_Weiter && !m_Weiter()) m_bHalt = true;
    return m_bHalt;
}

bool CClusterSuche::Haelt(int band, int satz) const
{
    const auto& s = m_aBand[static_cast<std::size_t>(band)].m_aSaetze;
    return std::find(s.begin(), s.end(), satz) != s.end();
}

bool CClusterSuche::InMenge(int band, int satz) const
{
    const auto& m = m_aBand[static_cast<std::size_t>(band)].m_aMenge;
    return std::find(m.begin(), m.end(), satz) != m.end();
}

bool CClusterSuche::HatPlatz(int band) const
{
    const int kurse = m_aBand[static_cast<std::size_t>(band)].m_nKurse;
    if (kurse >= m_nMaxKurse) return false;
    return !(kurse == m_nMaxKurse - 1 && m_nVolle >= m_nMaxVolle);
}

void CClusterSuche::Platzieren(int band, int satz)
{
    CBandSatz& b = m_aBand[static_cast<std::size_t>(band)];
    CSatz& s = m_aSatz[static_cast<std::size_t>(satz)];
    b.m_aSaetze.push_back(satz);
    b.m_aMenge.push_back(satz);
    b.m_aMenge.insert(b.m_aMenge.end(), s.m_aVerknuepft.begin(), s.m_aVerknuepft.end());
    if (++b.m_nKurse == m_nMaxKurse) ++m_nVolle;
    b.m_nRest1 -= s.m_nAnteil;
    b.m_nRest2 -= s.m_nAnteil;
    ++s.m_nPlatziert;
    ++m_nPlatziert;
}

void CClusterSuche::Entfernen(int band, int satz)
{
    CBandSatz& b = m_aBand[static_cast<std::size_t>(band)];
    CSatz& s = m_aSatz[static_cast<std::size_t>(satz)];
    b.m_aSaetze.erase(std::find(b.m_aSaetze.begin(), b.m_aSaetze.end(), satz));
    auto weg = [&b](int x) { b.m_aMenge.erase(std::find(b.m_aMenge.begin(), b.m_aMenge.end(), x)); };
    weg(satz);
    for (int x : s.m_aVerknuepft) weg(x);
    if (b.m_nKurse-- == m_nMaxKurse) --m_nVolle;
    b.m_nRest1 += s.m_nAnteil;
    b.m_nRest2 += s.m_nAnteil;
    --s.m_nPlatziert;
    --m_nPlatziert;
}

void CClusterSuche::Kombination(std::size_t k)
{
    if (Halt()) return;
    if (k == m_aKombi.size()) {
        Rest();
        return;
    }
    std::vector<bool> vorher;
    for (CBandSatz& b : m_aBand) {
        vorher.push_back(b.m_bBenutzt);
        b.m_bBenutzt = false;
    }
    Cluster(k, 0);
    for (std::size_t b = 0; b < m_aBand.size(); ++b) m_aBand[b].m_bBenutzt = vorher[b];
}

void CClusterSuche::Cluster(std::size_t k, std::size_t i)
{
    if (Halt()) return;
    const CKombi& kombi = m_aKombi[k];
    if (i == kombi.m_aSaetze.size()) {
        Kombination(k + 1);
        return;
    }
    const int satz = kombi.m_aSaetze[i];
    const int baender = static_cast<int>(m_aBand.size());
    // A band that holds a course of the cluster already.
    for (int b = 0; b < baender; ++b) {
        CBandSatz& band = m_aBand[static_cast<std::size_t>(b)];
        if (band.m_bBenutzt || !Haelt(b, satz)) continue;
        band.m_bBenutzt = true;
        Cluster(k, i + 1);
        band.m_bBenutzt = false;
        if (Halt()) return;
    }
    const CSatz& s = m_aSatz[static_cast<std::size_t>(satz)];
    if (s.m_nPlatziert >= s.m_nKurse) return;
    // One more course of it into a free band, nearest remaining share first;
    // in the first combination the bands are still interchangeable.
    std::vector<std::pair<int, int>> kandidaten;  // distance, band
    for (int b = 0; b < baender; ++b) {
        const CBandSatz& band = m_aBand[static_cast<std::size_t>(b)];
        if (band.m_bBenutzt || InMenge(b, satz) || !HatPlatz(b)) continue;
        if (k == 0 && band.m_nKurse != 0) continue;
        const int abstand = std::min(std::abs(s.m_nAnteil - band.m_nRest1), std::abs(s.m_nAnteil - band.m_nRest2));
        kandidaten.emplace_back(abstand, b);
        if (k == 0) break;
    }
    std::stable_sort(kandidaten.begin(), kandidaten.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [abstand, b] : kandidaten) {
        Platzieren(b, satz);
        m_aBand[static_cast<std::size_t>(b)].m_bBenutzt = true;
        Cluster(k, i + 1);
        m_aBand[static_cast<std::size_t>(b)].m_bBenutzt = false;
        Entfernen(b, satz);
        if (Halt()) return;
    }
}

bool CClusterSuche::Rest()
{
    // The courses no combination needed go where there is room, each
    // cluster from its position counter on.
    std::vector<std::pair<int, int>> gesetzt;  // band, record
    bool komplett = true;
    const int baender = static_cast<int>(m_aBand.size());
    for (std::size_t si = 0; si < m_aSatz.size() && komplett; ++si) {
        const int satz = static_cast<int>(si);
        while (m_aSatz[si].m_nPlatziert < m_aSatz[si].m_nKurse) {
            int ziel = -1;
            for (int j = 0; j < baender; ++j) {
                const int b = (m_aSatz[si].m_nPosition + j) % baender;
                if (!InMenge(b, satz) && HatPlatz(b)) {
                    ziel = b;
                    break;
                }
            }
            if (ziel < 0) {
                komplett = false;
                break;
            }
            Platzieren(ziel, satz);
            m_aSatz[si].m_nPosition = (ziel + 1) % baender;
            gesetzt.emplace_back(ziel, satz);
        }
    }
    if (komplett) Fertig();
    for (auto it = gesetzt.rbegin(); it != gesetzt.rend(); ++it) Entfernen(it->first, it->second);
    return komplett;
}

std::vector<std::vector<int>> CClusterSuche::Form() const
{
    std::vector<std::vector<int>> form;
    for (const CBandSatz& b : m_aBand) {
        std::vector<int> s = b.m_aSaetze;
        std::sort(s.begin(), s.end());
        form.push_back(std::move(s));
    }
    std::sort(form.begin(), form.end());
    return form;
}

CKursClusterLoesung CClusterSuche::Loesung() const
{
    CKursClusterLoesung loesung;
    // The courses of a cluster are numbered in the order of the bands.
    std::vector<int> naechste(m_aSatz.size(), 1);
    for (const CBandSatz& b : m_aBand) {
        CKursClusterLoesungsBand band;
        for (int s : b.m_aSaetze) {
            band.m_aKurse.emplace_back(m_aSatz[static_cast<std::size_t>(s)].m_pCluster,
                                       naechste[static_cast<std::size_t>(s)]++);
        }
        loesung.m_aBaender.push_back(std::move(band));
    }
    return loesung;
}

void CClusterSuche::Fertig()
{
    std::vector<std::vector<int>> form = Form();
    if (std::find(m_aBesteForm.begin(), m_aBesteForm.end(), form) != m_aBesteForm.end()) return;
    CKursClusterLoesung loesung = Loesung();
    loesung.m_dWert = Bewerten(loesung);
    std::size_t pos = 0;
    while (pos < m_aBeste.size() && m_aBeste[pos].m_dWert <= loesung.m_dWert) ++pos;
    m_aBeste.insert(m_aBeste.begin() + static_cast<std::ptrdiff_t>(pos), loesung);
    m_aBesteForm.insert(m_aBesteForm.begin() + static_cast<std::ptrdiff_t>(pos), std::move(form));
    if (m_aBeste.size() > kMaxBeste) {
        m_aBeste.pop_back();
        m_aBesteForm.pop_back();
    }
    m_aLetzte.push_back(loesung);
    if (m_aLetzte.size() > kMaxLetzte) m_aLetzte.erase(m_aLetzte.begin());
    if (m_Neu) m_Neu(loesung);
}

double CClusterSuche::Bewerten(const CKursClusterLoesung& loesung) const
{
    const double studenten = m_nStudenten;
    const double d = static_cast<double>(std::max<std::size_t>(1, m_aBand.size()));
    double summe = 0;
    double cluster = 0;
    for (const CKursClusterLoesungsBand& band : loesung.m_aBaender) {
        // The clusters of the band (a cluster counts once).
        std::vector<const CSatz*> saetze;
        for (const auto& [c, nummer] : band.m_aKurse) {
            const auto it = std::find_if(m_aSatz.begin(), m_aSatz.end(), [c](const CSatz& s) { return s.m_pCluster == c; });
            if (it != m_aSatz.end() && std::find(saetze.begin(), saetze.end(), &*it) == saetze.end()) saetze.push_back(&*it);
        }
        const double k = static_cast<double>(saetze.size());
        if (k == 0) continue;
        double v = studenten - studenten / d;
        double b = 0;
        for (const CSatz* s : saetze) {
            v -= static_cast<double>(s->m_nStudenten) / s->m_nKurse;
            if (s->m_nKurse > 1) b += 1;
        }
        const double j = b + 1;
        v = std::sqrt(j / k) * (b / j) * (v / j);
        summe += v * v * k;
        cluster += k;
    }
    return cluster > 0 ? std::sqrt(summe / cluster) : 0;
}
