// The course optimisation's student evaluation: every choice of a student
// is given the entry of the lowest cost (wishes, group sizes, tags, the
// bands of the student's other courses), with the ideal combination of
// entries over the bands as a guide.

#include <algorithm>

#include "courses/kursopt.h"
#include "model/band_kursband.h"
#include "model/kurs.h"
#include "model/kursplanung.h"

namespace {

constexpr int kUnmoeglich = 20000;
constexpr int kSuchSchritteMax = 200000;


}  // namespace

bool CKursOptimierung::Abgebrochen() const { return m_Planung.m_OptLauf.m_bAbbruch.load(); }

std::vector<const CKursBand*> CKursOptimierung::OffeneBaender(int kurs, bool nullErlaubt) const
{
    const CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(kurs)];
    std::vector<const CKursBand*> baender;
    const auto& slots = k.m_pKurs->m_apBandSlots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const CKursBand* b = slots[i];
        if (b == nullptr) {
            if (i == 0 && nullErlaubt && k.m_nOffen > 0) baender.push_back(nullptr);
            continue;
        }
        if (!b->IsGeloescht() && !KursOptIstFertig(*b)) baender.push_back(b);
    }
    if (slots.empty() && nullErlaubt && k.m_nOffen > 0) baender.push_back(nullptr);
    return baender;
}

const CKursBand* CKursOptimierung::ErstesOffenesBand(int kurs) const
{
    for (const CKursBand* b : m_aKurse[static_cast<std::size_t>(kurs)].m_pKurs->m_apBandSlots) {
        if (b != nullptr && !b->IsGeloescht() && !KursOptIstFertig(*b)) return b;
    }
    return nullptr;
}

int CKursOptimierung::PaarKosten(int c, int d)
{
    const int wert = m_pMatrix->Get(c, d);
    const int m = wert + 1;
    if (m > 16000) return kUnmoeglich;
    if (m >= 50) return 0;
    const CKursOptKurs& kc = m_aKurse[static_cast<std::size_t>(c)];
    const CKursOptKurs& kd = m_aKurse[static_cast<std::size_t>(d)];
    if (kd.m_bVersucht) return 0;
    const std::vector<const CKursBand*> qs = OffeneBaender(c, true);
    const std::vector<const CKursBand*> rs = OffeneBaender(d, true);
    int summe = 0;
    for (const CKursBand* q : qs) {
        int bester = 0;
        for (const CKursBand* r : rs) {
            int w = 0;
            const bool gleich = q != nullptr && q == r;
            if (gleich) {
                w = m;
                m_bKollisionGesehen = true;
            } else {
                const int faktor = (q != nullptr && r != nullptr) ? 5 : 3;
                w = m * faktor * (m_bEndphase ? 2 : 4);
            }
            if (w >= 65) continue;
            if (kc.m_nZugeordnet < kc.m_nMinimum) w += w / 2;
            if (kc.m_nZugeordnet == 0) w *= 2;
            if (w >= 65 || w == 0) continue;
            int v = 300 / w;
            if (wert == 0) v *= 2;
            const int stundenQ = q != nullptr ? q->GetStunden() : kc.m_nOffen;
            const int stundenR = r != nullptr ? r->GetStunden() : kd.m_nOffen;
            if (stundenQ == stundenR) v += v / 2;
            if ((kd.m_nFlags & CKursOptKurs::kMitAlternativen) == 0 && gleich) v *= 2;
            bester = std::max(bester, v);
        }
        summe += bester;
    }
    return summe >= 16001 ? kUnmoeglich : summe;
}

