// The student's courses: linking choices to courses and releasing them,
// the lessons a student takes, and the hours they add up to. Every change
// keeps the choice, the course's student list and the student's lesson
// list in step.

#include <algorithm>
#include <map>
#include <type_traits>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/aktuelleperiode.h"
#include "model/detail/kurswahl.h"
#include "model/dokumentaenderung.h"
#include "model/fa.h"
#include "model/kursdaten.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

using kurswahl::Enthaelt;

// Removes every entry of the element; the number removed.
template <class T>
int Entferne(std::vector<T*>& liste, const std::type_identity_t<T>* element)
{
    const auto weg = std::remove(liste.begin(), liste.end(), element);
    const auto anzahl = static_cast<int>(liste.end() - weg);
    liste.erase(weg, liste.end());
    return anzahl;
}

template <class T>
void AddOnce(std::vector<T*>& liste, T* element)
{
    if (!Enthaelt(liste, element)) liste.push_back(element);
}

CFa* ErstesFach(const CUnt& unt) { return unt.m_apFa.empty() ? nullptr : unt.m_apFa.front(); }

// The choice's course, or without one (unless only linked courses count)
// the lesson of its first entry.
const CUnt* WahlUnterricht(const CWal& wal, bool nurVerknuepfte)
{
    if (wal.m_pKurs != nullptr || nurVerknuepfte || wal.m_aEintraege.empty()) return wal.m_pKurs;
    return wal.m_aEintraege.front().m_pKurs;
}

}  // namespace

bool LinkKurs(CWal& wal, CUnt* kurs, CFa* fach, CStudent& student)
{
    DetachKurs(wal, student);
    if (kurs == nullptr || kurs->m_pSchueler == nullptr) return false;
    wal.m_pKurs = kurs;
    wal.m_nUntNummer = kurs->m_nNummer;
    wal.m_pFa = fach;
    KursDatenVeraltet();
    AddOnce(kurs->m_pSchueler->m_apStudenten, &student);
    AddOnce(student.m_apUnterrichte, kurs);
    return true;
}

bool DetachKurs(CWal& wal, CStudent& student)
{
    CUnt* kurs = wal.m_pKurs;
    if (kurs == nullptr) return false;
    student.AusKursListe(kurs);
    Entferne(student.m_apUnterrichte, kurs);
    wal.m_pKurs = nullptr;
    wal.m_pFa = nullptr;
    wal.m_nUntNummer = 0;
    KursDatenVeraltet();
    return true;
}

int CStudent::AusKursListe(CUnt* kurs) const
{
    if (kurs == nullptr || kurs->m_pSchueler == nullptr) return 0;
    return Entferne(kurs->m_pSchueler->m_apStudenten, this);
}

int CStudent::EntferneAusKurs(CUnt* kurs)
{
    const int anzahl = AusKursListe(kurs);
    Entferne(m_apUnterrichte, kurs);
    return anzahl;
}

void CStudent::LoeseAlleKurse()
{
    for (const auto* liste : {&m_apWahlen, &m_apWahlenPerioden}) {
        for (const auto& wal : *liste) DetachKurs(*wal, *this);
    }
}

void CStudent::ReleaseAllKurse()
{
    for (const auto& wal : m_apWahlen) DetachKurs(*wal, *this);
}

CWal* CStudent::GetWahlFuerKurs(const CUnt* kurs, const CFa* fach) const
{
    if (kurs == nullptr) return nullptr;
    for (const auto& wal : m_apWahlen) {
        if (wal->m_pKurs != kurs) continue;
        const CFa* wahlFach = wal->m_pFa != nullptr ? wal->m_pFa : ErstesFach(*kurs);
        if (fach == nullptr || wahlFach == fach) return wal.get();
    }
    for (const auto& wal : m_apWahlen) {
        if (KursEintraege(*wal, kurs, fach) > 0) return wal.get();
    }
    return nullptr;
}

bool CStudent::HasUnt(const CUnt* unt, const CFa* fach) const
{
    if (unt == nullptr) return false;
    if (unt->m_pSchueler == nullptr) return kurswahl::HatKlasse(*unt, m_pKlasse);
    if (!Enthaelt(unt->m_pSchueler->m_apStudenten, this)) return false;
    return fach == nullptr || Enthaelt(unt->m_apFa, fach);
}

int CStudent::AnzahlKursWahlen(bool nurVerknuepfte) const
{
    return static_cast<int>(std::count_if(m_apWahlen.begin(), m_apWahlen.end(), [nurVerknuepfte](const auto& wal) {
        return WahlUnterricht(*wal, nurVerknuepfte) != nullptr;
    }));
}

