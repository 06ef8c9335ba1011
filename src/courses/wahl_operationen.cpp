#include "courses/wahl_operationen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/kennbuchstaben.h"
#include "base/periodenzahl.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/kursdaten.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untperioden.h"
#include "model/untschueler.h"

namespace {

// The student at the position of the student list; null past its end or
// for an element that is not a student.
CStudent* StudentAn(std::size_t position)
{
    const CElListe* liste = TheDaten().GetListe('T');
    if (liste == nullptr || position >= liste->Elemente().size()) return nullptr;
    return dynamic_cast<CStudent*>(liste->Elemente()[position].get());
}

std::size_t StudentenZahl()
{
    const CElListe* liste = TheDaten().GetListe('T');
    return liste != nullptr ? liste->Elemente().size() : 0;
}

template <class F>
void FuerAlleStudenten(F&& f)
{
    for (std::size_t i = 0; i < StudentenZahl(); ++i) {
        if (CStudent* student = StudentAn(i)) f(*student);
    }
}

// A lesson counted by its number: -1 for a missing lesson.
std::int32_t WahlUntNummer(const CUnt* unt) { return unt != nullptr ? unt->m_nNummer : -1; }

// The two choices have the same alternatives: the same number (above 0),
// each of `p`'s with one of `q`'s of the same subject and lesson number.
bool GleicheAlternativen(const CWal& p, const CWal& q)
{
    if (p.m_aEintraege.empty() || p.m_aEintraege.size() != q.m_aEintraege.size()) return false;
    return std::all_of(p.m_aEintraege.begin(), p.m_aEintraege.end(), [&q](const CWalEintrag& e) {
        return std::any_of(q.m_aEintraege.begin(), q.m_aEintraege.end(), [&e](const CWalEintrag& f) {
            return f.m_pFa == e.m_pFa && WahlUntNummer(f.m_pKurs) == WahlUntNummer(e.m_pKurs);
        });
    });
}

// The subject of the line; null for a line without one.
CFa* ZeilenFach(const CUnt& unt, const CKoppZeile& zeile)
{
    if (zeile.m_nFaIndex == 0 || zeile.m_nFaIndex > unt.m_apFa.size()) return nullptr;
    return unt.m_apFa[zeile.m_nFaIndex - 1U];
}

}  // namespace

CStudent* NextStudent(CStudentIter& iter, int flags)
{
    if ((flags & kStudentStart) != 0) {
        iter.m_nPosition = 0;
        return nullptr;
    }
    while (iter.m_nPosition < StudentenZahl()) {
        CStudent* student = StudentAn(iter.m_nPosition++);
        if (student != nullptr && !student->IsGeloescht()) return student;
    }
    return nullptr;
}

CWal* FindGleicheWahlAb(const CWal& wal, std::size_t& position)
{
    for (std::size_t i = position; i < StudentenZahl(); ++i) {
        const CStudent* student = StudentAn(i);
        if (student == nullptr || student->IsGeloescht()) continue;
        if (CWal* gleich = student->FindGleicheWahl(wal)) {
            position = i;
            return gleich;
        }
    }
    return nullptr;
}

void ReleaseKlassenWahlen(const CKla* klasse, int jahrgang)
{
    FuerAlleStudenten([klasse, jahrgang](CStudent& student) {
        const CKla* eigene = student.m_pKlasse;
        if (klasse != nullptr && eigene != klasse) return;
        if (klasse == nullptr && jahrgang > 0 && (eigene == nullptr || eigene->m_nJahrgang != jahrgang)) return;
        student.ReleaseAllKurse();
    });
}

void DeleteAlleWahlen()
{
    FuerAlleStudenten([](CStudent& student) { student.ClearWahlen(0); });
}

void CopyKursStudenten(CUnt& ziel, const CUnt& quelle)
{
    if (&ziel == &quelle) return;
    if (quelle.m_pSchueler == nullptr) {
        ziel.SetSchuelerListe(0);
        return;
    }
    if (ziel.m_pSchueler == nullptr) ziel.m_pSchueler = std::make_unique<CUntSchueler>();
    ziel.m_pSchueler->CopyFrom(*quelle.m_pSchueler);
    ziel.DuplicateKurswahlen(quelle);
}