int CKursOptimierung::EintragKosten(CKursOptStudent& student, CKursOptWahl& wahl, int eintrag)
{
    const CKursOptEintrag& e = wahl.m_aEintraege[static_cast<std::size_t>(eintrag)];
    const int c = e.m_nKurs;
    const CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(c)];
    const int n = k.m_nZugeordnet + 1;
    int kosten = (e.m_nPrioritaet - 1) * m_wWunsch;
    if (m_nGroessteZuordnung >= k.m_nBedarf) {
        const int d = std::clamp(k.m_nBedarf - k.m_nMinimum + 5, 5, 50);
        int x = n - k.m_nBedarf;
        x = x > 0 ? std::min(x, d) * std::min(x, d) : -(std::min(-x, d) * std::min(-x, d));
        int term = (4 * x / (d * d)) * m_wGleich;
        if (n <= k.m_nMinimum) term -= (k.m_nMinimum - n + 1) * m_wMin;
        kosten += term;
    }
    if (n <= k.m_nMinimum) kosten -= ((k.m_nMinimum - n + 1) * m_wMin) / 5;
    if (n > k.m_nMaximum) kosten += (n - k.m_nMaximum) * m_wMax;
    if (m_Fortschritt.m_nOffeneKursStunden > 0) {
        if (eintrag == wahl.m_nIdeal) kosten += wahl.m_nVorherEintrag < 0 ? m_nIdealBonus * 6 : m_nIdealBonus;
        const CKursBand* erstes = ErstesOffenesBand(c);
        if (erstes != nullptr &&
            std::find(m_apStudentBaender.begin(), m_apStudentBaender.end(), erstes) != m_apStudentBaender.end()) {
            kosten += m_nBandStrafe;
        }
    }
    const char marke = student.m_cMarke;
    if (m_wMarke != 0 && marke > '0') {
        const int gleiche = k.m_aMarken[static_cast<std::size_t>(marke) & 0x7F];
        if (marke > '9') {
            kosten += m_wMarke * gleiche / 10;
        } else {
            kosten -= (m_wMarke * (3 * gleiche - (n - 1))) / 20;
        }
    }
    if (!student.m_bBewertet && wahl.m_nVorherEintrag < 0 && (k.m_nFlags & CKursOptKurs::kImFestenBand) != 0) {
        kosten += c == wahl.m_nVorherKurs ? -500 : 500;
    }
    if (m_nFertigeBewertungen > 1 && kosten >= m_nSumme && eintrag != wahl.m_nVorherEintrag) return kUnmoeglich;
    for (const CKursOptWahl& andere : student.m_aWahlen) {
        if (&andere == &wahl || andere.m_nKurs < 0 || andere.m_nKurs == c) continue;
        kosten += PaarKosten(c, andere.m_nKurs);
        if (kosten >= kUnmoeglich) return kUnmoeglich;
    }
    ++m_nFertigeBewertungen;
    return kosten;
}

void CKursOptimierung::Zuordnen(CKursOptStudent& student, CKursOptWahl& wahl, int eintrag)
{
    const int c = wahl.m_aEintraege[static_cast<std::size_t>(eintrag)].m_nKurs;
    wahl.m_nKurs = c;
    wahl.m_nEintrag = eintrag;
    CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(c)];
    ++k.m_nZugeordnet;
    if (student.m_cMarke > 0) ++k.m_aMarken[static_cast<std::size_t>(student.m_cMarke) & 0x7F];
    for (const CKursOptWahl& andere : student.m_aWahlen) {
        if (andere.m_nKurs >= 0) m_pMatrix->Add(c, andere.m_nKurs, 1);
    }
}

void CKursOptimierung::Loesen(CKursOptStudent& student, CKursOptWahl& wahl)
{
    const int c = wahl.m_nKurs;
    if (c < 0) return;
    for (const CKursOptWahl& andere : student.m_aWahlen) {
        if (andere.m_nKurs >= 0) m_pMatrix->Add(c, andere.m_nKurs, -1);
    }
    CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(c)];
    --k.m_nZugeordnet;
    if (student.m_cMarke > 0) --k.m_aMarken[static_cast<std::size_t>(student.m_cMarke) & 0x7F];
    wahl.m_nKurs = -1;
    wahl.m_nEintrag = -1;
}

void CKursOptimierung::StarteWahl(CKursOptStudent& student, CKursOptWahl& wahl)
{
    Loesen(student, wahl);
    m_nGroessteZuordnung = 0;
    for (const CKursOptEintrag& e : wahl.m_aEintraege) {
        m_nGroessteZuordnung = std::max(m_nGroessteZuordnung, m_aKurse[static_cast<std::size_t>(e.m_nKurs)].m_nZugeordnet);
    }
    m_nFertigeBewertungen = 0;
    m_nSumme = kUnmoeglich;
}

int CKursOptimierung::Durchlaeufe(CKursOptStudent& student)
{
    int gesamt = 0;
    for (const int pass : {1, 2, 999}) {
        gesamt = 0;
        for (const int anzahl : {2, 3, 4, 5}) {
            for (CKursOptWahl& wahl : student.m_aWahlen) {
                const int n = wahl.Anzahl();
                if (anzahl < 5 ? n != anzahl : n < 5) continue;
                if (pass != 999 && wahl.m_nKurs >= 0) continue;
                StarteWahl(student, wahl);
                int gewaehlt = -1;
                // Only a same-band pair in the kept entry's cost counts; what
                // the earlier choices saw stays seen.
                const bool gesehen = m_bKollisionGesehen;
                bool kollision = false;
                for (int i = 0; i < n; ++i) {
                    m_bKollisionGesehen = false;
                    const int kosten = std::min(EintragKosten(student, wahl, i), kUnmoeglich);
                    if (kosten < m_nSumme) {
                        m_nSumme = kosten;
                        gewaehlt = i;
                        kollision = m_bKollisionGesehen;
                    }
                }
                m_bKollisionGesehen = gesehen || kollision;
                const int kosten = gewaehlt >= 0 ? m_nSumme : kUnmoeglich;
                if (gewaehlt < 0) gewaehlt = wahl.m_nVorherEintrag;
                gesamt += kosten;
                if (gewaehlt < 0 || (pass != 999 && m_nFertigeBewertungen > pass)) continue;
                if (gewaehlt != wahl.m_nVorherEintrag) {
                    const int kurs = wahl.m_aEintraege[static_cast<std::size_t>(gewaehlt)].m_nKurs;
                    if (!student.m_bBewertet && kurs != wahl.m_nVorherKurs) continue;
                    ++m_nGeaendert;
                }
                Zuordnen(student, wahl, gewaehlt);
            }
        }
    }
    return gesamt;
}

