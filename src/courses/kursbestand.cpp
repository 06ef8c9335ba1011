#include "courses/kursbestand.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/fensternachricht.h"
#include "base/kennbuchstaben.h"
#include "base/periodenzahl.h"
#include "base/programm.h"
#include "courses/kopplung_fenster.h"
#include "courses/kurs_iterator.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/elementetext.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/kursplanung.h"
#include "model/le.h"
#include "model/schule.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"

namespace {

constexpr std::uint32_t kKursNachricht = 0x8006;
constexpr std::intptr_t kHintKursListe = 0x20000;

// The course of one coupling line of a course lesson.
std::unique_ptr<CKurs> KursAusZeile(CUnt& unt, const CKoppZeile& zeile, int index)
{
    auto kurs = std::make_unique<CKurs>(&unt, unt.m_apFa[zeile.m_nFaIndex - 1U]);
    kurs->m_nZeile = index;
    if (zeile.m_nLeIndex != 0 && zeile.m_nLeIndex <= unt.m_apLe.size()) kurs->m_pLe = unt.m_apLe[zeile.m_nLeIndex - 1U];
    for (const std::uint8_t kla : zeile.m_aKlaIndex) {
        if (kla == 0 || kla > unt.m_apKla.size()) continue;
        kurs->m_apKla.push_back(unt.m_apKla[kla - 1U]);
        kurs->m_aKlaZeichen.push_back(kla <= unt.m_aKlaZeichen.size() ? unt.m_aKlaZeichen[kla - 1U] : ' ');
    }
    // An alias naming exactly these classes, else the class names.
    std::vector<CElement*> klassen(kurs->m_apKla.begin(), kurs->m_apKla.end());
    kurs->m_strName = ElementeText('K', klassen, -1, kElTextNurAlias);
    if (kurs->m_strName.empty()) {
        for (const CElement* kla : klassen) {
            if (!kurs->m_strName.empty()) kurs->m_strName += ' ';
            kurs->m_strName += kla->m_strName;
        }
    }
    return kurs;
}

// The courses of one lesson, appended in line order.
void KurseDesUnt(CUnt& unt, KursListe& ziel)
{
    if (unt.m_pSchueler == nullptr) return;
    if ((unt.m_nZustand3 & CUnt::kZ3Entfernt) != 0) {
        unt.m_pSchueler->Detach(unt);
        return;
    }
    if (unt.IsGeloescht()) return;
    int index = 0;
    for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
        if (zeile.m_nFaIndex != 0 && zeile.m_nFaIndex <= unt.m_apFa.size()) ziel.push_back(KursAusZeile(unt, zeile, index));
        ++index;
    }
}

// An exchange sort of neighbours that swaps only when the first is
// greater: equal keys keep their order (as std::stable_sort does).
template <class T, class Vergleich>
void TauschSort(std::vector<T*>& liste, Vergleich vergleich)
{
    std::stable_sort(liste.begin(), liste.end(), [&vergleich](const T* a, const T* b) { return vergleich(a, b) < 0; });
}

// The registered course planning: forwards to the open school's list.
class CKursPlanungWeiterleitung : public IKursPlanungDienste {
public:
    void Aktualisieren() override { TheKursBestand().EnsureKurse(); }
    CKurs* FindKurs(const CUnt* unt, const CFa* fach) override
    {
        TheKursBestand().EnsureKurse();
        return TheKursBestand().FindKurs(unt, fach);
    }
    std::vector<CKurs*> FillKurse(int flags) override { return TheKursBestand().FillKurse(flags, nullptr, 0); }
    std::vector<CKurs*> WalkKurse(int flags, const CKla* klasse, int jahrgang, int periode) override
    {
        std::vector<CKurs*> kurse;
        CKursIterator iter(flags, klasse, jahrgang, periode);
        for (CKurs* kurs = iter.First(); kurs != nullptr; kurs = iter.Next()) kurse.push_back(kurs);
        return kurse;
    }
    void Leeren() override { TheKursBestand().LeereListen(); }
};

}  // namespace

bool PasstKursFilter(const CKurs& kurs, int flags, const CKla* klasse, int jahrgang)
{
    return (flags & kursbestand::kAlle) != 0 ||
           ((flags & kursbestand::kMehrereJahrgaenge) != 0 && kurs.HatMehrereJahrgaenge()) ||
           ((flags & kursbestand::kKlasse) != 0 && kurs.HatKlasse(klasse)) ||
           ((flags & kursbestand::kJahrgang) != 0 && kurs.HatJahrgang(jahrgang));
}

std::string KlassenSortName(const CKla* klasse) { return klasse != nullptr ? klasse->m_strName : std::string("z"); }

void SortKurse(std::vector<CKurs*>& kurse, int flags)
{
    if ((flags & kursbestand::kSortFachIndex) != 0) {
        TauschSort(kurse, [](const CKurs* a, const CKurs* b) { return ElementIndex(a->m_pFa) - ElementIndex(b->m_pFa); });
    } else if ((flags & kursbestand::kSortName) != 0) {
        TauschSort(kurse, [](const CKurs* a, const CKurs* b) { return a->GetFachName().compare(b->GetFachName()); });
    }
}

void SortStudenten(std::vector<CStudent*>& studenten, int flags)
{
    if ((flags & 0xF00) == 0) return;
    const bool nachKlasse = (flags & kursbestand::kSortKlasse) != 0;
    const bool langname = (flags & kursbestand::kSortLangname) != 0;
    const auto name = [langname](const CStudent* s) -> const std::string& {
        return langname && !s->m_strLangname.empty() ? s->m_strLangname : s->m_strName;
    };
    TauschSort(studenten, [&](const CStudent* a, const CStudent* b) {
        if (nachKlasse) {
            const int r = CompareNational(KlassenSortName(a->m_pKlasse), KlassenSortName(b->m_pKlasse));
            if (r != 0) return r;
        }
        return CompareNational(name(a), name(b));
    });
}

