// The course optimisation's band forming over the run: loading the model's
// bands, seeding and growing new bands, the band pass between the student
// steps, the finishing that gives every course its hours, and writing the
// bands into the model.

#include <algorithm>
#include <unordered_set>

#include "courses/kursopt.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untgruppe.h"
#include "model/wal.h"

namespace {

constexpr std::uint8_t kNichtBeteiligt = 0x08;  // a model band that took no part in the run


bool BandHatJahrgang(const CUntFolg& band, int jahrgang)
{
    if (band.m_apUnterrichte.empty()) return true;
    for (const CUnt* unt : band.m_apUnterrichte) {
        if (unt == nullptr) continue;
        for (const CKla* kla : unt->m_apKla) {
            if (kla != nullptr && kla->m_nJahrgang == jahrgang) return true;
        }
    }
    return false;
}

// The number following a leading "C" of the name; 0 when none.
int KursOptCNummer(const std::string& name)
{
    if (name.size() < 2 || name[0] != 'C') return 0;
    int zahl = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        zahl = zahl * 10 + (name[i] - '0');
        if (zahl > 100000) return 0;
    }
    return zahl;
}

}  // namespace

void CKursOptimierung::LadeBaender()
{
    m_bLaden = true;
    const int n = static_cast<int>(m_aKurse.size());
    // Courses of one lesson with several lines run together in a fixed band.
    for (int i = 0; i < n; ++i) {
        CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(i)];
        CUnt* unt = k.m_pKurs->m_pUnt;
        const bool mehrere = std::any_of(m_aKurse.begin(), m_aKurse.end(),
                                         [&](const CKursOptKurs& o) { return &o != &k && o.m_pKurs->m_pUnt == unt; });
        if (!mehrere) continue;
        CKursBand* band = FindBandMitUnt(m_aBaender, unt);
        if (band == nullptr) {
            band = &AddNeuesBand(m_aBaender, unt->m_nStunden);
            band->m_nFlags1 |= CUntFolg::kFixiert;
        }
        KursInBand(i, *band, false);
        k.m_nFlags |= CKursOptKurs::kImFestenBand;
        k.m_nOffen = std::max(0, k.m_nOffen - band->GetStunden());
    }
    for (const auto& modell : TheDaten().m_apUntFolgen) {
        if (modell == nullptr || modell->m_cArt != CUntFolg::kKursband || modell->IsGeloescht()) continue;
        if (m_Einst.m_bBaenderJeJahrgang && m_Einst.m_nJahrgang != 0 && !BandHatJahrgang(*modell, m_Einst.m_nJahrgang)) continue;
        bool beteiligt = false;
        for (const CUnt* unt : modell->m_apUnterrichte) {
            if (unt == nullptr) continue;
            for (const CFa* fa : unt->m_apFa) beteiligt = beteiligt || IndexOf(kursplanung::FindKurs(unt, fa)) >= 0;
        }
        if (!beteiligt) {
            modell->m_nFlags1 |= kNichtBeteiligt;
            continue;
        }
        modell->m_nFlags1 &= static_cast<std::uint8_t>(~kNichtBeteiligt);
        if (m_nArt != 0 && (modell->m_nFlags1 & CUntFolg::kFixiert) == 0) continue;
        CKursBand& band = AddBandKopie(m_aBaender, *modell);
        band.m_apUnterrichte.clear();
        for (CUnt* unt : modell->m_apUnterrichte) {
            if (unt == nullptr) continue;
            m_aRestUnt.insert(unt);
            for (CFa* fa : unt->m_apFa) {
                const int i = IndexOf(kursplanung::FindKurs(unt, fa));
                if (i < 0) {
                    Melde(KursOptText(40080, 5, {std::to_string(unt->m_nNummer), fa != nullptr ? fa->m_strName : ""}));
                    Melde(KursOptText(40080, 6, {band.m_strName}));
                    continue;
                }
                if ((unt->m_nZustand2 & CUnt::kZ2Inaktiv) == 0) m_aRestUnt.erase(unt);
                CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(i)];
                if (band.IndexOfKurs(k.m_pKurs) >= 0) continue;
                if (k.m_nOffen < band.GetStunden()) {
                    Melde(KursOptText(40081, 2, {k.m_pKurs->GetFachName(), band.m_strName}));
                    continue;
                }
                KursInBand(i, band, false);
                k.m_nFlags |= CKursOptKurs::kImFestenBand;
                k.m_nOffen -= band.GetStunden();
            }
        }
        if (!KursOptIstFest(band) && band.CountKurse() < 2) Aufloesen(band);
    }
    Aufraeumen();
    for (CKursOptKurs& k : m_aKurse) k.m_nOffen = k.m_nNochZuPlatzieren;
    // Choices go back to the course of a loaded band they held.
    for (auto& s : m_apStudenten) {
        for (CKursOptWahl& w : s->m_aWahlen) {
            if (w.m_nKurs >= 0 || w.m_nVorherKurs < 0) continue;
            if ((m_aKurse[static_cast<std::size_t>(w.m_nVorherKurs)].m_nFlags & CKursOptKurs::kImFestenBand) == 0) continue;
            for (int e = 0; e < w.Anzahl(); ++e) {
                if (w.m_aEintraege[static_cast<std::size_t>(e)].m_nKurs == w.m_nVorherKurs) {
                    Zuordnen(*s, w, e);
                    break;
                }
            }
        }
    }
    Nachzaehlen();
    // Fixed bands are finalised with their courses, filled up first when
    // the settings ask for it.
    for (std::size_t nr = 0; nr < m_aBaender.size(); ++nr) {
        CKursBand& b = *m_aBaender[nr];
        if (b.IsGeloescht() || !KursOptIstFest(b) || b.GetStunden() <= 0) continue;
        for (CKurs* k : b.m_apKurse) {
            if (k == nullptr) continue;
            CKursOptKurs& ko = m_aKurse[static_cast<std::size_t>(IndexOf(k))];
            if (ko.m_nNochZuPlatzieren > 0) ko.m_bKandidat = true;
            ko.m_nFlags |= CKursOptKurs::kImFestenBand;
        }
        if (m_Einst.m_bFesteErgaenzen) Ergaenzen(b);
        if (b.GetStunden() <= 99) Festschreiben(b);
    }
    for (CKursOptKurs& k : m_aKurse) k.m_bKandidat = false;
    if (m_nArt != 0) {
        for (std::size_t i = 0; i < m_aKurse.size(); ++i) {
            auto& slots = m_aKurse[i].m_pKurs->m_apBandSlots;
            if (!m_aKurse[i].m_bVersucht && !slots.empty() && slots.front() != nullptr && !KursOptIstFertig(*slots.front())) {
                slots.insert(slots.begin(), nullptr);
            }
        }
    }
    m_bLaden = false;
}

