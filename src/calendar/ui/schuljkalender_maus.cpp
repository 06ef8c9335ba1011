// Marking days of the school-year calendar: a drag with the mouse, or Shift
// held with the arrow keys. The pressed day's state decides what the drag
// does (calendar/kalendermarkierung.h); while it runs the view paints the
// selection, and at its end the working copy changes and the grid is filled
// again.

#include <algorithm>

#include "base/kalender.h"
#include "calendar/ui/schuljkalender.h"
#include "grid/ui/vsflexgridex.h"
#include "model/gru.h"
#include "model/untdatenbank.h"

namespace {

constexpr short kSjMausTasteUmschalt = 16;
constexpr short kSjMausPfeilErster = 37;
constexpr short kSjMausPfeilLetzter = 40;
// The edit rights of the modes: holidays, a lesson group, absences.
constexpr int kSjMausRechtFerien = 3;
constexpr int kSjMausRechtGruppe = 2;
constexpr int kSjMausRechtAbsenz = 14;

}  // namespace

std::uint32_t CSchuljKalender::MalFarbe(KalMalArt art) const
{
    switch (art) {
    case KalMalArt::Leer: return m_Farben.m_nLeer;
    case KalMalArt::Markiert: return m_Farben.m_nMarkiert;
    case KalMalArt::Ferien: return m_Farben.m_nFerien;
    case KalMalArt::Fokus: {
        const int k = std::clamp(m_Kal.m_nFokusIndex, 0, 15);
        return m_Farben.m_aWoche[static_cast<std::size_t>(k)];
    }
    }
    return m_Farben.m_nLeer;
}

void CSchuljKalender::MausZelle(int& zeile, int& spalte) const
{
    zeile = m_pGrid->GetMouseRow();
    spalte = m_pGrid->GetMouseCol();
    if (zeile < 0 || spalte < 0) {
        zeile = m_pGrid->GetRow();
        spalte = m_pGrid->GetCol();
    }
    zeile = std::clamp(zeile, CSchuljKalRaster::kFesteZeilen, std::max(m_Raster.Zeilen() - 1, 1));
    spalte = std::clamp(spalte, CSchuljKalRaster::kFesteSpalten, CSchuljKalRaster::kSpalten - 1);
}

void CSchuljKalender::VorMausDruck(short /*taste*/, short /*shift*/, float /*x*/, float /*y*/, bool& abbrechen)
{
    if (m_bWochenAnzeige || m_bNurLesen) return;
    m_bAbbruch = false;
    if (IsUntDbModus()) {
        int recht = 1;
        if (m_Kal.m_bFerienModus) recht = CDbTabUser::CheckEdit(nullptr, kSjMausRechtFerien, 0, 2);
        else if (m_Kal.m_bElementModus) recht = CDbTabUser::CheckEdit(nullptr, kSjMausRechtAbsenz, 0, 2);
        else if (m_pGruppe != nullptr) recht = CDbTabUser::CheckEdit(m_pGruppe, kSjMausRechtGruppe, 0, 2);
        if (recht == 0) m_bAbbruch = true;
    }
    const int zeile = m_pGrid->GetMouseRow();
    const int spalte = m_pGrid->GetMouseCol();
    const CDatum datum = DatumVonZelle(zeile, spalte);
    if (datum.IsEmpty()) m_bAbbruch = true;
    if (!m_bAbbruch && m_Kal.m_bFokusModus) {
        const KalTagArt art = TagZustand(datum).m_Art;
        if (art == KalTagArt::Ferien || art == KalTagArt::Feiertag) m_bAbbruch = true;
    }
    abbrechen = m_bAbbruch;
    if (!datum.IsEmpty()) m_pGrid->Select(zeile, spalte);
}

void CSchuljKalender::ZiehenBeginnen(int zeile, int spalte)
{
    m_nAnkerZeile = m_nEndZeile = zeile;
    m_nAnkerSpalte = m_nEndSpalte = spalte;
    const CDatum datum = DatumVonZelle(zeile, spalte);
    m_Ziehen = SchuljKalFarbeWaehlen(m_Kal, TagZustand(datum), datum);
    m_nMalFarbe = MalFarbe(m_Ziehen.m_Malen);
    m_nZurueckFarbe = MalFarbe(m_Ziehen.m_Zurueck);
    m_nZurueckAussenFarbe = m_nZurueckFarbe;
    m_bZiehen = true;
    LaufMitGrenzenFaerben(zeile, spalte, zeile, spalte, m_nMalFarbe, false);
}

void CSchuljKalender::ZiehenErweitern(int zeile, int spalte)
{
    if (!m_bZiehen) return;
    const CDatum ende = DatumVonZelle(zeile, spalte);
    const bool malWeiss = m_Ziehen.m_Malen == KalMalArt::Leer;
    const bool fremderFokus = m_Kal.m_bFokusModus && m_Ziehen.m_Malen == KalMalArt::Fokus;
    if (malWeiss || fremderFokus) {
        const bool aussen =
            !ende.IsEmpty() && (ende.GetTag() < m_Kal.m_Von.GetTag() || ende.GetTag() > m_Kal.m_Bis.GetTag());
        m_nZurueckFarbe = aussen ? m_Farben.m_nLeer : m_nZurueckAussenFarbe;
    }
    const int altZeile = m_nEndZeile;
    const int altSpalte = m_nEndSpalte;
    m_nEndZeile = zeile;
    m_nEndSpalte = spalte;
    MarkierungZeichnen(altZeile, altSpalte, zeile, spalte);
}

