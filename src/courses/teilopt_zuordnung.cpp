// Assignment of the students of the partial band optimisation to
// alternative courses of the current bands: a small branch and bound per
// student over several passes, the course statistics that follow, the
// collisions of the bands and the store of the ten best band solutions.

#include <algorithm>
#include <string>
#include <utility>

#include "courses/teilopt_paare.h"
#include "document/teilopt_fenster.h"
#include "model/bandbedingung.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/le.h"
#include "model/student.h"

namespace {

constexpr int kOhneKursKosten = 10;
constexpr int kKeineSumme = 20000;

CTeilOptKurs& ZuoRecord(CKurs& kurs)
{
    if (!kurs.m_TeilOpt) kurs.m_TeilOpt.emplace();
    return *kurs.m_TeilOpt;
}

int ZuoBand(const CKurs* kurs)
{
    return kurs != nullptr && kurs->m_TeilOpt ? kurs->m_TeilOpt->m_nBand : 0;
}

// The pair relation allows the two courses to share a band.
bool ZuoDuerfenTeilen(const CFensterTeilOpt& f, const CKurs& a, const CKurs& b)
{
    if (!f.m_pPaare || !a.m_TeilOpt || !b.m_TeilOpt) return false;
    const int pa = a.m_TeilOpt->m_nPosition;
    const int pb = b.m_TeilOpt->m_nPosition;
    if (pa < 0 || pb < 0) return false;
    return (teilopt::PaarRelationen(*f.m_pPaare, pa, pb) & (teilopt::kPaarAndereWochen | teilopt::kPaarGleicheUnt)) != 0;
}

class CZuoSuche {
public:
    explicit CZuoSuche(CFensterTeilOpt& f) : m_f(f), m_z(f.m_Zuordnung) {}

    void ZaehlerLeeren()
    {
        for (CTeilOptBandZaehler& zaehler : m_z.m_aZaehler) {
            zaehler.m_nAnzahl = 0;
            zaehler.m_apWahlen.clear();
        }
    }

    void Entfernen(CTeilOptWahl& wahl)
    {
        m_z.m_nSumme -= wahl.m_nKosten;
        if (wahl.m_pVersuch == nullptr) return;
        CTeilOptBandZaehler& zaehler = m_z.m_aZaehler[static_cast<std::size_t>(ZuoBand(wahl.m_pVersuch))];
        --zaehler.m_nAnzahl;
        std::erase(zaehler.m_apWahlen, &wahl);
    }

    void Platzieren(CTeilOptWahl& wahl, CKurs* kurs)
    {
        wahl.m_pVersuch = kurs;
        m_f.KostenZuordnung(wahl, kurs);
    }

    void BestesSichern()
    {
        for (CTeilOptWahl& wahl : m_z.m_aWahlen) wahl.m_pBester = wahl.m_pVersuch;
        for (CTeilOptBandZaehler& zaehler : m_z.m_aZaehler) {
            zaehler.m_nAnzahlGesichert = zaehler.m_nAnzahl;
            zaehler.m_apWahlenGesichert = zaehler.m_apWahlen;
        }
        m_z.m_nBesteSumme = m_z.m_nSumme;
        m_z.m_bGefunden = true;
    }

    void Greedy()
    {
        m_z.m_nBewertungen = 0;
        m_z.m_nSumme = 0;
        m_z.m_nSchlechteste = 0;
        for (CTeilOptWahl& wahl : m_z.m_aWahlen) {
            int billigste = kKeineSumme;
            CKurs* beste = nullptr;
            for (CKurs* kurs : wahl.m_apKurse) {
                Platzieren(wahl, kurs);
                if (wahl.m_nKosten < billigste) {
                    billigste = wahl.m_nKosten;
                    beste = kurs;
                }
                Entfernen(wahl);
            }
            if (beste == nullptr || ((wahl.m_nFlags & CTeilOptWahl::kAussenOffen) != 0 && billigste > kOhneKursKosten)) {
                Platzieren(wahl, nullptr);
            } else {
                Platzieren(wahl, beste);
            }
            m_z.m_nSchlechteste = std::max(m_z.m_nSchlechteste, wahl.m_nKosten);
            if (m_z.m_nSchlechteste > m_z.m_nToleranz) return;
        }
        if (m_z.m_nSumme < m_z.m_nBesteSumme && m_z.m_nSumme < m_z.m_nObergrenze) BestesSichern();
    }

