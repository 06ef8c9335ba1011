// The course optimisation's preparation: the courses that take part, the
// copies of the students and their choices, the demand of every course, the
// collision matrix and the separations of teachers, band conditions and
// periods.

#include <algorithm>
#include <unordered_set>

#include "base/texttabelle.h"
#include "courses/kursbestand.h"
#include "courses/kursopt.h"
#include "model/band_kursband.h"
#include "model/bandbedingung.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untperioden.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

constexpr int kHarteTrennung = 12000;
constexpr int kEinzelwahlTrennung = 10000;

bool IstAusgesetzt(const CUnt* unt) { return unt == nullptr || (unt->m_nZustand2 & CUnt::kZ2Inaktiv) != 0; }

bool OptStudentVorMaske(const CStudent& student) { return student.m_strName == "."; }

}  // namespace

std::string KursOptText(int nummer, int zeile, const std::vector<std::string>& werte)
{
    const std::string muster = LinguaText(nummer, zeile);
    std::string text;
    std::size_t naechster = 0;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] != '%' || i + 1 >= muster.size()) {
            text += muster[i];
            continue;
        }
        std::size_t ende = i + 1;
        if (muster[ende] == 'd' || muster[ende] == 's') {
            ++ende;
        } else if (muster[ende] >= '1' && muster[ende] <= '9') {
            ++ende;
            if (ende + 2 < muster.size() + 1 && muster.compare(ende, 3, "!d!") == 0) ende += 3;
            if (ende + 2 < muster.size() + 1 && muster.compare(ende, 3, "!s!") == 0) ende += 3;
        } else {
            text += muster[i];
            continue;
        }
        if (naechster < werte.size()) text += werte[naechster++];
        i = ende - 1;
    }
    return text;
}

CKursOptEinstellungen CKursOptEinstellungen::Aus(const CKursPlanung& planung)
{
    const auto& o = planung.m_aOptimierung;
    CKursOptEinstellungen e;
    e.m_nArt = std::clamp(o[0], 0, 3);
    e.m_bKollisionErlaubt = o[1] != 0;
    e.m_nGleich = std::clamp(o[2], 0, 99);
    e.m_nWunsch = std::clamp(o[3], 0, 99);
    e.m_nMarke = std::clamp(o[4], 0, 99);
    e.m_nSchritte = std::clamp(o[5], 1, 9);
    e.m_nMaxGesamtStunden = o[6];
    e.m_nMaxBandStunden = o[7];
    e.m_bFesteErgaenzen = o[8] != 0;
    e.m_bPeriodenRein = o[9] != 0;
    e.m_nMin = std::clamp(planung.m_aPlanung[4], 0, 99);
    e.m_nMax = std::clamp(planung.m_aPlanung[5], 0, 99);
    e.m_nJahrgang = planung.GetJahrgang();
    return e;
}

int CKursOptimierung::IndexOf(const CKurs* kurs) const
{
    const auto it = m_aIndex.find(kurs);
    return it == m_aIndex.end() ? -1 : it->second;
}

bool CKursOptimierung::KopiereWahl(CKursOptStudent& student, CWal& wal, bool nurKursBeiAlternativen)
{
    bool alleAusgesetzt = true;
    for (const CWalEintrag& e : wal.m_aEintraege) {
        if (!IstAusgesetzt(e.m_pKurs)) alleAusgesetzt = false;
    }
    if (alleAusgesetzt) return false;
    const bool nurKurs = wal.m_pKurs != nullptr &&
                         ((wal.m_nFlags & CWal::kNurKurs) != 0 || (nurKursBeiAlternativen && wal.m_aEintraege.size() > 1));
    CKursOptWahl kopie;
    kopie.m_pModell = &wal;
    for (const CWalEintrag& e : wal.m_aEintraege) {
        if (IstAusgesetzt(e.m_pKurs)) continue;
        const int index = IndexOf(kursplanung::FindKurs(e.m_pKurs, e.m_pFa));
        if (index < 0) continue;
        m_aKurse[static_cast<std::size_t>(index)].m_bGewaehlt = true;
        if (nurKurs && (e.m_pKurs != wal.m_pKurs || e.m_pFa != wal.m_pFa)) continue;
        kopie.m_aEintraege.push_back({e.m_pFa, e.m_pKurs, e.m_nFlags == 0 ? 1 : e.m_nFlags, index});
    }
    if (kopie.m_aEintraege.empty()) return false;
    student.m_aWahlen.push_back(std::move(kopie));
    return true;
}

