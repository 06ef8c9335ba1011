// A student's data-file records: it becomes the file reader's current
// student for "Su" and "Sw" and reads its main record as a class does; it
// writes the element's records (none of a class's), "Su" (the personal
// fields) and one "Sw" per course choice. An external student writes
// nothing.
// The readers of "Su" and "Sw" follow the writer.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/periodenzahl.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/detail/elementdatei.h"
#include "model/detail/satzschreiben.h"
#include "model/detail/satzspalten.h"
#include "model/elementdatei.h"
#include "model/elementfeld.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/lesezustand.h"
#include "model/periodendatei.h"
#include "model/student.h"

namespace {

constexpr int kSuBreite = 214;
constexpr int kStudentSuGeschlecht = 2;
constexpr int kStudentSuOptimierung = 3;
constexpr int kSuErstesKomma = 14;

// The short names of the further classes joined by "~"; a class without a
// name is left out (an empty part would end the list on reading).
std::string WeitereKlassen(const std::vector<CKla*>& klassen)
{
    std::string text;
    for (const CKla* kla : klassen) {
        if (kla == nullptr) continue;
        const std::string name = NameFeldText(kla->m_strName);
        if (name.empty()) continue;
        if (!text.empty()) text += '~';
        text += name;
    }
    return text;
}

// The "Sw" lines of the choices: with one period (or no period manager)
// the current choices in order; with several periods every period's
// choices, handed to the period manager grouped by period.
void WriteWahlen(const CStudent& student, CAsciZeilen& zeilen)
{
    const int perioden = GetPeriodenZahl();
    IPeriodenDatei* verw = GetPeriodenDatei();
    if (perioden <= 1 || verw == nullptr) {
        for (const std::shared_ptr<CWal>& wal : student.m_apWahlen) {
            if (wal != nullptr) zeilen.Zeilen().push_back(wal->WriteRecord(zeilen));
        }
        return;
    }
    // Every period's choices, each in the block of its period.
    std::vector<std::vector<std::string>> tabelle(static_cast<std::size_t>(perioden));
    bool geschrieben = false;
    for (const std::shared_ptr<CWal>& wal : student.m_apWahlenPerioden) {
        if (wal == nullptr || wal->m_nPeriode < 0 || wal->m_nPeriode >= perioden) continue;
        tabelle[static_cast<std::size_t>(wal->m_nPeriode)].push_back(wal->WriteRecord(zeilen));
        geschrieben = true;
    }
    if (geschrieben) verw->WriteByPeriod(tabelle, zeilen);
}

// "Su": sex at column 2, optimisation mark at column 3, the fields count
// from column 13.
constexpr std::size_t kSuGeschlecht = 2;
constexpr std::size_t kSuOptimierung = 3;
constexpr std::size_t kSuFelderAb = 13;
enum SuFeld : int { kVorname = 1, kIdNummer, kKlasse, kGeburtsdatum, kWeitereKlassen, kEmail };

// "Sw": column 2 the item layout, column 3 '1' when only the linked course
// counts; the fields count from column 8.
constexpr std::size_t kSwLayout = 2;
constexpr std::size_t kSwNurKurs = 3;
constexpr std::size_t kSwFelderAb = 8;
enum SwFeld : int { kKurs = 1, kFach, kText, kEintraegeAb = 5 };
// From this data version on the items have their current layout.
constexpr int kSwAktuellesLayout = 2;
// Old layout: the priority of a course.
constexpr int kMinPrioritaet = 1;
constexpr int kMaxPrioritaet = 3;

CKla* FindeKlasse(std::string_view name)
{
    CElListe* klassen = TheDaten().GetListe('K');
    return klassen != nullptr ? dynamic_cast<CKla*>(klassen->FindByName(name, 0)) : nullptr;
}

CFa* FindeFach(std::string_view name)
{
    CElListe* faecher = TheDaten().GetListe('F');
    return faecher != nullptr ? dynamic_cast<CFa*>(faecher->FindByName(name, 0)) : nullptr;
}

CWalEintrag NeuerEintrag(int nummer, int wert, std::string_view fach)
{
    CWalEintrag eintrag;
    eintrag.m_nUntNummer = nummer;
    eintrag.m_nFlags = static_cast<std::uint8_t>(wert);
    eintrag.m_pFa = FindeFach(fach);
    return eintrag;
}

// One item of the current layout: lesson number, value and subject of an
// entry; a fourth part replaces the choice's text; parts 5-7 give an entry
// of the second array when they name a lesson.
void ReadEintrag(CWal& wal, std::string_view item)
{
    wal.m_aEintraege.push_back(NeuerEintrag(SplitPartInt(item, 1), SplitPartInt(item, 2), SplitPart(item, 3)));
    const std::string text = SplitPart(item, 4);
    if (!text.empty()) wal.m_strText = text;
    const int unterNummer = SplitPartInt(item, 5);
    if (unterNummer != 0) {
        wal.m_aUnterEintraege.push_back(NeuerEintrag(unterNummer, SplitPartInt(item, 6), SplitPart(item, 7)));
    }
}

// The older layouts: with a mark in column 2 each item is a course and its
// priority in two fields, otherwise a course in one field. The course is
// named by its lesson number.
void ReadEintraegeAlt(CWal& wal, std::string_view felder, bool mitPrioritaet)
{
    const int schritt = mitPrioritaet ? 2 : 1;
    for (int feld = kEintraegeAb;; feld += schritt) {
        const std::string kurs = GetFeld(felder, feld);
        if (kurs.empty()) break;
        CWalEintrag eintrag;
        eintrag.m_nUntNummer = TextToInt(kurs);
        eintrag.m_nFlags = 1;
        if (mitPrioritaet) {
            eintrag.m_nFlags = static_cast<std::uint8_t>(
                std::clamp(GetIntFeld(felder, feld + 1, kMinPrioritaet), kMinPrioritaet, kMaxPrioritaet));
        }
        wal.m_aEintraege.push_back(eintrag);
    }
}

}  // namespace

