// A lesson group's data-file records: it becomes the file reader's current
// lesson group for "GR"; after the element's records it writes "GR": the
// from and to dates, the week types and the interruptions.

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/detail/elementdatei.h"
#include "model/gru.h"
#include "model/lesezustand.h"

namespace {

constexpr int kGrBreite = 383;
constexpr int kGruErstesKomma = 3;
constexpr int kWochentypStellen = 16;
constexpr std::uint16_t kGruAlleWochen = 0xFFFF;

// Position i is 'X' when bit 15 - i is set; trailing blanks are left out.
std::string WochentypText(std::uint16_t maske)
{
    if (maske == 0 || maske == kGruAlleWochen) return {};
    std::string text;
    for (int i = 0; i < kWochentypStellen; ++i) text += (maske & (0x8000U >> i)) != 0 ? 'X' : ' ';
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

int Datum(CAsciZeilen& zeilen, int zeile, int spalte, const CDatum& datum, bool leer)
{
    return zeilen.PutFeld(zeile, spalte, kPutDatum, {}, leer ? 0 : datum.GetTag());
}

}  // namespace

void ReadGruRecord(CGru& gru, std::string_view line)
{
    TheLeseZustand().m_pGru = &gru;
    ReadElRecord(gru, line);
}

void WriteGruRecords(const CGru& gru, CAsciZeilen& zeilen)
{
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteElRecords(gru, zeilen);
    if (zeilen.Zeilen().size() == vorher) return;

    const int gr = zeilen.AddLine("GR", kGrBreite);
    int spalte = zeilen.PutFeld(gr, kGruErstesKomma, kPutLeer);
    spalte = Datum(zeilen, gr, spalte, gru.m_Von, (gru.m_nDatumFlags & CGru::kVonLeer) != 0);
    spalte = Datum(zeilen, gr, spalte, gru.m_Bis, (gru.m_nDatumFlags & CGru::kBisLeer) != 0);
    spalte = zeilen.PutFeld(gr, spalte, kPutText, WochentypText(gru.m_nWochentypen));
    spalte = zeilen.PutFeld(gr, spalte, kPutLeer);
    spalte = zeilen.PutFeld(gr, spalte, kPutLeer);
    for (const CTeilbereich& pause : gru.m_aUnterbrechungen) {
        spalte = Datum(zeilen, gr, spalte, pause.m_Von, false);
        spalte = Datum(zeilen, gr, spalte, pause.m_Bis, false);
    }
}