bool CKursOptimierung::NenntGewaehltenKurs(const CWal& wal) const
{
    return std::any_of(wal.m_aEintraege.begin(), wal.m_aEintraege.end(), [&](const CWalEintrag& e) {
        const int i = IndexOf(kursplanung::FindKurs(e.m_pKurs, e.m_pFa));
        return i >= 0 && !IstAusgesetzt(e.m_pKurs) && m_aKurse[static_cast<std::size_t>(i)].m_bGewaehlt;
    });
}

int CKursOptimierung::VonAllenGewaehlt(const std::vector<CStudent*>& studenten) const
{
    std::unordered_set<int> genannt;
    for (const CStudent* s : studenten) {
        if (s == nullptr || OptStudentVorMaske(*s)) continue;
        for (const auto& wal : s->m_apWahlen) {
            for (const CWalEintrag& e : wal->m_aEintraege) {
                if (IstAusgesetzt(e.m_pKurs)) continue;
                const int i = IndexOf(kursplanung::FindKurs(e.m_pKurs, e.m_pFa));
                if (i >= 0) genannt.insert(i);
            }
        }
    }
    return static_cast<int>(genannt.size());
}

void CKursOptimierung::KopiereStudenten(const std::vector<CStudent*>& studenten)
{
    std::unordered_set<const CStudent*> kopiert;
    auto neuerStudent = [&](CStudent& s) -> CKursOptStudent& {
        auto kopie = std::make_unique<CKursOptStudent>();
        kopie->m_strName = s.m_strName;
        kopie->m_cMarke = s.m_cOptimierung;
        kopie->m_pModell = &s;
        kopiert.insert(&s);
        m_apStudenten.push_back(std::move(kopie));
        return *m_apStudenten.back();
    };
    for (CStudent* s : studenten) {
        if (studenten.size() > 1 && OptStudentVorMaske(*s)) {
            s->ClearWahlen(CStudent::kWahlenAlle);
            continue;
        }
        if (s->m_pKlasse == nullptr) continue;
        if (m_Einst.m_nJahrgang != 0 && s->m_pKlasse->m_nJahrgang != m_Einst.m_nJahrgang) continue;
        CKursOptStudent& kopie = neuerStudent(*s);
        for (const auto& wal : s->m_apWahlen) KopiereWahl(kopie, *wal, false);
    }
    if (m_Einst.m_nJahrgang == 0) return;
    // Students of other grades who choose a course of the grade join, with
    // the courses they choose, until no further course is drawn in.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (CStudent* s : studenten) {
            if (s->m_pKlasse == nullptr || kopiert.count(s) != 0 || OptStudentVorMaske(*s)) continue;
            const bool nenntKurs = std::any_of(s->m_apWahlen.begin(), s->m_apWahlen.end(),
                                               [&](const auto& wal) { return NenntGewaehltenKurs(*wal); });
            if (!nenntKurs) continue;
            const std::size_t gewaehltVorher = static_cast<std::size_t>(
                std::count_if(m_aKurse.begin(), m_aKurse.end(), [](const CKursOptKurs& k) { return k.m_bGewaehlt; }));
            // The choices that name a chosen course, before this student's
            // copies add further chosen courses.
            std::vector<bool> nennt;
            for (const auto& wal : s->m_apWahlen) nennt.push_back(NenntGewaehltenKurs(*wal));
            CKursOptStudent& kopie = neuerStudent(*s);
            // A choice that names a chosen course keeps all its entries; the
            // student's other choices keep only the current course where
            // they have alternatives.
            for (std::size_t i = 0; i < s->m_apWahlen.size(); ++i) KopiereWahl(kopie, *s->m_apWahlen[i], !nennt[i]);
            const auto gewaehlt = static_cast<std::size_t>(
                std::count_if(m_aKurse.begin(), m_aKurse.end(), [](const CKursOptKurs& k) { return k.m_bGewaehlt; }));
            if (gewaehlt != gewaehltVorher) weiter = true;
        }
    }
}