void ReadStudentRecord(CStudent& student, std::string_view line)
{
    TheLeseZustand().m_pStudent = &student;
    ReadKlaRecord(student, line);
}

void WriteStudentRecords(const CStudent& student, CAsciZeilen& zeilen)
{
    if ((student.m_nStudentFlags & CStudent::kExtern) != 0) return;
    const std::size_t vorher = zeilen.Zeilen().size();
    // A student has a timetable of its own, but the records of classes are
    // not stored for it.
    WriteElRecords(student, zeilen);
    if (!satzschreiben::Geschrieben(zeilen, vorher)) return;

    const int su = zeilen.AddLine("Su", kSuBreite);
    if ((student.m_nStudentFlags & CStudent::kWeiblich) != 0) {
        zeilen.InsertLineChar(su, '2', kStudentSuGeschlecht);
    } else if ((student.m_nStudentFlags & CStudent::kMaennlich) != 0) {
        zeilen.InsertLineChar(su, '1', kStudentSuGeschlecht);
    }
    zeilen.InsertLineChar(su, student.m_cOptimierung, kStudentSuOptimierung);
    int spalte = zeilen.PutFeld(su, kSuErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(su, spalte, kPutText, student.m_strVorname);
    spalte = zeilen.PutFeld(su, spalte, kPutText, student.m_strIdNummer);
    spalte = PutElementFeld(zeilen, student.m_pKlasse, su, spalte, kElFeldName);
    spalte = satzschreiben::DatumFeld(zeilen, su, spalte, student.m_Geburtsdatum,
                                      (student.m_nStudentFlags & CStudent::kGeburtLeer) != 0);
    spalte = zeilen.PutFeld(su, spalte, kPutText, WeitereKlassen(student.m_apKlassen));
    zeilen.PutFeld(su, spalte, kPutText, student.m_strEmail);

    WriteWahlen(student, zeilen);
}

void ReadStudentSu(CStudent& student, std::string_view line)
{
    const std::string satz = satzspalten::Aufgefuellt(line, kSuFelderAb);
    // Neither mark is cleared: the main record's letters may have set them.
    if (satz[kSuGeschlecht] == '1') student.m_nStudentFlags |= CStudent::kMaennlich;
    if (satz[kSuGeschlecht] == '2') student.m_nStudentFlags |= CStudent::kWeiblich;
    if (static_cast<unsigned char>(satz[kSuOptimierung]) > ' ') student.m_cOptimierung = satz[kSuOptimierung];

    const std::string_view felder = satzspalten::FelderAb(line, kSuFelderAb);
    student.m_strVorname = GetFeld(felder, kVorname);
    student.m_strIdNummer = GetFeld(felder, kIdNummer);
    student.m_pKlasse = FindeKlasse(GetFeld(felder, kKlasse, kFeldTrenner));
    const bool ohneDatum = GetDatumFeld(felder, kGeburtsdatum, student.m_Geburtsdatum) != 0;
    SetzeBits(student.m_nStudentFlags, CStudent::kGeburtLeer, ohneDatum);
    const std::string weitere = GetFeld(felder, kWeitereKlassen);
    // Every further class the writer stored, up to the first empty part.
    for (int teil = 1;; ++teil) {
        const std::string name = SplitPart(weitere, teil);
        if (name.empty()) break;
        CKla* kla = FindeKlasse(name);
        if (kla != nullptr &&
            std::find(student.m_apKlassen.begin(), student.m_apKlassen.end(), kla) == student.m_apKlassen.end()) {
            student.m_apKlassen.push_back(kla);
        }
    }
    student.m_strEmail = GetFeld(felder, kEmail);
}

CWal* ReadStudentSw(CStudent& student, std::string_view line, int periode)
{
    auto wal = std::make_shared<CWal>();
    const std::string satz = satzspalten::Aufgefuellt(line, kSwFelderAb);
    const std::string_view felder = satzspalten::FelderAb(line, kSwFelderAb);
    if (satz[kSwNurKurs] == '1') wal->m_nFlags |= CWal::kNurKurs;
    wal->m_nUntNummer = GetIntFeld(felder, kKurs, 0);
    wal->m_pFa = FindeFach(GetFeld(felder, kFach, kFeldTrenner));
    wal->m_strText = GetFeld(felder, kText);
    if (TheDaten().m_nDatenVersion >= kSwAktuellesLayout) {
        for (int feld = kEintraegeAb;; ++feld) {
            const std::string item = GetFeld(felder, feld);
            if (item.empty()) break;
            ReadEintrag(*wal, item);
        }
    } else {
        ReadEintraegeAlt(*wal, felder, satz[kSwLayout] != ' ');
    }
    wal->m_nPeriode = periode;
    if (GetPeriodenZahl() > 1) {
        student.m_apWahlenPerioden.push_back(wal);
        if (periode == AktuellePeriode()) student.m_apWahlen.push_back(wal);
    } else {
        student.m_apWahlen.push_back(wal);
    }
    return wal.get();
}