void CKursOptimierung::Ergaenzen(CKursBand& band)
{
    for (int mal = 0; mal < 2; ++mal) {
        std::vector<std::pair<int, int>> reihe;  // value, course
        for (int i = 0; i < static_cast<int>(m_aKurse.size()); ++i) {
            const CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(i)];
            if ((k.m_nFlags & CKursOptKurs::kImFestenBand) != 0 || HatSlot0(i) || k.m_nNochZuPlatzieren < band.GetStunden()) {
                continue;
            }
            const int alternativen = k.m_nNennungen == 0 ? 1 : std::max(1, k.m_nEintragSumme / k.m_nNennungen);
            reihe.emplace_back(BedarfsWert(i, band) - 20 / alternativen, i);
        }
        std::stable_sort(reihe.begin(), reihe.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // The band test sees the band as not fixed.
        band.m_nFlags1 &= static_cast<std::uint8_t>(~CUntFolg::kFixiert);
        int neu = -1;
        for (const auto& [wert, i] : reihe) {
            if (BandTest(i, band)) {
                neu = i;
                break;
            }
        }
        band.m_nFlags1 |= CUntFolg::kFixiert;
        if (neu < 0) return;
        m_aKurse[static_cast<std::size_t>(neu)].m_bKandidat = true;
        m_aKurse[static_cast<std::size_t>(neu)].m_nFlags |= CKursOptKurs::kImFestenBand;
    }
}