void CKursBestand::BuildKurse(KursListe* ziel, int periode)
{
    const bool global = ziel == nullptr || periode < 0;
    KursListe& liste = global ? m_aKurse : *ziel;
    liste.clear();
    liste.reserve(100);
    CUntListe& unterrichte = TheUntListe();
    if (periode < 0 || GetPeriodenZahl() < 2) {
        for (const auto& unt : unterrichte.Unterrichte()) {
            if (unt != nullptr) KurseDesUnt(*unt, liste);
        }
    } else {
        unterrichte.NaeUnt(CUntListe::kNaeStart);
        int p = periode;
        while (CUnt* unt = unterrichte.NaeUnt(CUntListe::kNaeNaechster | CUntListe::kNaeNurPeriode, &p)) {
            KurseDesUnt(*unt, liste);
            p = periode;
        }
    }
    if (global) {
        ++m_nGeneration;
        BandBedingungenAufloesen();
        unterrichte.ClearAenderung(CUntListe::kKurswahlen);
    }
}

void CKursBestand::RebuildKurse()
{
    const bool vorher = !m_aKurse.empty();
    BuildKurse(nullptr, -1);
    if (vorher) NachrichtAnAlle(kKursNachricht, 0, kHintKursListe);
}

void CKursBestand::EnsureKurse()
{
    CUntListe& unterrichte = TheUntListe();
    if (m_aKurse.empty()) {
        BuildKurse(nullptr, -1);
    } else if (unterrichte.HatAenderung(CUntListe::kKurswahlen)) {
        RebuildKurse();
    }
    unterrichte.ClearAenderung(CUntListe::kKurswahlen);
}

void CKursBestand::RefreshKurseIfStale()
{
    CUntListe& unterrichte = TheUntListe();
    if (!unterrichte.HatAenderung(CUntListe::kKurswahlen)) return;
    unterrichte.ClearAenderung(CUntListe::kKurswahlen);
    RebuildKurse();
}

void CKursBestand::Clear()
{
    LeereListen();
    TheKursPlanung().Clear();
}

void CKursBestand::LeereListen()
{
    m_aKurse.clear();
    m_aKursePeriode.clear();
    ++m_nGeneration;
    ++m_nPeriodeGeneration;
}

CKurs* CKursBestand::FindKurs(const CUnt* unt, const CFa* fach) const
{
    for (const auto& kurs : m_aKurse) {
        if (kurs->m_pUnt == unt && (fach == nullptr || kurs->m_pFa == fach)) return kurs.get();
    }
    return nullptr;
}

CKurs* CKursBestand::FindKursByNr(int nummer, std::string_view fach) const
{
    CUnt* unt = TheUntListe().FindByNr(nummer, 0);
    CElListe* faecher = TheDaten().GetListe('F');
    CElement* fa = faecher != nullptr ? faecher->FindByName(fach, 0) : nullptr;
    if (unt == nullptr || fa == nullptr) return nullptr;
    return FindKurs(unt, static_cast<const CFa*>(fa));
}

std::vector<CKurs*> CKursBestand::FillKurseByNr(const std::vector<int>& nummern,
                                                const std::vector<std::string>& faecher) const
{
    std::vector<CKurs*> kurse;
    const std::size_t n = std::min(nummern.size(), faecher.size());
    kurse.reserve(n);
    for (std::size_t i = 0; i < n; ++i) kurse.push_back(FindKursByNr(nummern[i], faecher[i]));
    return kurse;
}

std::vector<CKurs*> CKursBestand::FillKurse(int flags, const CKla* klasse, int jahrgang)
{
    EnsureKurse();
    std::vector<CKurs*> kurse;
    kurse.reserve(60);
    for (const auto& kurs : m_aKurse) {
        if (PasstKursFilter(*kurs, flags, klasse, jahrgang)) kurse.push_back(kurs.get());
    }
    SortKurse(kurse, flags);
    return kurse;
}

std::vector<CStudent*> CKursBestand::FillStudenten(int flags, const CKla* klasse, int jahrgang)
{
    std::vector<CStudent*> studenten;
    studenten.reserve(60);
    CElListe* liste = TheDaten().GetListe('T');
    if (liste == nullptr) return studenten;
    const bool mehrere = liste->Elemente().size() > 1;
    for (const auto& element : liste->Elemente()) {
        auto* student = dynamic_cast<CStudent*>(element.get());
        if (student == nullptr) continue;
        if (mehrere && student->m_strName == ".") student->SetGeloescht(true);
        if (student->IsGeloescht()) {
            student->ClearWahlen(CStudent::kWahlenAlle);
            continue;
        }
        const CKla* eigene = student->m_pKlasse;
        if ((flags & kursbestand::kStudentKlasse) != 0 && eigene != klasse) continue;
        if ((flags & kursbestand::kStudentJahrgang) != 0 && jahrgang > 0 && eigene != nullptr &&
            eigene->m_nJahrgang != jahrgang) {
            continue;
        }
        studenten.push_back(student);
    }
    SortStudenten(studenten, flags);
    return studenten;
}

const KursListe& CKursBestand::KursePeriode(int periode)
{
    BuildKurse(&m_aKursePeriode, periode);
    ++m_nPeriodeGeneration;
    return m_aKursePeriode;
}

CKursBestand& TheKursBestand() { return TheSchule().Teil<CKursBestand>(); }

void KursPlanungAnmelden()
{
    SetKursPlanungDienste(&TheDienste().Objekt<CKursPlanungWeiterleitung>());
    KursDiensteAnmelden();
}