    void BranchAndBound()
    {
        m_z.m_nBewertungen = 0;
        m_z.m_nSumme = 0;
        m_bStopp = false;
        Tiefe(0);
    }

    // The search of one student row's working choices.
    void Student()
    {
        const bool ersterDurchgang = m_z.m_nDurchgang == m_z.m_nDurchgaenge;
        for (CTeilOptWahl& wahl : m_z.m_aWahlen) wahl.m_pKursVorher = wahl.m_pKurs;
        if (ersterDurchgang) {
            m_z.m_nBesteSumme = kKeineSumme;
            m_z.m_bGefunden = false;
            for (CTeilOptWahl& wahl : m_z.m_aWahlen) wahl.m_pBester = nullptr;
        } else {
            ZaehlerLeeren();
            m_z.m_nSumme = 0;
            int schlechteste = 0;
            for (CTeilOptWahl& wahl : m_z.m_aWahlen) {
                if (wahl.m_pKurs != nullptr) --wahl.m_pKurs->m_nSchueler;
                Platzieren(wahl, wahl.m_pKurs);
                schlechteste = std::max(schlechteste, wahl.m_nKosten);
            }
            BestesSichern();
            if (schlechteste < m_z.m_nToleranz && m_f.m_nMaxAlternativen > 4) return;
            m_z.m_nSchlechtesteErfasst = schlechteste;
        }
        m_z.m_nToleranz = m_z.m_nBasisToleranz;
        m_z.m_nObergrenze = Obergrenze();
        Runde();
        const int koll = m_f.m_nKollGewichtProzent;
        const int max = m_f.m_nMaxGewichtProzent;
        for (int wiederholung = 0; wiederholung < 2 && !m_z.m_bGefunden; ++wiederholung) {
            m_z.m_nToleranz += 5;
            m_z.m_nObergrenze += (koll + max) / 2;
            if (m_f.m_nMaxAlternativen <= 3) break;
            Runde();
        }
        if (m_z.m_bGefunden) return;
        m_z.m_nToleranz = 19999;
        m_z.m_nObergrenze += koll + max;
        Runde();
        if (m_z.m_bGefunden) return;
        m_z.m_nObergrenze = 19999;
        ZaehlerLeeren();
        m_z.m_bGefunden = false;
        Greedy();
        ZaehlerLeeren();
        m_z.m_bGefunden = false;
        BranchAndBound();
        if (m_z.m_nSchlechtesteErfasst < m_z.m_nToleranz) m_z.m_bGefunden = true;
    }

private:
    [[nodiscard]] int Obergrenze() const { return m_f.m_nBaender * 11; }

    void Runde()
    {
        ZaehlerLeeren();
        m_z.m_bGefunden = false;
        Greedy();
        if (!m_z.m_bGefunden || m_f.m_nMaxAlternativen < 4 || m_z.m_nToleranz >= 100) {
            ZaehlerLeeren();
            m_z.m_bGefunden = false;
            BranchAndBound();
            if (m_z.m_nSchlechtesteErfasst < m_z.m_nToleranz) m_z.m_bGefunden = true;
        }
    }

    [[nodiscard]] bool Aufgeben() const
    {
        const int n = m_z.m_nBewertungen;
        if (n <= 200 || m_z.m_nBesteSumme >= kKeineSumme || n < 400) return false;
        return (m_z.m_nToleranz == m_z.m_nBasisToleranz && m_f.m_nMaxAlternativen > 3) ||
               (n > 1000 && m_z.m_nToleranz < 1000) || n > 10000;
    }