int CKursOptimierung::BedarfsWert(int kurs, const CKursBand& band)
{
    const CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(kurs)];
    int a = 0;
    for (const auto& s : m_apStudenten) {
        bool nennt = false;
        bool andere = false;
        for (const CKursOptWahl& w : s->m_aWahlen) {
            for (const CKursOptEintrag& e : w.m_aEintraege) {
                if (e.m_nKurs == kurs) {
                    nennt = true;
                    continue;
                }
                const auto& slots = m_aKurse[static_cast<std::size_t>(e.m_nKurs)].m_pKurs->m_apBandSlots;
                if (std::find(slots.begin(), slots.end(), &band) != slots.end()) andere = true;
            }
        }
        if (nennt && !andere) a += s->m_nGewicht;
    }
    int c = 0;
    if (k.m_nBedarf == 0) {
        c = 20;
    } else if (a < k.m_nBedarf) {
        c = 20 - 20 * a / k.m_nBedarf;
    }
    const int m = k.m_nNennungen;
    if (m == 0) return c + 20;
    return a < m ? c - 20 * a / m + 20 : c;
}

int CKursOptimierung::WaehleNaechsten(int letzter, int stunden, int baender)
{
    const std::string letzterName = letzter >= 0 ? m_aKurse[static_cast<std::size_t>(letzter)].m_pKurs->GetFachName() : "";
    int bester = -1;
    int bestD = 100;
    int bestV = 999;
    int bestH = 0;
    for (int i = 0; i < static_cast<int>(m_aKurse.size()); ++i) {
        const CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(i)];
        if (HatSlot0(i) || k.m_nNochZuPlatzieren <= 0 || k.m_bVersucht) continue;
        if (m_nArt != 2 && k.m_nNochZuPlatzieren < stunden) continue;
        const std::string name = k.m_pKurs->GetFachName();
        int d = 0;
        for (std::size_t p = 0; p < std::max(name.size(), letzterName.size()); ++p) {
            const char a = p < name.size() ? name[p] : ' ';
            const char b = p < letzterName.size() ? letzterName[p] : ' ';
            if (a != b && (a < '0' || a > '9' || b < '0' || b > '9')) ++d;
        }
        const int v = k.m_nNennungen == 0 ? 1 : (k.m_nEintragSumme + k.m_nNennungen - 1) / k.m_nNennungen;
        const int h = k.m_nNochZuPlatzieren;
        const int bestKonflikte = bester >= 0 ? m_aKurse[static_cast<std::size_t>(bester)].m_nGleichKonflikte : 0;
        bool nimm = false;
        if (m_nArt != 2) {
            if (baender > 2 && bestD == 0) {
                nimm = false;
            } else if (baender > 2 && d == 0) {
                nimm = true;
            } else if (v < bestV) {
                nimm = true;
            } else if (v > 1) {
                nimm = !(bestD < d || bestV < 2 || (d == bestD && bestH >= h));
            } else {
                nimm = h > bestH || (h == bestH && !(bestKonflikte != 0 && bestKonflikte >= k.m_nGleichKonflikte));
            }
        } else if (d != bestD) {
            nimm = d < bestD;
        } else if (v >= 2) {
            nimm = h > bestH || (h == bestH && v >= bestV);
        } else {
            nimm = !(h < bestH || bestV > 1) &&
                   (h > bestH || !(bestKonflikte != 0 && bestKonflikte >= k.m_nGleichKonflikte));
        }
        if (bester < 0 || nimm) {
            bester = i;
            bestD = d;
            bestV = v;
            bestH = h;
        }
    }
    return bester;
}

