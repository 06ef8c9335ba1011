// A student's data-file records: it becomes the file reader's current
// student for "Su" and "Sw" and reads its main record as a class does; it
// writes the element's records (none of a class's), "Su" (the personal
// fields) and one "Sw" per course choice. An external student writes
// nothing.

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/periodenzahl.h"
#include "model/detail/elementdatei.h"
#include "model/detail/satzschreiben.h"
#include "model/elementfeld.h"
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
