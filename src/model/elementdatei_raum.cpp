// A room's data-file records: it becomes the file reader's current room for
// "RA" and "Ra"; after the timetable element's records it writes "RA"
// (capacity, dislocation, weight) and "Ra" (the corridors).

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/detail/elementdatei.h"
#include "model/lesezustand.h"
#include "model/raum.h"

namespace {

constexpr int kRaBreite = 8;
constexpr int kRaumSchreibKapazitaetSpalte = 2;
constexpr int kRaumSchreibKapazitaetBreite = 4;
constexpr int kRaumSchreibDislozSpalte = 6;
constexpr int kRaumSchreibGewichtSpalte = 7;
constexpr int kRaumErstesKomma = 3;

}  // namespace

void ReadRaumRecord(CRaum& raum, std::string_view line)
{
    TheLeseZustand().m_pRaum = &raum;
    ReadStpElRecord(raum, line);
}

void WriteRaumRecords(const CRaum& raum, CAsciZeilen& zeilen)
{
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteStpElRecords(raum, zeilen);
    if (zeilen.Zeilen().size() == vorher) return;

    const int ra = zeilen.AddLine("RA", kRaBreite);
    if ((raum.m_nRaumFlags & CRaum::kKapazitaetLeer) == 0) zeilen.PutDatum(ra, raum.m_nKapazitaet, kRaumSchreibKapazitaetSpalte, kRaumSchreibKapazitaetBreite);
    // A dislocation up to the blank is not written (it reads back as the
    // blank).
    zeilen.InsertLineChar(ra, raum.m_cDisloz, kRaumSchreibDislozSpalte);
    if ((raum.m_nRaumFlags & CRaum::kGewichtLeer) == 0) zeilen.PutDatum(ra, raum.m_nGewicht, kRaumSchreibGewichtSpalte, 1, 1);

    const int texte = zeilen.AddLine("Ra", 0);
    int spalte = zeilen.PutFeld(texte, kRaumErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, raum.m_strGang1);
    zeilen.PutFeld(texte, spalte, kPutText, raum.m_strGang2);
}