void CKursOptimierung::Platziere(int kurs, std::vector<CKursBand*>& baender, std::vector<std::vector<int>>& tabelle,
                                 int stunden)
{
    const CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(kurs)];
    const int v = k.m_nNennungen == 0 ? 1 : (k.m_nEintragSumme + k.m_nNennungen - 1) / k.m_nNennungen;
    const std::size_t anzahl = baender.size();
    std::vector<int> wert(anzahl, 0);
    for (std::size_t i = 0; i < anzahl; ++i) {
        CKursBand& b = *baender[i];
        if (v > 1) {
            wert[i] = 10 * (b.CountKurse() - baender[0]->CountKurse()) + (b.m_nStudentenSumme - baender[0]->m_nStudentenSumme);
        } else {
            wert[i] = b.m_nStudentenSumme == 0 ? 10 : 0;
        }
        if (m_nArt != 2) wert[i] += BedarfsWert(kurs, b);
        for (int p = 0; p < static_cast<int>(m_aKurse.size()); ++p) {
            if (p == kurs) continue;
            const CKursOptKurs& kp = m_aKurse[static_cast<std::size_t>(p)];
            const auto& slots = kp.m_pKurs->m_apBandSlots;
            const bool imBand = !slots.empty() && slots.front() == &b;
            if (!imBand && tabelle[i][static_cast<std::size_t>(p)] > 30) continue;
            const int bw = m_pMatrix->Get(kurs, p);
            if (bw < 1 || bw > 16000) continue;
            if (bw >= 1000) {
                if (imBand) wert[i] = 20000;
                continue;
            }
            const bool grosse = kp.m_nNochZuPlatzieren >= stunden;
            int f = 0;
            if (HatSlot0(p) || kp.m_bVersucht) {
                f = grosse ? 6 : 1;
            } else if (kp.m_nOffen > 0) {
                f = grosse ? 12 : 3;
            } else {
                f = grosse ? 6 : 1;
            }
            if (b.CountKurse() == 0) f /= 3;
            if (b.CountKurse() == 1) f /= 2;
            wert[i] = std::min(20000, wert[i] + f + (imBand ? bw : 0));
        }
    }
    for (std::size_t versuch = 0; versuch < anzahl; ++versuch) {
        std::size_t bester = 0;
        for (std::size_t i = 1; i < anzahl; ++i) {
            if (wert[i] < wert[bester]) bester = i;
        }
        if (wert[bester] > 16000) break;
        if (BandTest(kurs, *baender[bester])) {
            CKursBand& b = *baender[bester];
            b.m_nStudentenSumme += k.m_nZugeordnet;
            for (int p = 0; p < static_cast<int>(m_aKurse.size()); ++p) {
                int& t = tabelle[bester][static_cast<std::size_t>(p)];
                const int bw = m_pMatrix->Get(kurs, p);
                if (t < 100 && bw <= 16000) t = std::min(100, t + bw);
            }
            return;
        }
        wert[bester] = 20000;
    }
    m_aKurse[static_cast<std::size_t>(kurs)].m_bVersucht = true;
}

void CKursOptimierung::Wachsen(int anzahl, int stunden, int start)
{
    if (Abgebrochen() || anzahl <= 0) return;
    std::vector<CKursBand*> baender;
    for (int i = 0; i < anzahl; ++i) baender.push_back(&AddNeuesBand(m_aBaender, stunden));
    std::vector<std::vector<int>> tabelle(baender.size(), std::vector<int>(m_aKurse.size(), 0));
    int kurs = start;
    if (kurs < 0) {
        for (int i = 0; i < static_cast<int>(m_aKurse.size()); ++i) {
            const CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(i)];
            if (!HatSlot0(i) && !k.m_bVersucht && k.m_nNochZuPlatzieren >= stunden) {
                kurs = i;
                break;
            }
        }
    }
    const int grenze = (static_cast<int>(m_apStudenten.size()) - 1) * anzahl * 100;
    int bedarf = 0;
    while (kurs >= 0 && !Abgebrochen()) {
        Platziere(kurs, baender, tabelle, stunden);
        bedarf += m_aKurse[static_cast<std::size_t>(kurs)].m_nBedarfSumme;
        if (bedarf >= grenze) break;
        kurs = WaehleNaechsten(kurs, stunden, anzahl);
    }
    for (CKursOptKurs& k : m_aKurse) k.m_bVersucht = false;
}

