#include "input/einheitenkern.h"

#include <algorithm>
#include <array>

#include "base/texttabelle.h"
#include "grid/gridkern.h"
#include "grid/spaltengridbasis.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kErsteMenueId = 35275;
constexpr int kTitelText = 73070;
constexpr std::string_view kTrenner = ",";

// The heading text of each field: a number for line 1, -(n*100+line) else.
constexpr std::array<int, CEinheitenKern::kFelder> kKoepfe{
    40211, -1106302, -4017005, -4017006, -4017008, -100002, -1105102, -1105002, -5026402,
};

}  // namespace

CEinheitenKern::CEinheitenKern(CSpaltenGridBasis& grid) : m_rGrid(grid) { m_Liste.Build(CEinheitenListe::kFolgen); }

int CEinheitenKern::Spalte(int feld) const { return m_rGrid.m_aSpalte[static_cast<std::size_t>(feld)]; }

void CEinheitenKern::InitFields()
{
    m_rGrid.m_strAbschnitt = "OPTUNTEINHEITENGRID";
    m_rGrid.m_nErsteZeile = 1;
    m_rGrid.m_nErsteSpalte = kNr;
    m_rGrid.m_bMarker = 0;
    m_rGrid.m_nErsteMenueId = kErsteMenueId;
    m_rGrid.m_nNeuFeld = kBand;
    m_rGrid.m_strTitel = LinguaText(kTitelText, 1);
    m_rGrid.SetColCount(kFelder);
    std::ranges::copy(kKoepfe, m_rGrid.m_aKopf.begin());
    std::fill_n(m_rGrid.m_aVerfuegbar.begin(), kFelder, 1);
}

void CEinheitenKern::SpaltenEinrichten()
{
    for (const int feld : {kNr, kFaecher, kLehrer, kKlassen, kVerplant}) m_rGrid.SetColLocked(feld, true);
}

CEinheit* CEinheitenKern::ZeilenEinheit(int zeile) const
{
    const int satz = m_rGrid.RecordOfRow(zeile);
    const auto& zeilen = m_Liste.Zeilen();
    return satz >= 0 && satz < static_cast<int>(zeilen.size()) ? zeilen[static_cast<std::size_t>(satz)].get() : nullptr;
}

CUnt* CEinheitenKern::ZeilenUnt(int zeile) const
{
    const CEinheit* einheit = ZeilenEinheit(zeile);
    return einheit != nullptr ? einheit->FirstLesson() : nullptr;
}

void CEinheitenKern::Fuellen()
{
    const auto& zeilen = m_Liste.Zeilen();
    m_rGrid.SetRecordCount(static_cast<int>(zeilen.size()));
    CGridKern& g = m_rGrid.Grid();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const int zeile = m_rGrid.m_aZeileVonSatz[i];
        ZeileSchreiben(zeile, *zeilen[i]);
        g.SetRowHidden(zeile, zeilen[i]->GetCount() > 0);
    }
    g.SetRowHidden(g.GetRows() - 1, true);
    m_rGrid.ColourColumns();
    // A fresh layout fits the unit names too, which the standard width cuts.
    if (m_rGrid.m_aBreite[kBand] == CSpaltenGridBasis::kStandardBreite) m_rGrid.FitColumn(Spalte(kBand), false);
    m_rGrid.StandardBreitenEinpassen();
}

void CEinheitenKern::ZeileSchreiben(int zeile, const CEinheit& einheit)
{
    CGridKern& g = m_rGrid.Grid();
    auto setze = [&](int feld, const std::string& text) { g.SetTextMatrix(zeile, Spalte(feld), text); };
    const CEinheitWert& wert = einheit.Wert();
    setze(kBand, einheit.GetName());
    setze(kNr, einheit.LessonNumbersText(kTrenner));
    setze(kFaecher, einheit.SubjectsText(kTrenner));
    setze(kLehrer, einheit.TeachersText(kTrenner));
    setze(kKlassen, einheit.ClassesText(kTrenner));
    setze(kWst, wert.NumberText());
    setze(kDoppel, wert.m_nBis < wert.m_nVon ? std::string() : wert.RangeText(kTrenner));
    setze(kBlock, wert.ListText(kTrenner));
    setze(kVerplant, {});
}

void CEinheitenKern::AfterEdit(int zeile, int spalte, const std::string& text)
{
    CGridKern& g = m_rGrid.Grid();
    int z1 = 0;
    int s1 = 0;
    int z2 = 0;
    int s2 = 0;
    g.GetSelection(z1, s1, z2, s2);
    if (zeile < z1 || zeile > z2 || spalte < s1 || spalte > s2) z1 = z2 = zeile, s1 = s2 = spalte;
    for (int z = z1; z <= z2; ++z) {
        CEinheit* einheit = ZeilenEinheit(z);
        if (einheit == nullptr || g.GetRowHidden(z)) continue;
        for (int s = s1; s <= s2; ++s) {
            bool abbrechen = false;
            m_rGrid.CanEditCell(z, s, abbrechen);
            if (abbrechen) continue;
            CEinheitWert& wert = einheit->Wert();
            switch (m_rGrid.FieldOfColumn(s)) {
            case kWst: wert.SetNumberText(text); break;
            case kDoppel: wert.SetRangeText(text, kTrenner); break;
            case kBlock: wert.SetListText(text, kTrenner); break;
            default: break;
            }
        }
    }
    Fuellen();
    g.SetRow(zeile);
    g.SetCol(spalte);
}

char CEinheitenKern::GetSpaltenArt(int spalte) const
{
    const int feld = m_rGrid.FieldOfColumn(spalte);
    return feld == kFaecher ? 'F' : feld == kLehrer ? 'L' : feld == kKlassen ? 'K' : ' ';
}

int CEinheitenKern::GetArtSpalte(char art) const
{
    if (art == 'F') return Spalte(kFaecher);
    if (art == 'L') return Spalte(kLehrer);
    if (art == 'K') return Spalte(kKlassen);
    return -1;
}
