// A room's data-file records: it becomes the file reader's current room for
// "RA" and "Ra"; after the timetable element's records it writes "RA"
// (capacity, dislocation, weight) and "Ra" (the corridors).
// The readers of "RA" and "Ra" follow the writer.

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "model/detail/elementdatei.h"
#include "model/detail/satzspalten.h"
#include "model/elementdatei.h"
#include "model/lesezustand.h"
#include "model/raum.h"

namespace {

constexpr int kRaBreite = 8;
constexpr int kRaumSchreibKapazitaetSpalte = 2;
constexpr int kRaumSchreibKapazitaetBreite = 4;
constexpr int kRaumSchreibDislozSpalte = 6;
constexpr int kRaumSchreibGewichtSpalte = 7;
constexpr int kRaumErstesKomma = 3;

// "RA" columns.
constexpr int kKapazitaetSpalte = 2;
constexpr int kKapazitaetBreite = 4;
constexpr int kRaumDislozSpalte = 6;
constexpr int kGewichtSpalte = 7;
constexpr std::size_t kRaSatzLaenge = 8;

// "Ra": the fields count from column 2 (the first comma stands at column 3).
constexpr std::size_t kRaFelderAb = 2;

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
    if ((raum.m_nRaumFlags & CRaum::kKapazitaetLeer) == 0)
        zeilen.PutDatum(ra, raum.m_nKapazitaet, kRaumSchreibKapazitaetSpalte, kRaumSchreibKapazitaetBreite);
    // A dislocation up to the blank is not written (it reads back as the
    // blank).
    zeilen.InsertLineChar(ra, raum.m_cDisloz, kRaumSchreibDislozSpalte);
    if ((raum.m_nRaumFlags & CRaum::kGewichtLeer) == 0)
        zeilen.PutDatum(ra, raum.m_nGewicht, kRaumSchreibGewichtSpalte, 1, 1);

    const int texte = zeilen.AddLine("Ra", 0);
    int spalte = zeilen.PutFeld(texte, kRaumErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, raum.m_strGang1);
    zeilen.PutFeld(texte, spalte, kPutText, raum.m_strGang2);
}

void ReadRaumRA(CRaum& raum, std::string_view line)
{
    // The writer drops trailing blanks: the missing columns read as blank.
    const std::string satz = satzspalten::Aufgefuellt(line, kRaSatzLaenge);
    const bool kapazitaetLeer = ParseFixedShort(satz.data() + kKapazitaetSpalte, kKapazitaetBreite, raum.m_nKapazitaet,
                                                0, CRaum::kMaxKapazitaet, 0) != 0;
    SetzeBits(raum.m_nRaumFlags, CRaum::kKapazitaetLeer, kapazitaetLeer);
    raum.m_cDisloz = satz[kRaumDislozSpalte];
    const bool gewichtLeer = ParseFixedByte(satz.data() + kGewichtSpalte, 1, raum.m_nGewicht, 0, CRaum::kRaumZwang,
                                            CRaum::kStandardGewicht) != 0;
    SetzeBits(raum.m_nRaumFlags, CRaum::kGewichtLeer, gewichtLeer);
    raum.Normalize();
}

void ReadRaumRa(CRaum& raum, std::string_view line)
{
    const std::string_view felder = satzspalten::FelderAb(line, kRaFelderAb);
    raum.m_strGang1 = GetFeld(felder, 1);
    raum.m_strGang2 = GetFeld(felder, 2);
}