void CKursOptimierung::Saeen()
{
    const int art = m_nArt == 3 ? 1 : m_nArt;
    if (art == 2) {
        for (;;) {
            int bester = -1;
            int besterWert = -1;
            for (int i = 0; i < static_cast<int>(m_aKurse.size()); ++i) {
                const CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(i)];
                if (HatSlot0(i) || k.m_nNochZuPlatzieren <= 0 || k.m_bVersucht) continue;
                const int wert = k.m_nNochZuPlatzieren + 4 * k.m_nSuffix;
                if (wert > besterWert) {
                    bester = i;
                    besterWert = wert;
                }
            }
            if (bester < 0 || Abgebrochen()) break;
            Wachsen(1, m_aKurse[static_cast<std::size_t>(bester)].m_nNochZuPlatzieren, bester);
            // A course that found no band is not taken again.
            if (!HatSlot0(bester)) m_aKurse[static_cast<std::size_t>(bester)].m_bVersucht = true;
        }
        for (CKursOptKurs& k : m_aKurse) k.m_bVersucht = false;
        Nachzaehlen();
        return;
    }
    const int studenten = std::max<int>(1, static_cast<int>(m_apStudenten.size()));
    for (int h = m_nGroessteStunden; h >= 1; --h) {
        int kurse = 0;
        for (const CKursOptKurs& k : m_aKurse) kurse += k.m_nNochZuPlatzieren == h ? 1 : 0;
        if (kurse <= 2) continue;
        int last = 0;
        int proStudent = 0;
        for (const auto& s : m_apStudenten) {
            int eigene = 0;
            for (const CKursOptWahl& w : s->m_aWahlen) {
                const int kurs = w.m_nKurs >= 0 ? w.m_nKurs : w.m_aEintraege.front().m_nKurs;
                if (m_aKurse[static_cast<std::size_t>(kurs)].m_nStunden == h) ++eigene;
            }
            last += eigene;
            proStudent = std::max(proStudent, eigene);
        }
        const int anzahl = std::max((last + studenten - 1) / studenten, proStudent);
        Wachsen(std::min(anzahl, 20), h, -1);
    }
    Nachzaehlen();
}