    // Depth-first over the choices from index i; sets m_bStopp to end.
    void Tiefe(std::size_t i)
    {
        if (i == m_z.m_aWahlen.size()) {
            if (m_z.m_nSumme < m_z.m_nBesteSumme) {
                BestesSichern();
                if (m_z.m_nBesteSumme == 0) m_bStopp = true;
            }
            return;
        }
        CTeilOptWahl& wahl = m_z.m_aWahlen[i];
        const std::size_t optionen = wahl.m_apKurse.size() + ((wahl.m_nFlags & CTeilOptWahl::kAussenOffen) != 0 ? 1 : 0);
        for (std::size_t o = 0; o < optionen && !m_bStopp; ++o) {
            Platzieren(wahl, o < wahl.m_apKurse.size() ? wahl.m_apKurse[o] : nullptr);
            if (m_z.m_nSumme < m_z.m_nBesteSumme && wahl.m_nKosten <= m_z.m_nToleranz &&
                m_z.m_nSumme <= m_z.m_nObergrenze) {
                Tiefe(i + 1);
            }
            if (m_bStopp) return;
            Entfernen(wahl);
        }
        if (!m_bStopp && Aufgeben()) m_bStopp = true;
    }

    CFensterTeilOpt& m_f;
    STeilOptZuordnung& m_z;
    bool m_bStopp = false;
};

}  // namespace

void CFensterTeilOpt::KostenZuordnung(CTeilOptWahl& wahl, CKurs* kurs)
{
    STeilOptZuordnung& z = m_Zuordnung;
    ++z.m_nBewertungen;
    if (kurs == nullptr) {
        // A choice that may stay without a course.
        wahl.m_nKosten = kOhneKursKosten;
        z.m_nSumme += kOhneKursKosten;
        return;
    }
    const int b = ZuoBand(kurs);
    if (static_cast<std::size_t>(b) >= z.m_aZaehler.size()) z.m_aZaehler.resize(static_cast<std::size_t>(b) + 1);
    CTeilOptBandZaehler& zaehler = z.m_aZaehler[static_cast<std::size_t>(b)];
    if (zaehler.m_apWahlen.size() < 3) zaehler.m_apWahlen.push_back(&wahl);
    const int k = zaehler.m_nAnzahl++;
    int kosten = 0;
    int a = m_nMinGewichtProzent;
    if (k > 0 && b != 0) {
        kosten = m_nKollGewichtProzent;
        a /= 8;
    }
    if (wahl.Anzahl() > 1 || (wahl.m_nFlags & CTeilOptWahl::kAussenOffen) != 0) {
        kosten += 8;
        int h = kurs->m_nMinimum;
        int l = 0;
        if (z.m_nDurchgang == z.m_nDurchgaenge) {
            l = wahl.Anzahl() > 0 ? wahl.m_nAnzahl / wahl.Anzahl() : 0;
            if (l <= h) h = l / 2;
        } else {
            l = kurs->m_nBedarf;
        }
        const int m = kurs->m_nSchueler + 1;
        if (m < h) {
            kosten -= a;
        } else if (m == h) {
            kosten -= a / 4;
        } else if (m > kurs->m_nMaximum) {
            kosten += m_nMaxGewichtProzent;
        } else if (m == kurs->m_nMaximum) {
            kosten += m_nMaxGewichtProzent / 4;
        }
        kosten += m - l;
        kosten = std::max(kosten, 0);
    }
    wahl.m_nKosten = kosten;
    z.m_nSumme += kosten;
}