int CStudent::SummeWochenstunden(bool nurVerknuepfte, bool ohneKlasse) const
{
    int summe = 0;
    std::vector<const CUnt*> gezaehlt;
    for (const auto& wal : m_apWahlen) {
        const CUnt* unt = WahlUnterricht(*wal, nurVerknuepfte);
        if (unt == nullptr || unt->IsGeloescht() || Enthaelt(gezaehlt, unt)) continue;
        gezaehlt.push_back(unt);
        summe += unt->m_nStunden;
    }
    if (ohneKlasse || m_pKlasse == nullptr) return summe;
    // The class's own lessons; the parts of a divided class run at the same
    // time, so of each division mark only the longest counts.
    std::map<char, int> groessteJeTeilung;
    for (const CUnt* unt : m_pKlasse->m_apUnterrichte) {
        if (unt == nullptr || unt->IsGeloescht() || unt->m_pSchueler != nullptr) continue;
        const char teilung = kurswahl::Teilungszeichen(*unt, m_pKlasse);
        if (teilung == 0) {
            summe += unt->m_nStunden;
        } else {
            int& groesste = groessteJeTeilung[teilung];
            groesste = std::max(groesste, static_cast<int>(unt->m_nStunden));
        }
    }
    for (const auto& [teilung, stunden] : groessteJeTeilung) summe += stunden;
    return summe;
}

int CStudent::FindKoppZeile(const CUnt* unt, const CFa* fach) const
{
    if (unt == nullptr || fach == nullptr) return -1;
    const auto element = [](const auto& liste, int position) {
        return position >= 1 && static_cast<std::size_t>(position) <= liste.size() ? liste[static_cast<std::size_t>(position) - 1]
                                                                                     : nullptr;
    };
    for (std::size_t i = 0; i < unt->m_aKoppZeilen.size(); ++i) {
        const CKoppZeile& zeile = unt->m_aKoppZeilen[i];
        if (element(unt->m_apFa, zeile.m_nFaIndex) != fach) continue;
        const bool mitKlasse = std::any_of(zeile.m_aKlaIndex.begin(), zeile.m_aKlaIndex.end(), [&](std::uint8_t position) {
            return m_pKlasse != nullptr && element(unt->m_apKla, position) == m_pKlasse;
        });
        if (mitKlasse) return static_cast<int>(i);
    }
    return -1;
}

bool CStudent::HatKursWahl(const CFa* fach, const CDatum* datum)
{
    int periode = AktuellePeriode();
    if (datum != nullptr) {
        if (const CSjTag* tag = AktuellesSchuljahr().GetTagRecord(datum->GetTag())) periode = tag->m_nPeriode;
    }
    const bool perioden = GetPeriodenZahl() > 1 && !m_apWahlenPerioden.empty();
    for (const auto& wal : perioden ? m_apWahlenPerioden : m_apWahlen) {
        if (wal->m_pFa == fach && (!perioden || wal->m_nPeriode == periode)) return true;
    }
    if (m_pKlasse == nullptr) return true;
    std::vector<CUnt*> unterrichte;
    m_pKlasse->GetUnterrichteDerPeriode(unterrichte, periode, 0);
    bool klasseHatFach = false;
    for (const CUnt* unt : unterrichte) {
        if (!Enthaelt(unt->m_apFa, fach)) continue;
        klasseHatFach = true;
        if (unt->m_pSchueler != nullptr || !kurswahl::HatKlasse(*unt, m_pKlasse)) continue;
        const bool amDatum = datum == nullptr || unt->m_pZeitbereich == nullptr || unt->m_pZeitbereich->ContainsDay(datum->GetTag());
        if (amDatum) return true;
    }
    return !klasseHatFach;
}

