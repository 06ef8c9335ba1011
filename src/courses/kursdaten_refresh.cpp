// The course data refresh, its first two steps: the choices' entries are
// resolved and their subject patterns expanded, then every student's
// choices are repaired, checked for lessons chosen twice and the students
// grouped by their course lessons.

#include "courses/kursdaten_refresh.h"

#include <string>
#include <vector>

#include "base/kennbuchstaben.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "courses/detail/kursdaten_hilfen.h"
#include "courses/wahl_operationen.h"
#include "model/automeldungen.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kursdaten.h"
#include "model/periodenname.h"
#include "model/untelemente.h"
#include "model/untliste.h"

namespace {

using kursdaten::Hat;
using kursdaten::Weg;

// "Unterricht mit Studenten-Kurs-Wahl:" / "In der Kurswahl des Studenten
// ist 2 mal der selbe Unterricht"
constexpr int kMeldungDoppelt = 10138;
constexpr int kFlagsDoppelt = 0x14B;
constexpr int kRefreshTextPeriode = 6018;

// The subjects of the lesson as the class sees it.
std::vector<CFa*> FaecherFuerKlasse(CUnt& unt, CKla& klasse)
{
    CUntElemente elemente;
    elemente.m_pElement = &klasse;
    elemente.Fill(&unt, 0);
    return elemente.m_apFa;
}

// Each subject pattern of the choice becomes the alternatives of the
// class's lessons (in the choice's period) whose subjects match it.
void MusterAufloesen(CWal& wal, CKla& klasse)
{
    for (std::size_t i = 0; i < wal.m_astrTexte.size(); ++i) {
        const std::string& muster = wal.m_astrTexte[i];
        const std::uint8_t prioritaet = i < wal.m_aBytes.size() && wal.m_aBytes[i] != 0 ? wal.m_aBytes[i] : 1;
        klasse.AlleUnterrichte(CStpEl::kUntStart, nullptr);
        int periode = wal.m_nPeriode;
        const int option = GetPeriodenZahl() > 1 ? CStpEl::kUntNaechster | CStpEl::kUntNurPeriode : CStpEl::kUntNaechster;
        while (CUnt* unt = klasse.AlleUnterrichte(option, &periode)) {
            for (CFa* fach : FaecherFuerKlasse(*unt, klasse)) {
                if (fach == nullptr || !MatchWildcard(muster, fach->m_strName)) continue;
                const int index = wal.AddAlternative(unt, fach, nullptr);
                wal.m_aEintraege[static_cast<std::size_t>(index)].m_nFlags = prioritaet;
                KlasseImUnterricht(*unt, klasse);
            }
            periode = wal.m_nPeriode;
        }
    }
    wal.m_astrTexte.clear();
    wal.m_aBytes.clear();
}

// The lessons the choice names: its course, then its alternatives'.
std::vector<CUnt*> WahlUnterrichte(const CWal& wal)
{
    std::vector<CUnt*> unterrichte;
    if (wal.m_pKurs != nullptr) unterrichte.push_back(wal.m_pKurs);
    for (const CWalEintrag& eintrag : wal.m_aEintraege) {
        if (eintrag.m_pKurs != nullptr) unterrichte.push_back(eintrag.m_pKurs);
    }
    return unterrichte;
}

void MeldeDoppelt(const CStudent& student, const CUnt& unt)
{
    std::string zeile = unt.GetNrText(CUnt::kTextMitTitel | CUnt::kTextZeilenvorschub);
    if (GetPeriodenZahl() > 1) zeile += ", " + LinguaText(kRefreshTextPeriode, 1) + ": " + PeriodenName(unt.m_nPeriode);
    AutoMeldungIdTexts(kMeldungDoppelt, student.GetText(0), zeile, kFlagsDoppelt);
}

// The course lessons of the student's current choices, position by
// position.
std::vector<const CUnt*> StudentKursFolge(const CStudent& student)
{
    std::vector<const CUnt*> kurse;
    kurse.reserve(student.m_apWahlen.size());
    for (const auto& wal : student.m_apWahlen) kurse.push_back(wal->m_pKurs);
    return kurse;
}

// The alternatives of the choice, repaired in order (step f of the
// student check).
void AlternativenPruefen(CStudent& student, CWal& wal)
{
    auto& eintraege = wal.m_aEintraege;
    for (std::size_t i = 0; i < eintraege.size();) {
        CWalEintrag& eintrag = eintraege[i];
        if (Weg(eintrag.m_pKurs)) eintrag.m_pKurs = student.FindKursUnterricht(eintrag.m_pFa, eintrag.m_pKurs);
        CUnt* unt = eintrag.m_pKurs;
        if (unt != nullptr) {
            eintrag.m_nUntNummer = unt->m_nNummer;
            kursdaten::FachUebernehmen(*unt, eintrag.m_pFa);
            const bool istKurs = std::any_of(student.m_apWahlen.begin(), student.m_apWahlen.end(),
                                             [unt](const auto& w) { return w->m_pKurs == unt; });
            if (!istKurs) student.AusKursListe(unt);
            if (eintrag.m_pFa == nullptr) {
                eintrag.m_pFa = unt == wal.m_pKurs ? wal.m_pFa : unt->GetFirstElementOf(student.m_pKlasse);
                if (eintrag.m_pFa == nullptr && !unt->m_apFa.empty()) eintrag.m_pFa = unt->m_apFa.front();
            }
        }
        const bool ohneKlasse = unt != nullptr && student.m_pKlasse != nullptr && !Hat(unt->m_apKla, student.m_pKlasse);
        const bool fremdesFach =
            unt != nullptr && eintrag.m_pFa != nullptr && !unt->m_apFa.empty() && !Hat(unt->m_apFa, eintrag.m_pFa);
        if (Weg(unt) || ohneKlasse || fremdesFach) {
            eintraege.erase(eintraege.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// The checks of one student's choices (steps a to g); true when the
// student must drop repeated choices.
bool WahlenPruefen(CStudent& student)
{
    bool doppelt = false;
    std::vector<CUnt*> kurse;
    std::vector<CUnt*> gesehen;
    const std::vector<std::shared_ptr<CWal>> wahlen = student.m_apWahlen;
    for (const auto& gehalten : wahlen) {
        CWal& wal = *gehalten;
        if (wal.m_pKurs != nullptr && wal.m_pKurs->m_pSchueler != nullptr) kursdaten::InKursListe(*wal.m_pKurs, student);
        if (Weg(wal.m_pKurs)) {
            CUnt* neu = student.FindKursUnterricht(wal.m_pFa, wal.m_pKurs);
            if (neu != nullptr && neu != wal.m_pKurs) {
                wal.m_pKurs = neu;
                wal.m_nUntNummer = neu->m_nNummer;
                kursdaten::InKursListe(*neu, student);
            }
        }
        if (CUnt* kurs = wal.m_pKurs) {
            kursdaten::FachUebernehmen(*kurs, wal.m_pFa);
            if (Hat(kurse, kurs)) {
                // The earlier choice keeps the student in the lesson's list.
                wal.m_pKurs = nullptr;
                student.DeleteWahl(&wal);
                doppelt = true;
                continue;
            }
            kurse.push_back(kurs);
        }
        const std::vector<CUnt*> eigene = WahlUnterrichte(wal);
        for (CUnt* unt : eigene) {
            if (!Hat(gesehen, unt)) continue;
            MeldeDoppelt(student, *unt);
            doppelt = true;
            break;
        }
        gesehen.insert(gesehen.end(), eigene.begin(), eigene.end());

        if (CUnt* kurs = wal.m_pKurs) {
            const bool ohneKlasse = student.m_pKlasse != nullptr && !Hat(kurs->m_apKla, student.m_pKlasse);
            const bool fremdesFach = wal.m_pFa != nullptr && !kurs->m_apFa.empty() && !Hat(kurs->m_apFa, wal.m_pFa);
            if (ohneKlasse || fremdesFach || kurs->IsGeloescht()) {
                DetachKurs(wal, student);
            } else {
                kursdaten::InKursListe(*kurs, student);
            }
        }
        if (wal.m_pKurs == nullptr) wal.m_pFa = nullptr;

        AlternativenPruefen(student, wal);
        if (!wal.m_aEintraege.empty()) continue;
        if (wal.m_pKurs != nullptr) {
            wal.AddAlternative(wal.m_pKurs, wal.m_pFa, nullptr);
        } else {
            student.DeleteWahl(&wal);
        }
    }
    return doppelt;
}

struct StudentGruppe {
    CStudent* erster = nullptr;
    std::vector<const CUnt*> kurse;
};

// The student joins the first earlier group of the same course lessons, or
// starts a group.
void StudentGruppieren(CStudent& student, std::vector<StudentGruppe>& gruppen)
{
    std::vector<const CUnt*> kurse = StudentKursFolge(student);
    for (StudentGruppe& gruppe : gruppen) {
        if ((gruppe.erster->m_nStudentFlags & CStudent::kGruppenErster) == 0 || gruppe.kurse != kurse) continue;
        student.m_nStudentFlags = static_cast<std::uint8_t>(student.m_nStudentFlags & ~CStudent::kGruppenErster);
        student.m_nGruppenAnzahl = 0;
        student.m_nGruppe = gruppe.erster->m_nGruppe;
        ++gruppe.erster->m_nGruppenAnzahl;
        return;
    }
    gruppen.push_back({&student, std::move(kurse)});
}

}  // namespace

void kursdaten::ResolveWahlEintraege()
{
    CUntListe& unterrichte = TheUntListe();
    for (CStudent* student : AlleStudenten()) {
        if (student->IsGeloescht()) continue;
        for (const auto& wal : student->m_apWahlen) {
            for (CWalEintrag& eintrag : wal->m_aEintraege) {
                if (eintrag.m_pKurs != nullptr) continue;
                eintrag.m_pKurs = unterrichte.FindByNr(eintrag.m_nUntNummer, 0);
                if (eintrag.m_pKurs != nullptr && eintrag.m_pKurs->m_pSchueler == nullptr) eintrag.m_pKurs->SetSchuelerListe(1);
            }
            if (student->m_pKlasse != nullptr && !wal->m_astrTexte.empty()) MusterAufloesen(*wal, *student->m_pKlasse);
        }
    }
}

void kursdaten::CheckStudentWahlen()
{
    CKursDaten& daten = TheKursDaten();
    std::vector<StudentGruppe> gruppen;
    for (CStudent* student : AlleStudenten()) {
        if (student->IsGeloescht()) continue;
        if (CKla* klasse = student->m_pKlasse) {
            klasse->m_nKlaFlagsC |= CKla::kKursKlasse;
            ++daten.m_aKursStudenten[klasse];
        }
        student->m_nStudentFlags |= CStudent::kGruppenErster;
        student->m_nGruppenAnzahl = 1;
        student->m_nGruppe = 0;
        const bool doppelt = WahlenPruefen(*student);
        StudentGruppieren(*student, gruppen);
        if (doppelt) student->RemoveDoppelteWahlen();
    }
    daten.SetAktuell(true);
    if (CElListe* liste = TheDaten().GetListe('T')) SulzUpdaten(*liste);
}

void RefreshKursDaten()
{
    kursdaten::ResolveWahlEintraege();
    CKursDaten& daten = TheKursDaten();
    daten.m_aKursStudenten.clear();
    if (const CElListe* klassen = TheDaten().GetListe('K')) {
        for (const auto& element : klassen->Elemente()) {
            if (auto* klasse = dynamic_cast<CKla*>(element.get())) {
                klasse->m_nKlaFlagsC = static_cast<std::uint8_t>(klasse->m_nKlaFlagsC & ~CKla::kKursKlasse);
            }
        }
    }
    kursdaten::CheckStudentWahlen();
    kursdaten::CheckKursUnterrichte();
    // Linking the course lessons' students may have touched assignments.
    daten.SetAktuell(true);
}

void KursDatenSicherstellen()
{
    if (!TheKursDaten().IsAktuell()) RefreshKursDaten();
}