void CFensterTeilOpt::AssignStudenten(int durchgaenge)
{
    STeilOptZuordnung& z = m_Zuordnung;
    z = STeilOptZuordnung{};
    z.m_nDurchgaenge = durchgaenge;
    z.m_aZaehler.resize(static_cast<std::size_t>(std::max(m_nBaender, 0)) + 1);

    for (CKurs* kurs : m_apKurse) {
        if (kurs == nullptr) continue;
        kurs->m_nSchueler = 0;
        ZuoRecord(*kurs).m_nKollisionen = 0;
    }
    for (const auto& band : m_apBaender) {
        if (band) band->m_nStudentenSumme = 0;
    }
    for (CTeilOptStudent& zeile : m_aStudenten) {
        zeile.m_nFlags |= CTeilOptStudent::kOhneBand;
        for (CTeilOptWahl& wahl : zeile.m_aWahlen) {
            if (wahl.Anzahl() > 1) wahl.m_pKurs = nullptr;
            wahl.m_nFlags |= CTeilOptWahl::kOhneBand;
            wahl.m_nAnzahl = 0;
            for (const CKurs* kurs : wahl.m_apKurse) {
                if (ZuoBand(kurs) != 0) {
                    wahl.m_nFlags &= static_cast<std::uint8_t>(~CTeilOptWahl::kOhneBand);
                    zeile.m_nFlags &= static_cast<std::uint8_t>(~CTeilOptStudent::kOhneBand);
                    break;
                }
            }
        }
    }
    z.m_nBasisToleranz = 12 + (m_nMaxAlternativen > 4 ? 1 : 0) + (m_nMaxAlternativen > 5 ? 1 : 0);
    z.m_nToleranz = z.m_nBasisToleranz;
    z.m_nObergrenze = m_nBaender * 11;
    m_nKollGewichtProzent = std::max(m_nKollGewichtProzent, 13);
    m_nMaxGewichtProzent = std::max(m_nMaxGewichtProzent, 13);
    KollisionenSuchen();

    CZuoSuche suche(*this);
    suche.ZaehlerLeeren();
    for (z.m_nDurchgang = durchgaenge; z.m_nDurchgang >= 1; --z.m_nDurchgang) {
        z.m_nGeaendert = 0;
        for (CTeilOptStudent& zeile : m_aStudenten) {
            if ((zeile.m_nFlags & CTeilOptStudent::kOhneBand) != 0) continue;
            z.m_aWahlen.clear();
            for (CTeilOptWahl& wahl : zeile.m_aWahlen) {
                if ((wahl.m_nFlags & CTeilOptWahl::kOhneBand) != 0) continue;
                wahl.m_nAnzahl = 0;
                for (const CKurs* kurs : wahl.m_apKurse) {
                    if (kurs != nullptr) wahl.m_nAnzahl += kurs->m_nSchueler;
                }
                z.m_aWahlen.push_back(wahl);
            }
            suche.Student();
            for (CTeilOptWahl& wahl : z.m_aWahlen) {
                wahl.m_pKurs = wahl.m_pBester;
                if (wahl.m_pKurs != nullptr) ++wahl.m_pKurs->m_nSchueler;
                if (wahl.m_pKurs != wahl.m_pKursVorher) ++z.m_nGeaendert;
            }
            if (z.m_nDurchgang == 1) StudentKollisionen(zeile);
            // Back into the row: the working choices are its choices with a band, in order.
            std::size_t n = 0;
            for (CTeilOptWahl& wahl : zeile.m_aWahlen) {
                if ((wahl.m_nFlags & CTeilOptWahl::kOhneBand) != 0 || n >= z.m_aWahlen.size()) continue;
                const CTeilOptWahl& arbeit = z.m_aWahlen[n++];
                wahl.m_pKurs = arbeit.m_pKurs;
                wahl.m_pKursVorher = arbeit.m_pKursVorher;
                wahl.m_nAnzahl = arbeit.m_nAnzahl;
                wahl.m_nKosten = arbeit.m_nKosten;
            }
        }
        if (z.m_nGeaendert == 0 && z.m_nDurchgang > 2) z.m_nDurchgang = 2;
    }

    // The statistics over the courses still in the sub-area.
    m_nUnterMinimum = m_nGroessterMangel = m_nUeberMaximum = m_nGroessterUeberschuss = 0;
    m_nQuadratUeberschuss = 0;
    for (const CKurs* kurs : m_apKurse) {
        if (kurs == nullptr || (kurs->m_nFlags & CKurs::kTeilbereich) == 0 || !kurs->m_TeilOpt) continue;
        const int studenten = kurs->m_nSchueler;
        if (kurs->m_TeilOpt->m_nBand != 0 && studenten < kurs->m_nMinimum) {
            ++m_nUnterMinimum;
            m_nGroessterMangel = std::max(m_nGroessterMangel, kurs->m_nMinimum - studenten);
        }
        if (studenten > kurs->m_nMaximum) {
            ++m_nUeberMaximum;
            m_nGroessterUeberschuss = std::max(m_nGroessterUeberschuss, studenten - kurs->m_nMaximum);
        }
        if (studenten > kurs->m_nBedarf) {
            const int ueber = std::min(studenten - kurs->m_nBedarf, 20);
            m_nQuadratUeberschuss += ueber * ueber;  // every course over its demand counts
        }
    }
}

