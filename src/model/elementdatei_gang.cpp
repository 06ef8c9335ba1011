// A corridor's data-file records: it becomes the file reader's current
// corridor for "GA" and "GZ"; after the element's records it writes "GA"
// (dislocation) and the break supervisions, sorted, in "GZ" lines, three
// fields per entry.
// The readers of "GA" and "GZ" follow the writer.

#include <algorithm>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/zeitrasterbasis.h"
#include "model/detail/elementdatei.h"
#include "model/detail/satzspalten.h"
#include "model/elementdatei.h"
#include "model/gang.h"
#include "model/lesezustand.h"

namespace {

constexpr int kGaBreite = 3;
constexpr int kGangDislozSpalte = 2;
constexpr int kGzBreite = 203;
constexpr int kGangErstesKomma = 3;
// A new "GZ" line starts when the next entry would begin past this column.
constexpr int kLetzteStartSpalte = 70;

constexpr std::size_t kDislozSpalte = 2;
constexpr std::size_t kGzFelderAb = 2;

}  // namespace

void ReadGangRecord(CGang& gang, std::string_view line)
{
    TheLeseZustand().m_pGang = &gang;
    ReadElRecord(gang, line);
}

void WriteGangRecords(const CGang& gang, CAsciZeilen& zeilen)
{
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteElRecords(gang, zeilen);
    if (zeilen.Zeilen().size() == vorher) return;

    // The entries in their sorted order; the corridor itself stays as it is.
    CGang sortiert;
    sortiert.m_aAufsichten = gang.m_aAufsichten;
    sortiert.SortAufsichten();

    const int ga = zeilen.AddLine("GA", kGaBreite);
    zeilen.InsertLineChar(ga, gang.m_cDisloz, kGangDislozSpalte);

    int zeile = -1;
    int spalte = 0;
    for (const CAufsichtEintrag& eintrag : sortiert.m_aAufsichten) {
        if (eintrag.m_nWochentag == 0 || eintrag.IsGeloescht()) continue;
        if (zeile < 0 || spalte > kLetzteStartSpalte) {
            zeile = zeilen.AddLine("GZ", kGzBreite);
            spalte = zeilen.PutFeld(zeile, kGangErstesKomma, kPutLeer);
        }
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, eintrag.m_strName);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText,
                                std::to_string(eintrag.m_nWochentag) + "/" + std::to_string(eintrag.m_nPause));
        spalte = zeilen.PutFeld(zeile, spalte, kPutText,
                                std::to_string(eintrag.m_nPeriode) + "~" + std::to_string(eintrag.m_nArt));
    }
}

void ReadGangGA(CGang& gang, std::string_view line) {
    gang.m_cDisloz = satzspalten::Aufgefuellt(line, kDislozSpalte + 1)[kDislozSpalte];
}

void ReadGangGZ(CGang& gang, std::string_view line)
{
    const std::string_view felder = satzspalten::FelderAb(line, kGzFelderAb);
    const CZeitrasterBasis& raster = AktivesZeitraster();
    // Every field of the line is read, however many entries it holds.
    for (int n = 1;; n += 3) {
        const std::string zeit = GetFeld(felder, n + 1);
        if (zeit.size() < 2 || zeit[0] < '1' || zeit[0] - '0' > raster.GetTage()) return;
        const int tag = zeit[0] - '0';
        const int pause = TextToInt(std::string_view(zeit).substr(1));
        if (pause <= 0 || raster.FindStunde(tag, pause) == 0) return;

        CAufsichtEintrag eintrag;
        eintrag.m_strName = GetFeld(felder, n);
        eintrag.m_nWochentag = static_cast<std::uint16_t>(tag);
        eintrag.m_nPause = static_cast<std::uint16_t>(pause);
        const std::string werte = GetFeld(felder, n + 2);
        const int periode = SplitPartInt(werte, 1, '~');
        const int dauer = SplitPartInt(werte, 2, '~');
        if (periode != 0 || dauer != 0) {
            eintrag.m_nPeriode = static_cast<std::uint8_t>(periode);
            eintrag.m_nArt = static_cast<std::uint8_t>(dauer);
        }
        const bool bekannt =
            std::any_of(gang.m_aAufsichten.begin(), gang.m_aAufsichten.end(), [&](const CAufsichtEintrag& e) {
                return e.m_nWochentag == eintrag.m_nWochentag && e.m_nPause == eintrag.m_nPause &&
                       e.m_nPeriode == eintrag.m_nPeriode;
            });
        if (!bekannt) gang.m_aAufsichten.push_back(std::move(eintrag));
    }
}