int CStudent::ChangeKursEintraege(CUnt* kurs, const CFa* fach, int flags)
{
    const bool verknuepfen = (flags & 4) != 0;
    const bool loesen = (flags & 2) != 0;
    const bool ohneKursWeg = (flags & 8) != 0;
    const auto trifft = [kurs](const CUnt* anderer) { return anderer != nullptr && (kurs == nullptr || anderer == kurs); };
    int beruehrt = 0;
    const std::vector<std::shared_ptr<CWal>> wahlen = m_apWahlen;
    for (const auto& wal : wahlen) {
        if (fach != nullptr && wal->m_pFa != fach) continue;
        if (verknuepfen && wal->m_pKurs == nullptr && kurs != nullptr) LinkKurs(*wal, kurs, wal->m_pFa, *this);
        if (loesen && trifft(wal->m_pKurs)) DetachKurs(*wal, *this);
        for (CWalEintrag& eintrag : wal->m_aEintraege) {
            if (verknuepfen && eintrag.m_pKurs == nullptr && kurs != nullptr) {
                eintrag.m_pKurs = kurs;
                eintrag.m_nUntNummer = kurs->m_nNummer;
                ++beruehrt;
            }
            if (loesen && trifft(eintrag.m_pKurs)) {
                eintrag.m_pKurs = nullptr;
                eintrag.m_nUntNummer = 0;
                ++beruehrt;
            }
        }
        if (!ohneKursWeg) continue;
        auto& eintraege = wal->m_aEintraege;
        const auto weg = std::remove_if(eintraege.begin(), eintraege.end(), [](const CWalEintrag& e) { return e.m_pKurs == nullptr; });
        if (weg == eintraege.end()) continue;
        beruehrt += static_cast<int>(eintraege.end() - weg);
        eintraege.erase(weg, eintraege.end());
        // A choice that lost its last entry here goes.
        if (eintraege.empty()) {
            DetachKurs(*wal, *this);
            DeleteWahl(wal.get());
        }
    }
    return beruehrt;
}

int CStudent::ErsetzeKurs(CUnt* alt, CUnt* neu)
{
    if (alt == nullptr) return 0;
    int geaendert = 0;
    for (const auto& wal : m_apWahlen) {
        if (wal->m_pKurs == alt) LinkKurs(*wal, neu, wal->m_pFa, *this);
        for (CWalEintrag& eintrag : wal->m_aEintraege) {
            if (eintrag.m_pKurs != alt) continue;
            eintrag.m_pKurs = neu;
            eintrag.m_nUntNummer = neu != nullptr ? neu->m_nNummer : 0;
            ++geaendert;
        }
    }
    return geaendert;
}

bool CStudent::RemoveKurs(CUnt* kurs, const CFa* fach, int flags)
{
    CWal* wal = GetWahlFuerKurs(kurs, fach);
    if (wal == nullptr) return false;
    DetachKurs(*wal, *this);
    if ((flags & 1) != 0 && wal->m_aEintraege.size() < 2) DeleteWahl(wal);
    MarkDokumentGeaendert();
    EntferneAusKurs(kurs);
    // (The database queue takes the student's change here, action 103/170,
    // once the database layer exists.)
    return true;
}

CWal* CStudent::ChangeWahl(CWal* wal, CUnt* ziel, int flags, int* code)
{
    if (code != nullptr) *code = 0;
    if (wal == nullptr) return nullptr;
    if (ziel == nullptr) {
        DetachKurs(*wal, *this);
        MarkDokumentGeaendert();
        return wal;
    }
    int konflikt = 0;
    const CWal* anderer = PruefeKursKonflikt(ziel, &konflikt, flags);
    if (code != nullptr) *code = konflikt;
    if (anderer != nullptr && konflikt != 0) return nullptr;
    LinkKurs(*wal, ziel, wal->m_pFa, *this);
    MarkDokumentGeaendert();
    return wal;
}

bool CStudent::AssignKurs(CWal* wal, CUnt* ziel, int flags)
{
    if (wal == nullptr || ziel == nullptr) return false;
    MarkDokumentGeaendert();
    if ((flags & 1) == 0) {
        int code = 0;
        if (PruefeKursKonflikt(ziel, &code, kKonfliktFragen | 1) != nullptr && code != 0) return false;
    }
    CFa* fach = wal->m_pFa;
    if (CUnt* alt = wal->m_pKurs) {
        DetachKurs(*wal, *this);
        EntferneAusKurs(alt);
    }
    const bool verknuepft = LinkKurs(*wal, ziel, fach, *this);
    // (Unless flag 1 the database queue takes the student's change here.)
    return verknuepft;
}

CWal* CStudent::AddKursWahl(CUnt* kurs, CFa* fach, int flags)
{
    if (kurs == nullptr) return nullptr;
    if ((flags & 0x40) == 0 && !PruefeKurswahl(kurs, fach, flags)) return nullptr;
    CWal* wal = GetWahlFuerKurs(kurs, fach);
    if (wal == nullptr) {
        wal = AddWahl(-1);
        CWalEintrag eintrag;
        eintrag.m_pFa = fach;
        eintrag.m_pKurs = kurs;
        eintrag.m_nUntNummer = kurs->m_nNummer;
        eintrag.m_nFlags = 1;
        wal->m_aEintraege.push_back(eintrag);
    }
    LinkKurs(*wal, kurs, fach, *this);
    // (The database queue takes the student's change here.)
    return wal;
}
