// Writing a room's own records after its "SP": "RA" (capacity, dislocation,
// weight) and "Ra" (the corridors).

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/raum.h"

namespace {

constexpr int kRaBreite = 8;
constexpr int kRaumSchreibKapazitaetSpalte = 2;
constexpr int kRaumSchreibKapazitaetBreite = 4;
constexpr int kRaumSchreibDislozSpalte = 6;
constexpr int kRaumSchreibGewichtSpalte = 7;
constexpr int kRaumErstesKomma = 3;

}  // namespace

void CRaum::WriteRecords(CAsciZeilen& zeilen) const
{
    const std::size_t vorher = zeilen.Zeilen().size();
    CStpEl::WriteRecords(zeilen);
    if (zeilen.Zeilen().size() == vorher) return;

    const int ra = zeilen.AddLine("RA", kRaBreite);
    if ((m_nRaumFlags & kKapazitaetLeer) == 0) zeilen.PutDatum(ra, m_nKapazitaet, kRaumSchreibKapazitaetSpalte, kRaumSchreibKapazitaetBreite);
    // A dislocation up to the blank is not written (it reads back as the
    // blank).
    zeilen.InsertLineChar(ra, m_cDisloz, kRaumSchreibDislozSpalte);
    if ((m_nRaumFlags & kGewichtLeer) == 0) zeilen.PutDatum(ra, m_nGewicht, kRaumSchreibGewichtSpalte, 1, 1);

    const int texte = zeilen.AddLine("Ra", 0);
    int spalte = zeilen.PutFeld(texte, kRaumErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, m_strGang1);
    zeilen.PutFeld(texte, spalte, kPutText, m_strGang2);
}