bool CKursOptimierung::EntferneUngewaehlte()
{
    std::vector<int> neu(m_aKurse.size(), -1);
    std::vector<CKursOptKurs> bleiben;
    for (std::size_t i = 0; i < m_aKurse.size(); ++i) {
        if (!m_aKurse[i].m_bGewaehlt) continue;
        neu[i] = static_cast<int>(bleiben.size());
        bleiben.push_back(m_aKurse[i]);
    }
    m_aKurse = std::move(bleiben);
    m_aIndex.clear();
    for (std::size_t i = 0; i < m_aKurse.size(); ++i) m_aIndex[m_aKurse[i].m_pKurs] = static_cast<int>(i);
    for (auto& s : m_apStudenten) {
        for (CKursOptWahl& w : s->m_aWahlen) {
            for (CKursOptEintrag& e : w.m_aEintraege) e.m_nKurs = neu[static_cast<std::size_t>(e.m_nKurs)];
        }
    }
    return m_aKurse.size() > 1;
}

void CKursOptimierung::ZaehleStudent(CKursOptStudent& student)
{
    for (CKursOptWahl& wal : student.m_aWahlen) {
        CWal& modell = *wal.m_pModell;
        wal.m_nVorherEintrag = -1;
        wal.m_nVorherKurs = -1;
        const int aktuell = modell.m_pKurs == nullptr ? -1 : IndexOf(kursplanung::FindKurs(modell.m_pKurs, modell.m_pFa));
        if (aktuell >= 0) {
            wal.m_nVorherKurs = aktuell;
            if (m_nArt == 0) {
                CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(aktuell)];
                ++k.m_nZugeordnet;
                if (student.m_cMarke > 0) ++k.m_aMarken[static_cast<std::size_t>(student.m_cMarke)];
                wal.m_nKurs = aktuell;
            }
        }
        const int n = wal.Anzahl();
        for (int i = 0; i < n; ++i) {
            const CKursOptEintrag& e = wal.m_aEintraege[static_cast<std::size_t>(i)];
            CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(e.m_nKurs)];
            if (e.m_nKurs == aktuell && wal.m_nVorherEintrag < 0) {
                wal.m_nVorherEintrag = i;
                if (wal.m_nKurs == aktuell) wal.m_nEintrag = i;
            }
            k.m_nBedarfSumme += 100 / n;
            ++k.m_nNennungen;
            k.m_nEintragSumme += n;
            k.m_nBedarf = k.m_nMaximum == 0 ? 0 : (k.m_nNennungen * k.m_nNennungen + k.m_nEintragSumme / 2) / k.m_nEintragSumme;
            if (n > 1) k.m_nFlags |= CKursOptKurs::kMitAlternativen;
        }
        const CKursOptKurs& erster = m_aKurse[static_cast<std::size_t>(wal.m_aEintraege.front().m_nKurs)];
        student.m_nStundenSumme += erster.m_nStunden;
        m_nStudentenStunden += erster.m_nStunden;
        student.m_nSortierung += erster.m_nStunden + (n == 1 ? 1 : 0);
        if (n == 1 && wal.m_nKurs < 0) {
            // A choice without alternatives has its course at once.
            wal.m_nKurs = wal.m_aEintraege.front().m_nKurs;
            wal.m_nEintrag = 0;
            CKursOptKurs& k = m_aKurse[static_cast<std::size_t>(wal.m_nKurs)];
            ++k.m_nZugeordnet;
            if (student.m_cMarke > 0) ++k.m_aMarken[static_cast<std::size_t>(student.m_cMarke)];
        }
    }
    // Every pair of the assigned courses (a course with itself too).
    const std::size_t anzahl = student.m_aWahlen.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        const CKursOptWahl& a = student.m_aWahlen[i];
        if (a.m_nKurs < 0) continue;
        for (std::size_t j = i; j < anzahl; ++j) {
            const CKursOptWahl& b = student.m_aWahlen[j];
            if (b.m_nKurs < 0) continue;
            const int wert = m_pMatrix->Add(a.m_nKurs, b.m_nKurs, 1);
            if (i == j || a.Anzahl() != 1 || b.Anzahl() != 1 || wert >= 1000) continue;
            m_pMatrix->Add(a.m_nKurs, b.m_nKurs, kEinzelwahlTrennung);
            CKursOptKurs& ka = m_aKurse[static_cast<std::size_t>(a.m_nKurs)];
            CKursOptKurs& kb = m_aKurse[static_cast<std::size_t>(b.m_nKurs)];
            const bool gleich = ka.m_nStunden == kb.m_nStunden;
            (gleich ? ka.m_nGleichKonflikte : ka.m_nUngleichKonflikte) += 1;
            (gleich ? kb.m_nGleichKonflikte : kb.m_nUngleichKonflikte) += 1;
        }
    }
}

