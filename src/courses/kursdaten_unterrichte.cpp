// The course data refresh, its last step: choices are re-linked to the
// current period's lessons, every course lesson is checked (messages 10147,
// 10135, 10136), its student list put into the fixed order, and each listed
// student gets a choice assigned to it.

#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "courses/detail/kursdaten_hilfen.h"
#include "courses/kursdaten_refresh.h"
#include "model/aktuelleperiode.h"
#include "model/automeldungen.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kursdaten.h"
#include "model/le.h"
#include "model/untliste.h"
#include "model/untperioden.h"

namespace {

using kursdaten::Hat;

// "Alle Studenten der Klasse(n) haben diesen Kurs gewählt" ...
constexpr int kMeldungAlleGewaehlt = 10147;
// "Unterricht mit Studenten-Kurs-Wahl sollte nicht gekoppelt sein" ...
constexpr int kMeldungGekoppelt = 10135;
// "... In einer Kopplung darf nicht 2 mal das selbe Fach vorkommen"
constexpr int kMeldungFachDoppelt = 10136;
constexpr int kFlagsUnterricht = 0x143;
constexpr int kFlagFachDoppelt = 0x08;
// More course students than this in the lesson's classes make the test of
// a course that every student chose meaningful.
constexpr int kMindestKlassenStudenten = 10;

// The subject an alternative of the lesson names; null when none does.
CFa* AlternativenFach(const CWal& wal, const CUnt& unt)
{
    for (const CWalEintrag& eintrag : wal.m_aEintraege) {
        if (eintrag.m_pKurs == &unt) return eintrag.m_pFa;
    }
    return nullptr;
}

// The choice's subject when it has none: its alternative's of the lesson,
// else the lesson's first.
void FachErgaenzen(CWal& wal, const CUnt& unt)
{
    if (wal.m_pFa != nullptr) return;
    wal.m_pFa = AlternativenFach(wal, unt);
    if (wal.m_pFa == nullptr && !unt.m_apFa.empty()) wal.m_pFa = unt.m_apFa.front();
}

// The finding of the lesson's checks (a later one replaces an earlier
// one): the message number (0: none), its flag and its second line.
struct Befund {
    int nr = 0;
    int flag = 0;
    std::string zeile;
};

// The coupling line's subject or teacher; null when it names none.
template <class T>
T* ZeilenElement(const std::vector<T*>& elemente, std::uint8_t index)
{
    return index != 0 && index <= elemente.size() ? elemente[index - 1U] : nullptr;
}

Befund UnterrichtPruefen(const CUnt& unt)
{
    Befund befund;
    const CKursDaten& daten = TheKursDaten();
    int klassenStudenten = 0;
    for (const CKla* klasse : unt.m_apKla) klassenStudenten += daten.GetKursStudenten(klasse);
    if (klassenStudenten > kMindestKlassenStudenten &&
        klassenStudenten <= static_cast<int>(unt.m_pSchueler->m_apStudenten.size())) {
        befund = {kMeldungAlleGewaehlt, 0, {}};
    }
    if (unt.m_apFa.size() > 1) befund = {kMeldungGekoppelt, 0, {}};
    const auto& zeilen = unt.m_aKoppZeilen;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const CLe* lehrer = ZeilenElement(unt.m_apLe, zeilen[i].m_nLeIndex);
        CFa* fach = ZeilenElement(unt.m_apFa, zeilen[i].m_nFaIndex);
        if (lehrer == nullptr || fach == nullptr) continue;
        const bool doppelt = std::any_of(zeilen.begin(), zeilen.begin() + static_cast<std::ptrdiff_t>(i), [&](const CKoppZeile& frueher) {
            return ZeilenElement(unt.m_apFa, frueher.m_nFaIndex) == fach && ZeilenElement(unt.m_apLe, frueher.m_nLeIndex) != lehrer;
        });
        if (doppelt) {
            befund = {kMeldungFachDoppelt, kFlagFachDoppelt, ElementText(fach, false, 0)};
            break;
        }
    }
    return befund;
}

}  // namespace

void kursdaten::RelinkWahlenPeriode()
{
    if (GetPeriodenZahl() < 2) return;
    const int aktuelle = AktuellePeriode();
    for (CStudent* student : kursdaten::AlleStudenten()) {
        if (student->IsGeloescht()) continue;
        for (const auto& wal : student->m_apWahlen) {
            if (wal->m_nUntNummer == 0) continue;
            if (wal->m_pKurs != nullptr && wal->m_pKurs->m_nPeriode == aktuelle) continue;
            CUnt* unt = GetUntPer(wal->m_nUntNummer, aktuelle);
            if (unt == nullptr) continue;
            wal->m_pKurs = unt;
            FachErgaenzen(*wal, *unt);
            if (unt->m_pSchueler != nullptr) kursdaten::InKursListe(*unt, *student);
        }
    }
}

void kursdaten::LinkKursStudenten(CUnt& unt)
{
    for (CStudent* student : unt.m_pSchueler->m_apStudenten) {
        if (student == nullptr) continue;
        const auto& wahlen = student->m_apWahlen;
        if (std::any_of(wahlen.begin(), wahlen.end(), [&unt](const auto& w) { return w->m_pKurs == &unt; })) continue;
        CWal* wal = nullptr;
        for (const auto& w : wahlen) {
            if (w->m_pKurs == nullptr && w->m_nUntNummer == unt.m_nNummer) {
                wal = w.get();
                break;
            }
        }
        if (wal == nullptr) wal = student->GetWahlFuerKurs(&unt, nullptr);
        if (wal == nullptr) wal = student->AddWahl(-1);
        wal->m_pKurs = &unt;
        wal->m_nUntNummer = unt.m_nNummer;
        FachErgaenzen(*wal, unt);
        if (wal->m_aEintraege.empty()) wal->AddAlternative(&unt, wal->m_pFa, nullptr);
        if (!Hat(student->m_apUnterrichte, &unt)) student->m_apUnterrichte.push_back(&unt);
    }
}

void kursdaten::CheckKursUnterrichte(int folge)
{
    kursdaten::RelinkWahlenPeriode();
    for (const auto& gehalten : TheUntListe().Unterrichte()) {
        CUnt* unt = gehalten.get();
        if (unt == nullptr || unt->IsGeloescht() || unt->m_pSchueler == nullptr) continue;
        const Befund befund = UnterrichtPruefen(*unt);
        const std::string nrText = unt->GetNrText(CUnt::kTextMitTitel | CUnt::kTextZeilenvorschub);
        if (befund.nr != 0 && befund.zeile.empty()) {
            AutoMeldungIdText(befund.nr, nrText, befund.flag | kFlagsUnterricht);
        } else if (befund.nr != 0) {
            AutoMeldungIdTexts(befund.nr, nrText, befund.zeile, befund.flag | kFlagsUnterricht);
        }
        SortKursStudenten(unt->m_pSchueler->m_apStudenten, folge);
        kursdaten::LinkKursStudenten(*unt);
    }
}