void CFensterTeilOpt::AddKollision(CTeilOptKollision kollision)
{
    if (kollision.m_pBand != nullptr) ++kollision.m_pBand->m_nKollisionen;
    for (CKurs* kurs : {kollision.m_pKurs, kollision.m_pKurs2}) {
        if (kurs != nullptr) ++ZuoRecord(*kurs).m_nKollisionen;
    }
    for (CKurs* kurs : kollision.m_apKurse) {
        if (kurs != nullptr) ++ZuoRecord(*kurs).m_nKollisionen;
    }
    m_aKollisionen.push_back(std::move(kollision));
}

void CFensterTeilOpt::KollisionenSuchen()
{
    m_aKollisionen.clear();
    for (CKurs* kurs : m_apKurse) {
        if (kurs != nullptr && kurs->m_TeilOpt) kurs->m_TeilOpt->m_nKollisionen = 0;
    }
    for (const auto& band : m_apBaender) {
        if (band) band->m_nKollisionen = 0;
    }
    for (std::size_t i = 0; i < m_apKurse.size(); ++i) {
        CKurs* spaeter = m_apKurse[i];
        if (spaeter == nullptr || spaeter->m_pLe == nullptr || ZuoBand(spaeter) == 0) continue;
        if ((spaeter->m_pLe->m_nLeFlagsA & CLe::kPlatzhalter) != 0) continue;
        for (std::size_t j = 0; j < i; ++j) {
            CKurs* frueher = m_apKurse[j];
            if (frueher == nullptr || frueher->m_pLe != spaeter->m_pLe) continue;
            if (!frueher->m_TeilOpt || frueher->m_TeilOpt->m_pBand == nullptr) continue;
            if (frueher->m_TeilOpt->m_pBand != spaeter->m_TeilOpt->m_pBand) continue;
            if (ZuoDuerfenTeilen(*this, *frueher, *spaeter)) continue;
            CTeilOptKollision kollision;
            kollision.m_nArt = CTeilOptKollision::kLehrer;
            kollision.m_pBand = spaeter->m_TeilOpt->m_pBand;
            kollision.m_pLehrer = spaeter->m_pLe;
            kollision.m_pKurs = frueher;
            kollision.m_pKurs2 = spaeter;
            AddKollision(std::move(kollision));
            break;
        }
    }
    // Each band takes the lessons of its courses, and every coupling
    // condition tests it.
    for (int b = 1; b <= static_cast<int>(m_apBaender.size()); ++b) {
        CKursBand* band = m_apBaender[static_cast<std::size_t>(b - 1)].get();
        if (band == nullptr) continue;
        band->m_strName = std::to_string(b);
        band->m_apUnterrichte.clear();
        for (CKurs* kurs : m_apKurse) {
            if (kurs != nullptr && ZuoBand(kurs) == b && kurs->m_pUnt != nullptr) band->AddUnt(kurs->m_pUnt);
        }
        for (const CBandBed& bedingung : TheBandBedingungen()) {
            std::string text = bedingung.DiagnoseText(*band, 3);
            if (text.empty()) continue;
            CTeilOptKollision kollision;
            kollision.m_strText = std::move(text);
            kollision.m_nArt = CTeilOptKollision::kBandBed;
            kollision.m_pBand = band;
            kollision.m_apKurse = bedingung.m_apKurse;
            AddKollision(std::move(kollision));
        }
    }
}