void CKursOptimierung::BaueMatrix()
{
    m_pMatrix = std::make_unique<CKursKollMatrix>(static_cast<int>(m_aKurse.size()));
    for (auto& s : m_apStudenten) ZaehleStudent(*s);
}

void CKursOptimierung::TrennePaar(int a, int b, int wert)
{
    if (a < 0 || b < 0) return;
    if (m_pMatrix->Get(a, b) <= 1000) m_pMatrix->Add(a, b, wert);
}

bool CKursOptimierung::Vorbereiten()
{
    m_nArt = m_Einst.m_nArt;
    if (m_Einst.m_nMaxBandStunden == 0) m_Einst.m_nMaxBandStunden = 999;
    if (m_Einst.m_nMaxGesamtStunden == 0) m_Einst.m_nMaxGesamtStunden = 999;
    kursplanung::Aktualisieren();
    std::vector<CKurs*> alle = kursplanung::FillKurse(1);
    m_nKursGeneration = TheKursBestand().GetGeneration();
    std::stable_sort(alle.begin(), alle.end(),
                     [](const CKurs* a, const CKurs* b) { return a->GetFachName() < b->GetFachName(); });
    for (CKurs* kurs : alle) {
        if (kurs == nullptr || kurs->m_pUnt == nullptr) continue;
        CKursOptKurs k;
        k.m_pKurs = kurs;
        k.m_nStunden = kurs->m_pUnt->m_nStunden;
        if (const CUntSchueler* liste = kurs->m_pUnt->m_pSchueler.get()) {
            k.m_nMinimum = (liste->m_nLeer & CUntSchueler::kMinimumLeer) != 0 ? 0 : liste->m_nMinimum;
            k.m_nMaximum = (liste->m_nLeer & CUntSchueler::kMaximumLeer) != 0 ? 999 : liste->m_nMaximum;
        }
        k.m_nSuffix = kurs->GetFachNummer();
        m_aIndex[kurs] = static_cast<int>(m_aKurse.size());
        m_aKurse.push_back(k);
    }
    const std::vector<CStudent*> studenten = kursplanung::FillStudenten();
    KopiereStudenten(studenten);
    // Message 40080.3's "von": the courses that any student chooses, of
    // whatever grade.
    const int gewaehlt = VonAllenGewaehlt(studenten);
    if (!EntferneUngewaehlte()) {
        Melde(KursOptText(40080, 8, {}));
        return false;
    }
    if (m_Einst.m_nJahrgang != 0) {
        const int aktiv = static_cast<int>(std::count_if(studenten.begin(), studenten.end(),
                                                         [](const CStudent* s) { return !OptStudentVorMaske(*s); }));
        Melde(KursOptText(40080, 3,
                          {std::to_string(m_Einst.m_nJahrgang), std::to_string(m_aKurse.size()), std::to_string(gewaehlt),
                           std::to_string(m_apStudenten.size()), std::to_string(aktiv)}));
    }
    m_Fortschritt = {};
    for (CKursOptKurs& k : m_aKurse) {
        k.m_nOffen = k.m_nStunden;
        k.m_nNochZuPlatzieren = k.m_nStunden;
        m_Fortschritt.m_nOffeneKursStunden += k.m_nStunden;
        m_nGroessteStunden = std::max(m_nGroessteStunden, k.m_nStunden);
    }
    BaueMatrix();
    if (m_Einst.m_bKollisionErlaubt) {
        int groesste = 0;
        for (const auto& s : m_apStudenten) groesste = std::max(groesste, s->m_nStundenSumme);
        if (groesste > m_Einst.m_nMaxGesamtStunden) {
            m_Einst.m_nMaxGesamtStunden = groesste;
            m_Planung.m_aOptimierung[6] = groesste;
            Melde(KursOptText(40080, 2, {std::to_string(groesste)}));
        }
    }
    if (m_apStudenten.empty()) return false;
    const int n = static_cast<int>(m_aKurse.size());
    for (int a = 0; a < n; ++a) {
        const CLe* le = m_aKurse[static_cast<std::size_t>(a)].m_pKurs->m_pLe;
        if (le == nullptr || (le->m_nLeFlagsA & CLe::kPlatzhalter) != 0) continue;
        for (int b = a + 1; b < n; ++b) {
            if (m_aKurse[static_cast<std::size_t>(b)].m_pKurs->m_pLe == le) TrennePaar(a, b, kHarteTrennung);
        }
    }
    for (CKursOptKurs& k : m_aKurse) {
        if ((k.m_nFlags & CKursOptKurs::kMitAlternativen) == 0) k.m_nSuffix = 0;
    }
    std::stable_sort(m_apStudenten.begin(), m_apStudenten.end(),
                     [](const auto& a, const auto& b) { return a->m_nSortierung > b->m_nSortierung; });
    return true;
}