int CopyWahlenInPerioden(CStudent& student)
{
    const int aktuelle = AktuellePeriode();
    int aenderungen = 0;
    for (const auto& p : student.m_apWahlen) {
        for (const auto& q : student.m_apWahlenPerioden) {
            if (q == p || q->m_nPeriode == aktuelle || !GleicheAlternativen(*p, *q)) continue;
            bool geaendert = false;
            const bool qOffen = q->m_pKurs == nullptr || q->m_pKurs->m_nNummer == -1;
            if (qOffen && p->m_pKurs != nullptr) {
                if (CUnt* kopie = GetUntPer(p->m_pKurs->m_nNummer, q->m_nPeriode)) {
                    q->m_nUntNummer = p->m_pKurs->m_nNummer;
                    q->m_pKurs = kopie;
                    if (kopie->m_pSchueler == nullptr) kopie->m_pSchueler = std::make_unique<CUntSchueler>();
                    auto& liste = kopie->m_pSchueler->m_apStudenten;
                    if (std::find(liste.begin(), liste.end(), &student) == liste.end()) liste.push_back(&student);
                    q->m_pFa = p->m_pFa;
                    geaendert = true;
                }
            }
            if (q->m_strText != p->m_strText) {
                q->m_strText = p->m_strText;
                geaendert = true;
            }
            if (geaendert) ++aenderungen;
        }
    }
    return aenderungen;
}

int CopyAlleWahlenInPerioden(const FnWahlSchritt& schritt)
{
    if (GetPeriodenZahl() < 2) return 0;
    const auto schritte = static_cast<int>(StudentenZahl());
    int summe = 0;
    for (int i = 0; i < schritte; ++i) {
        CStudent* student = StudentAn(static_cast<std::size_t>(i));
        if (student == nullptr || student->IsGeloescht()) continue;
        if (schritt && !schritt(i + 1, schritte, student->m_strName)) break;
        summe += CopyWahlenInPerioden(*student);
    }
    if (summe > 0) KursDatenVeraltet();
    return summe;
}

int GetKursBelegung(const CUnt& unt, const CFa* fach, int periode, std::string_view zeichen)
{
    if (unt.m_pSchueler != nullptr) {
        const auto& studenten = unt.m_pSchueler->m_apStudenten;
        return static_cast<int>(std::count_if(studenten.begin(), studenten.end(), [&](const CStudent* student) {
            const CWal* wal = student != nullptr ? student->FindWahl(&unt, fach, periode) : nullptr;
            return wal != nullptr && MatchZeichen(zeichen, wal->m_strText);
        }));
    }
    for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
        if (ZeilenFach(unt, zeile) != fach || fach == nullptr) continue;
        int anzahl = 0;
        if ((zeile.m_nFlags & CKoppZeile::kAnzahl1Leer) == 0) anzahl += zeile.m_nSchueler1;
        if ((zeile.m_nFlags & CKoppZeile::kAnzahl2Leer) == 0) anzahl += zeile.m_nSchueler2;
        return anzahl;
    }
    return 0;
}

CFa* FindKoppFach(CUnt& unt, std::string_view name, CKla* klasse)
{
    CFa* ohneGross = nullptr;
    for (CKoppZeile& zeile : unt.m_aKoppZeilen) {
        CFa* fach = ZeilenFach(unt, zeile);
        if (fach == nullptr) continue;
        if (name.empty() || fach->m_strName == name) {
            if (klasse != nullptr) {
                const auto position = static_cast<std::uint8_t>(KlasseImUnterricht(unt, *klasse));
                auto& indizes = zeile.m_aKlaIndex;
                if (std::find(indizes.begin(), indizes.end(), position) == indizes.end()) indizes.push_back(position);
            }
            return fach;
        }
        if (CompareNational(fach->m_strName, name) == 0) ohneGross = fach;
    }
    return ohneGross;
}

void SortWahlEintraege(std::vector<CWalEintrag>& eintraege, int flags)
{
    if ((flags & kWahlSortFachIndex) != 0) {
        std::stable_sort(eintraege.begin(), eintraege.end(),
                         [](const CWalEintrag& a, const CWalEintrag& b) { return ElementIndex(a.m_pFa) < ElementIndex(b.m_pFa); });
    } else if ((flags & kWahlSortFachName) != 0) {
        std::stable_sort(eintraege.begin(), eintraege.end(),
                         [](const CWalEintrag& a, const CWalEintrag& b) { return ElementName(a.m_pFa) < ElementName(b.m_pFa); });
    }
}

int KlasseImUnterricht(CUnt& unt, CKla& klasse)
{
    const auto stelle = std::find(unt.m_apKla.begin(), unt.m_apKla.end(), &klasse);
    if (stelle != unt.m_apKla.end()) return static_cast<int>(stelle - unt.m_apKla.begin()) + 1;
    unt.m_apKla.push_back(&klasse);
    if (!unt.m_aKlaZeichen.empty()) unt.m_aKlaZeichen.resize(unt.m_apKla.size(), ' ');
    return static_cast<int>(unt.m_apKla.size());
}