void CFensterTeilOpt::StudentKollisionen(CTeilOptStudent& zeile)
{
    const std::vector<CTeilOptBandZaehler>& zaehler = m_Zuordnung.m_aZaehler;
    for (std::size_t b = 1; b < zaehler.size(); ++b) {
        if (zaehler[b].m_nAnzahlGesichert <= 1) continue;
        const std::vector<CTeilOptWahl*>& wahlen = zaehler[b].m_apWahlenGesichert;
        for (std::size_t i = 0; i < wahlen.size(); ++i) {
            CKurs* a = wahlen[i]->m_pBester;
            if (a == nullptr || ZuoBand(a) != static_cast<int>(b)) continue;
            for (std::size_t j = i + 1; j < wahlen.size(); ++j) {
                CKurs* c = wahlen[j]->m_pBester;
                if (c == nullptr || ZuoBand(c) != static_cast<int>(b) || ZuoDuerfenTeilen(*this, *a, *c)) continue;
                CTeilOptKollision kollision;
                kollision.m_nArt = CTeilOptKollision::kStudent;
                kollision.m_pBand = a->m_TeilOpt->m_pBand;
                kollision.m_pKurs = a;
                kollision.m_pKurs2 = c;
                kollision.m_pZeile = &zeile;
                AddKollision(std::move(kollision));
                break;
            }
        }
    }
}

std::string CFensterTeilOpt::KollisionText(const CTeilOptKollision& kollision) const
{
    if (!kollision.m_strText.empty()) return kollision.m_strText;
    std::string text;
    if ((kollision.m_nArt & CTeilOptKollision::kLehrer) != 0 && kollision.m_pLehrer != nullptr) {
        text = kollision.m_pLehrer->m_strName;
    } else if (kollision.m_pZeile != nullptr && kollision.m_pZeile->m_pStudent != nullptr) {
        text = kollision.m_pZeile->m_pStudent->m_strName;
    }
    text += ": ";
    const auto fach = [](const CKurs* kurs) { return kurs != nullptr && kurs->m_pFa != nullptr ? kurs->m_pFa->m_strName : std::string(); };
    if (!kollision.m_apKurse.empty()) {
        for (std::size_t i = 0; i < kollision.m_apKurse.size(); ++i) {
            if (i > 0) text += '/';
            text += fach(kollision.m_apKurse[i]);
        }
    } else {
        text += fach(kollision.m_pKurs) + " / " + fach(kollision.m_pKurs2);
    }
    return text;
}

int TeilOptWert(const STeilOptBewertung& b, int maxProzent, int minProzent, int kollProzent)
{
    return (maxProzent + minProzent) * b.quadratUeberschuss / 100 +
           minProzent * (b.groessterMangel + 3 * b.unterMinimum) +
           maxProzent * (3 * b.ueberMaximum + b.groessterUeberschuss) + 6 * kollProzent * b.kollisionen +
           1000 * b.ohneBand;
}

void CFensterTeilOpt::LoesungenLeeren()
{
    m_aLoesungen.assign(CTeilOptKurs::kLoesungen, CTeilOptLoesung{});
}

void CFensterTeilOpt::LoesungSpeichern(const CTeilOptLoesung& loesung)
{
    if (m_aLoesungen.size() != CTeilOptKurs::kLoesungen) LoesungenLeeren();
    m_aLoesungen.back() = loesung;
    for (CKurs* kurs : m_apKurse) {
        if (kurs == nullptr) continue;
        CTeilOptKurs& record = ZuoRecord(*kurs);
        record.m_aLoesungsBaender[CTeilOptKurs::kLoesungen - 1] = record.m_nBand;
    }
    LoesungenSortieren();
}

void CFensterTeilOpt::LoesungenSortieren()
{
    const auto vorher = [](const CTeilOptLoesung& a, const CTeilOptLoesung& b) {
        if (a.m_nNummer == 0) return false;
        return b.m_nNummer == 0 || a.m_nWert < b.m_nWert;
    };
    // Neighbours are exchanged, so equal scores keep their order.
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (std::size_t i = 0; i + 1 < m_aLoesungen.size(); ++i) {
            if (!vorher(m_aLoesungen[i + 1], m_aLoesungen[i])) continue;
            std::swap(m_aLoesungen[i], m_aLoesungen[i + 1]);
            for (CKurs* kurs : m_apKurse) {
                if (kurs == nullptr || !kurs->m_TeilOpt) continue;
                auto& baender = kurs->m_TeilOpt->m_aLoesungsBaender;
                std::swap(baender[i], baender[i + 1]);
            }
            getauscht = true;
        }
    }
}