namespace {

// The periods (bit per period index) in which the course lesson has hours;
// all bits without a period table.
std::uint64_t KursPeriodenMaske(const CUnt& unt)
{
    const CUntPerioden* tabelle = FindUntPerioden(unt.m_nNummer, 0);
    if (tabelle == nullptr) return ~std::uint64_t{0};
    std::uint64_t maske = 0;
    for (std::size_t p = 0; p < tabelle->m_apKopien.size() && p < 64; ++p) {
        const CUnt* kopie = tabelle->m_apKopien[p];
        if (kopie != nullptr && kopie->m_nStunden > 0) maske |= std::uint64_t{1} << p;
    }
    return maske;
}

}  // namespace

void CKursOptimierung::Trennen()
{
    for (const CBandBed& bed : TheBandBedingungen()) {
        if ((bed.m_nFlags & CBandBed::kGeloescht) != 0) continue;
        if (bed.m_pVerknuepft != nullptr) {
            for (const CKurs* a : bed.m_apKurse) {
                for (const CKurs* b : bed.m_pVerknuepft->m_apKurse) TrennePaar(IndexOf(a), IndexOf(b), kHarteTrennung);
            }
        }
        if (bed.m_nMaxKurse >= 2) {
            CBedingung kopie;
            kopie.m_nLimit = bed.m_nMaxKurse;
            for (const CKurs* k : bed.m_apKurse) {
                if (IndexOf(k) >= 0) kopie.m_aKurse.push_back(IndexOf(k));
            }
            m_aBedingungen.push_back(std::move(kopie));
        }
        if (bed.m_nMaxKurse == 1) {
            for (std::size_t i = 0; i < bed.m_apKurse.size(); ++i) {
                for (std::size_t j = i + 1; j < bed.m_apKurse.size(); ++j) {
                    TrennePaar(IndexOf(bed.m_apKurse[i]), IndexOf(bed.m_apKurse[j]), kHarteTrennung);
                }
            }
        }
    }
    if (!m_Einst.m_bPeriodenRein) return;
    const int n = static_cast<int>(m_aKurse.size());
    std::vector<std::uint64_t> masken;
    masken.reserve(m_aKurse.size());
    for (const CKursOptKurs& k : m_aKurse) masken.push_back(KursPeriodenMaske(*k.m_pKurs->m_pUnt));
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            if ((masken[static_cast<std::size_t>(a)] & masken[static_cast<std::size_t>(b)]) == 0) {
                m_pMatrix->Set(a, b, kHarteTrennung);
            }
        }
    }
}