void CSchuljKalender::MarkierungZeichnen(int altZeile, int altSpalte, int neuZeile, int neuSpalte)
{
    // The old selection goes back to its colour, the new one gets the paint.
    LaufMitGrenzenFaerben(m_nAnkerZeile, m_nAnkerSpalte, altZeile, altSpalte, m_nZurueckFarbe, true);
    LaufMitGrenzenFaerben(m_nAnkerZeile, m_nAnkerSpalte, neuZeile, neuSpalte, m_nMalFarbe, false);
}

void CSchuljKalender::ZiehenBeenden(int zeile, int spalte)
{
    if (!m_bZiehen) return;
    MarkierungAnwenden(zeile, spalte);
    if (!m_bZiehen) return;  // refused: the view is filled already
    m_bZiehen = false;
    KalenderAufbauen();
    m_pGrid->Select(m_nEndZeile, m_nEndSpalte);
}

void CSchuljKalender::MarkierungAnwenden(int zeile, int spalte)
{
    CDatum ende = DatumVonZelle(zeile, spalte);
    if (ende.IsEmpty()) {
        // Onto the month's first day or its last day before the column.
        zeile = std::clamp(zeile, CSchuljKalRaster::kFesteZeilen, std::max(m_Raster.Zeilen() - 1, 1));
        spalte = std::max(spalte, static_cast<int>(CSchuljKalRaster::kFesteSpalten));
        int jahr = 0;
        int monat = 0;
        m_Raster.MonatVonZeile(zeile, jahr, monat);
        const CDatum erster = CDatum::FromTag(TagAusTeilen(jahr, monat, 1));
        int tag = spalte <= SpalteVonDatum(erster) ? erster.GetTag()
                                                   : TagAusTeilen(jahr, monat, MonatsLaenge(monat, jahr));
        tag = std::clamp(tag, m_Kal.m_AnsichtVon.GetTag(), m_Kal.m_AnsichtBis.GetTag());
        ende = CDatum::FromTag(tag);
        LaufMitGrenzenFaerben(m_nEndZeile, m_nEndSpalte, zeile, spalte, m_nZurueckFarbe, true);
        zeile = ZeileVonDatum(ende);
        spalte = SpalteVonDatum(ende);
    }
    m_nEndZeile = zeile;
    m_nEndSpalte = spalte;
    const CDatum anker = DatumVonZelle(m_nAnkerZeile, m_nAnkerSpalte);
    if (!SchuljKalMarkierungAnwenden(m_Kal, m_Ziehen, anker, ende)) {
        m_bZiehen = false;
        KalenderAufbauen();
        m_pGrid->Select(m_nAnkerZeile, m_nAnkerSpalte);
    }
}

void CSchuljKalender::MausDruck(short taste, short /*shift*/, float /*x*/, float /*y*/)
{
    if (taste == grid::kTasteRechts || m_bWochenAnzeige || m_bNurLesen) return;
    const int zeile = m_pGrid->GetMouseRow();
    const int spalte = m_pGrid->GetMouseCol();
    if (DatumVonZelle(zeile, spalte).IsEmpty()) return;
    ZiehenBeginnen(zeile, spalte);
}

void CSchuljKalender::MausZug(short /*taste*/, short /*shift*/, float /*x*/, float /*y*/)
{
    if (!m_bZiehen || m_bTastatur) return;
    int zeile = 0;
    int spalte = 0;
    MausZelle(zeile, spalte);
    if (zeile != m_nEndZeile || spalte != m_nEndSpalte) ZiehenErweitern(zeile, spalte);
}

void CSchuljKalender::MausLos(short taste, short /*shift*/, float /*x*/, float /*y*/)
{
    if (taste == grid::kTasteRechts || m_bWochenAnzeige || m_bNurLesen) return;
    if (m_bAbbruch) {
        m_bAbbruch = false;
        return;
    }
    if (m_bTastatur) return;
    int zeile = 0;
    int spalte = 0;
    MausZelle(zeile, spalte);
    ZiehenBeenden(zeile, spalte);
}

void CSchuljKalender::TasteDruck(short& taste, short /*shift*/)
{
    if (taste != kSjMausTasteUmschalt || m_bTastatur || m_bZiehen || m_bWochenAnzeige || m_bNurLesen) return;
    const int zeile = m_pGrid->GetRow();
    const int spalte = m_pGrid->GetCol();
    if (DatumVonZelle(zeile, spalte).IsEmpty()) return;
    m_bTastatur = true;
    ZiehenBeginnen(zeile, spalte);
}

void CSchuljKalender::TasteLos(short& taste, short shift)
{
    if (!m_bTastatur) return;
    if (taste == kSjMausTasteUmschalt) {
        m_bTastatur = false;
        ZiehenBeenden(m_pGrid->GetRow(), m_pGrid->GetCol());
    } else if (taste >= kSjMausPfeilErster && taste <= kSjMausPfeilLetzter && (shift & grid::kUmschalt) != 0) {
        ZiehenErweitern(m_pGrid->GetRow(), m_pGrid->GetCol());
    }
}