void CKursOptimierung::BandDurchlauf()
{
    CKursOptLaufwerte& lauf = m_Planung.m_OptLauf;
    const int zaehler = lauf.m_nSuchZaehler;
    Nachzaehlen();
    for (auto& b : m_aBaender) {
        if (!b->IsGeloescht() && (b->CountKurse() == 0 || b->GetStunden() == 0)) Aufloesen(*b);
    }
    const int grenze = static_cast<int>(m_apStudenten.size()) * (m_nArt == 0 ? 4 : 6) / 10;
    CKursBand* kleinste = nullptr;
    for (int h = m_nGroessteStunden; h >= 1; --h) {
        for (std::size_t i = 0; i < m_aBaender.size(); ++i) {
            CKursBand& b = *m_aBaender[i];
            if (b.IsGeloescht() || KursOptIstFertig(b)) continue;
            if (b.CountKurse() <= 1 && m_nOffeneBaender >= 2) {
                Aufloesen(b);
                Nachzaehlen();
                continue;
            }
            if (b.GetStunden() != h) continue;
            NeuTest(b);
            const int offen = static_cast<int>(
                std::count_if(m_aKurse.begin(), m_aKurse.end(), [](const CKursOptKurs& k) { return k.m_nOffen > 0; }));
            if (m_nArt == 3 && b.m_nStudentenSumme * 10 < static_cast<int>(m_apStudenten.size()) * 7 && offen >= 11) {
                if (kleinste == &b) kleinste = nullptr;
                Aufloesen(b);
                Nachzaehlen();
            } else if (b.CountKurse() >= 2 && (kleinste == nullptr || b.m_nStudentenSumme < kleinste->m_nStudentenSumme)) {
                kleinste = &b;
            }
        }
    }
    if (kleinste != nullptr && !kleinste->IsGeloescht() && kleinste->m_nStudentenSumme < grenze && m_nOffeneBaender > 1) {
        Aufloesen(*kleinste);
    }
    Aufraeumen();
    for (CKursOptKurs& k : m_aKurse) k.m_bVersucht = false;
    for (int h = m_nGroessteStunden; h >= 1; --h) {
        for (std::size_t i = 0; i < m_aBaender.size(); ++i) {
            CKursBand& b = *m_aBaender[i];
            if (!b.IsGeloescht() && !KursOptIstFertig(b) && b.GetStunden() == h && b.CountKurse() > 0) NeuTest(b);
        }
    }
    Aufraeumen();
    Nachzaehlen();
    if (m_nArt == 3) m_nArt = 1;
    auto offeneKurse = [&] {
        return static_cast<int>(std::count_if(m_aKurse.begin(), m_aKurse.end(),
                                              [](const CKursOptKurs& k) { return k.m_nOffen > 0 && !k.m_bVersucht; }));
    };
    if (offeneKurse() > 0) OeffneBand();
    for (int mal = 1; mal <= 3 && !Abgebrochen(); ++mal) {
        const int k = offeneKurse();
        if (k < 2 || (m_Einst.m_bKollisionErlaubt && m_nBenutzt >= m_nBudget) || (k + 1 < m_nOffeneBaender && k < 6)) break;
        OeffneBand();
        if (mal == 2 && k + 1 < m_nOffeneBaender) break;
        if (mal == 3 && m_nOffeneBaender > 10 && k / 2 < m_nOffeneBaender) break;
    }
    Aufraeumen();
    Nachzaehlen();
    lauf.m_nSuchZaehler = zaehler;
    m_bBaenderGebildet = true;
}

void CKursOptimierung::SchreibeBaender()
{
    auto& folgen = TheDaten().m_apUntFolgen;
    for (const auto& modell : folgen) {
        if (modell == nullptr || modell->m_cArt != CUntFolg::kKursband || modell->IsGeloescht()) continue;
        if ((modell->m_nFlags1 & kNichtBeteiligt) != 0) continue;
        modell->m_nFlags1 |= CUntFolg::kGeloescht;
    }
    std::vector<std::string> namen;
    for (const auto& f : folgen) {
        if (f != nullptr && f->m_cArt == CUntFolg::kKursband && !f->IsGeloescht()) namen.push_back(f->m_strName);
    }
    for (const auto& b : m_aBaender) {
        if (b->IsGeloescht()) continue;
        std::string name = b->m_pModell != nullptr ? b->m_pModell->m_strName : b->m_strName;
        if (name.empty() || std::find(namen.begin(), namen.end(), name) != namen.end()) {
            int hoechste = 0;
            for (const std::string& n : namen) hoechste = std::max(hoechste, KursOptCNummer(n));
            name = "C" + std::to_string(hoechste + 1);
        }
        CUntFolg* neu = NewUntGruppe(CUntFolg::kKursband, name);
        if (neu == nullptr) continue;
        namen.push_back(neu->m_strName);
        neu->m_nFlags1 = static_cast<std::uint8_t>((neu->m_nFlags1 & ~CUntFolg::kFixiert) | (b->m_nFlags1 & CUntFolg::kFixiert));
        neu->m_nGleichzeitig = static_cast<std::uint8_t>(b->GetStunden());
        if (b->m_pModell != nullptr) {
            for (CUnt* unt : b->m_pModell->m_apUnterrichte) {
                if (unt != nullptr && m_aRestUnt.count(unt) != 0) neu->AddUnt(unt);
            }
        }
        for (CKurs* k : b->m_apKurse) {
            if (k != nullptr) neu->AddUnt(k->m_pUnt);
        }
        neu->UpdateKlassen();
        neu->CheckGleichzeitig(CUntFolg::kNurPruefen);
    }
}