void CKursOptimierung::BewerteStudent(CKursOptStudent& student)
{
    const bool offen = m_Fortschritt.m_nOffeneKursStunden > 0;
    if (offen) {
        for (CKursOptWahl& w : student.m_aWahlen) w.m_nIdeal = -1;
        SucheIdeal(student);
    }
    m_apStudentBaender.clear();
    for (const CKursOptWahl& w : student.m_aWahlen) {
        if (w.m_nKurs < 0) continue;
        for (const CKursBand* b : m_aKurse[static_cast<std::size_t>(w.m_nKurs)].m_pKurs->m_apBandSlots) {
            if (b != nullptr && !b->IsGeloescht() && !KursOptIstFertig(*b)) m_apStudentBaender.push_back(b);
        }
    }
    m_nIdealBonus = 0;
    m_nBandStrafe = 20;
    m_bKollisionGesehen = false;
    int gesamt = Durchlaeufe(student);
    m_nIdealBonus = -15;
    m_nBandStrafe = 0;
    // The student counts as evaluated, and the courses held become the
    // previous ones, before the improvement tries (step 3).
    auto alsVorher = [&student] {
        for (CKursOptWahl& w : student.m_aWahlen) {
            if (w.m_nKurs < 0) continue;
            w.m_nVorherKurs = w.m_nKurs;
            w.m_nVorherEintrag = w.m_nEintrag;
        }
    };
    student.m_bBewertet = true;
    alsVorher();
    // Improvement tries: the ideal combination taken whole while the
    // student's courses still collide in a band.
    CKursOptLaufwerte& lauf = m_Planung.m_OptLauf;
    const int zaehler = lauf.m_nSuchZaehler;
    for (int versuch = 0; versuch < 5 && m_bKollisionGesehen && student.m_bIdeal; ++versuch) {
        ++m_nVerbesserungsVersuche;
        for (CKursOptWahl& w : student.m_aWahlen) {
            if (w.m_nIdeal < 0 || w.m_nKurs == w.m_aEintraege[static_cast<std::size_t>(w.m_nIdeal)].m_nKurs) continue;
            Loesen(student, w);
            Zuordnen(student, w, w.m_nIdeal);
        }
        m_bKollisionGesehen = false;
        const int neu = Durchlaeufe(student);
        if (neu <= gesamt) {
            gesamt = neu;
            alsVorher();
        } else {
            for (CKursOptWahl& w : student.m_aWahlen) {
                if (w.m_nKurs == w.m_nVorherKurs) continue;
                Loesen(student, w);
                for (int i = 0; i < w.Anzahl(); ++i) {
                    if (w.m_aEintraege[static_cast<std::size_t>(i)].m_nKurs == w.m_nVorherKurs) {
                        Zuordnen(student, w, i);
                        break;
                    }
                }
            }
        }
        lauf.m_nSuchZaehler = (lauf.m_nSuchZaehler + 20) % 100;
        SucheIdeal(student);
    }
    lauf.m_nSuchZaehler = zaehler;
}

void CKursOptimierung::BewerteAlle()
{
    m_nGeaendert = 0;
    for (auto& s : m_apStudenten) {
        if (Abgebrochen()) return;
        BewerteStudent(*s);
    }
}

