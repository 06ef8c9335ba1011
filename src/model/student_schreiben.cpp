// Writing a student: the element's own records, "Su" (the personal fields)
// and one "Sw" per course choice.

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/periodenzahl.h"
#include "model/detail/satzschreiben.h"
#include "model/elementfeld.h"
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

}  // namespace

void CStudent::WriteRecords(CAsciZeilen& zeilen) const
{
    if ((m_nStudentFlags & kExtern) != 0) return;
    const std::size_t vorher = zeilen.Zeilen().size();
    // A student has a timetable of its own, but the records of classes are
    // not stored for it.
    CElement::WriteRecords(zeilen);
    if (!satzschreiben::Geschrieben(zeilen, vorher)) return;

    const int su = zeilen.AddLine("Su", kSuBreite);
    if ((m_nStudentFlags & kWeiblich) != 0) {
        zeilen.InsertLineChar(su, '2', kStudentSuGeschlecht);
    } else if ((m_nStudentFlags & kMaennlich) != 0) {
        zeilen.InsertLineChar(su, '1', kStudentSuGeschlecht);
    }
    zeilen.InsertLineChar(su, m_cOptimierung, kStudentSuOptimierung);
    int spalte = zeilen.PutFeld(su, kSuErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(su, spalte, kPutText, m_strVorname);
    spalte = zeilen.PutFeld(su, spalte, kPutText, m_strIdNummer);
    spalte = PutElementFeld(zeilen, m_pKlasse, su, spalte, kElFeldName);
    spalte = satzschreiben::DatumFeld(zeilen, su, spalte, m_Geburtsdatum, (m_nStudentFlags & kGeburtLeer) != 0);
    spalte = zeilen.PutFeld(su, spalte, kPutText, WeitereKlassen(m_apKlassen));
    zeilen.PutFeld(su, spalte, kPutText, m_strEmail);

    WriteWahlen(zeilen);
}

void CStudent::WriteWahlen(CAsciZeilen& zeilen) const
{
    const int perioden = GetPeriodenZahl();
    IPeriodenDatei* verw = GetPeriodenDatei();
    if (perioden <= 1 || verw == nullptr) {
        for (const std::shared_ptr<CWal>& wal : m_apWahlen) {
            if (wal != nullptr) zeilen.Zeilen().push_back(wal->WriteRecord(zeilen));
        }
        return;
    }
    // Every period's choices, each in the block of its period.
    std::vector<std::vector<std::string>> tabelle(static_cast<std::size_t>(perioden));
    bool geschrieben = false;
    for (const std::shared_ptr<CWal>& wal : m_apWahlenPerioden) {
        if (wal == nullptr || wal->m_nPeriode < 0 || wal->m_nPeriode >= perioden) continue;
        tabelle[static_cast<std::size_t>(wal->m_nPeriode)].push_back(wal->WriteRecord(zeilen));
        geschrieben = true;
    }
    if (geschrieben) verw->WriteByPeriod(tabelle, zeilen);
}
