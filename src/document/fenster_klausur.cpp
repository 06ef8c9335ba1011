#include "document/fenster_klausur.h"

#include "base/ascizeilen.h"
#include "model/klausurdatei.h"

namespace {

bool IstHauptsatzK(const std::string& satz) { return satz.size() >= 3 && satz.compare(0, 3, "0Dk") == 0 && (satz.size() < 4 || satz[3] == ' '); }

}  // namespace

CFensterKlausur::CFensterKlausur() : CStatischesFenster("KP", 'k', Saetze::Gruppe)
{
    m_nX = 50;
    m_nY = 50;
    m_nBreite = 750;
    m_nHoehe = 500;
    m_aPane[0] = 350;
    m_aPane[1] = 250;
    GrundstellungMerken();
}

void CFensterKlausur::WriteRecords(CAsciZeilen& zeilen)
{
    IKlausurDatei* klausuren = GetKlausurDatei();
    const bool eigene = klausuren != nullptr && !klausuren->FensterGrundstellung();
    bool hauptsatz = false;
    for (const std::string& satz : Kept()) hauptsatz = hauptsatz || IstHauptsatzK(satz);
    if (!hauptsatz && (eigene || !IstGrundstellung())) {
        Worte worte{};
        Texte texte{};
        FillFields(worte, texte);
        WriteRecord('k', worte, texte, zeilen);
        if (klausuren != nullptr && !zeilen.Zeilen().empty()) klausuren->FensterSatzSchreiben(zeilen.Zeilen().back());
    }
    for (const std::string& satz : Kept()) {
        zeilen.AddLine(satz, 0);
        if (klausuren != nullptr && IstHauptsatzK(satz)) klausuren->FensterSatzSchreiben(zeilen.Zeilen().back());
    }
}

void CFensterKlausur::SpaltenTauschen(IFensterSpalten& spalten)
{
    if (IKlausurDatei* klausuren = GetKlausurDatei()) klausuren->FensterSpalten(spalten);
}