bool CKursOptimierung::SucheIdeal(CKursOptStudent& student, int kurs, const CKursBand* band, bool* gewaehlt)
{
    if (gewaehlt != nullptr) *gewaehlt = false;
    auto baenderVon = [&](int k) {
        std::vector<const CKursBand*> b;
        for (const CKursBand* x : m_aKurse[static_cast<std::size_t>(k)].m_pKurs->m_apBandSlots) {
            if (x != nullptr && !x->IsGeloescht()) b.push_back(x);
        }
        if (k == kurs && band != nullptr && std::find(b.begin(), b.end(), band) == b.end()) b.push_back(band);
        return b;
    };
    auto nenntKurs = [&](const CKursOptWahl& w) {
        return kurs >= 0 && std::any_of(w.m_aEintraege.begin(), w.m_aEintraege.end(),
                                        [&](const CKursOptEintrag& e) { return e.m_nKurs == kurs; });
    };
    // The choices taken: with a band in question those connected to it.
    for (CKursOptWahl& w : student.m_aWahlen) w.m_bVerbunden = kurs < 0;
    if (kurs >= 0) {
        std::vector<const CKursBand*> gesammelt;
        if (band != nullptr) gesammelt.push_back(band);
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (CKursOptWahl& w : student.m_aWahlen) {
                if (w.m_bVerbunden) continue;
                bool verbunden = nenntKurs(w);
                for (const CKursOptEintrag& e : w.m_aEintraege) {
                    for (const CKursBand* b : baenderVon(e.m_nKurs)) {
                        if (std::find(gesammelt.begin(), gesammelt.end(), b) != gesammelt.end()) verbunden = true;
                    }
                }
                if (!verbunden) continue;
                w.m_bVerbunden = true;
                weiter = true;
                for (const CKursOptEintrag& e : w.m_aEintraege) {
                    for (const CKursBand* b : baenderVon(e.m_nKurs)) {
                        if (std::find(gesammelt.begin(), gesammelt.end(), b) == gesammelt.end()) gesammelt.push_back(b);
                    }
                }
            }
        }
    }
    struct Liste {
        CKursOptWahl* wahl;
        std::vector<int> eintraege;
        std::vector<std::vector<const CKursBand*>> baender;
    };
    std::vector<Liste> listen;
    CKursOptLaufwerte& lauf = m_Planung.m_OptLauf;
    lauf.m_nSuchZaehler = (lauf.m_nSuchZaehler + 1) % 100;
    for (CKursOptWahl& w : student.m_aWahlen) {
        if (!w.m_bVerbunden) continue;
        const bool mitKurs = nenntKurs(w);
        Liste l{&w, {}, {}};
        bool ohneBand = false;
        for (int i = 0; i < w.Anzahl(); ++i) {
            l.eintraege.push_back(i);
            l.baender.push_back(baenderVon(w.m_aEintraege[static_cast<std::size_t>(i)].m_nKurs));
            if (l.baender.back().empty()) ohneBand = true;
        }
        if (ohneBand && !mitKurs) continue;
        const std::size_t laenge = l.eintraege.size();
        if (laenge >= 2 && !mitKurs) {
            const auto dreh = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(lauf.m_nSuchZaehler) % laenge);
            std::rotate(l.eintraege.begin(), l.eintraege.begin() + dreh, l.eintraege.end());
            std::rotate(l.baender.begin(), l.baender.begin() + dreh, l.baender.end());
        }
        if (mitKurs) {
            listen.insert(listen.begin(), std::move(l));
        } else {
            listen.push_back(std::move(l));
        }
    }
    // Backtracking: each choice takes the next entry whose bands are not
    // taken by the entries picked before it.
    std::vector<int> wahl(listen.size(), -1);
    std::vector<const CKursBand*> belegt;
    std::vector<std::size_t> belegtVorher(listen.size(), 0);
    std::size_t pos = 0;
    int schritte = 0;
    bool erfolg = true;
    while (pos < listen.size()) {
        if (++schritte > kSuchSchritteMax) {
            erfolg = false;
            break;
        }
        const Liste& l = listen[pos];
        belegt.resize(belegtVorher[pos]);
        int naechster = wahl[pos] + 1;
        for (; naechster < static_cast<int>(l.eintraege.size()); ++naechster) {
            const auto& bs = l.baender[static_cast<std::size_t>(naechster)];
            const bool frei = std::none_of(bs.begin(), bs.end(), [&](const CKursBand* b) {
                return std::find(belegt.begin(), belegt.end(), b) != belegt.end();
            });
            if (frei) break;
        }
        if (naechster >= static_cast<int>(l.eintraege.size())) {
            wahl[pos] = -1;
            if (pos == 0) {
                erfolg = false;
                break;
            }
            --pos;
            continue;
        }
        wahl[pos] = naechster;
        const auto& bs = l.baender[static_cast<std::size_t>(naechster)];
        belegt.insert(belegt.end(), bs.begin(), bs.end());
        ++pos;
        if (pos < listen.size()) belegtVorher[pos] = belegt.size();
    }
    if (!erfolg) {
        student.m_bIdeal = false;
        return band != nullptr && (band->m_nFlags1 & CUntFolg::kFixiert) != 0;
    }
    for (std::size_t i = 0; i < listen.size(); ++i) {
        const int eintrag = listen[i].eintraege[static_cast<std::size_t>(wahl[i])];
        listen[i].wahl->m_nIdeal = eintrag;
        if (gewaehlt != nullptr && kurs >= 0 && listen[i].wahl->m_aEintraege[static_cast<std::size_t>(eintrag)].m_nKurs == kurs) {
            *gewaehlt = true;
        }
    }
    student.m_bIdeal = true;
    return true;
}
