// Filling the school-year calendar's grid: headings, the days, the period,
// other weeks, holidays, ranges and the week-type display.

#include <algorithm>
#include <cstdio>

#include "base/kalender.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/wochentag.h"
#include "calendar/ui/schuljkalender.h"
#include "calendar/ui/schuljkalwerte.h"
#include "grid/ui/vsflexgridex.h"
#include "model/ferien.h"
#include "model/gru.h"
#include "model/zeitraster.h"

namespace {

constexpr int kSjMalErsteTagSpalte = CSchuljKalRaster::kFesteSpalten;
constexpr int kSjMalLetzteSpalte = CSchuljKalRaster::kSpalten - 1;

}  // namespace

namespace {

// Calls fn(row, first column, last column) for every row of the run from
// one cell to another in reading order.
template <typename Fn>
void SjMalLauf(int z1, int s1, int z2, int s2, Fn fn)
{
    if (z1 > z2 || (z1 == z2 && s1 > s2)) {
        std::swap(z1, z2);
        std::swap(s1, s2);
    }
    for (int z = z1; z <= z2; ++z) {
        const int von = z == z1 ? s1 : kSjMalErsteTagSpalte;
        const int bis = z == z2 ? s2 : kSjMalLetzteSpalte;
        if (von <= bis) fn(z, von, bis);
    }
}

}  // namespace

void CSchuljKalender::LaufFaerben(int z1, int s1, int z2, int s2, std::uint32_t farbe)
{
    const CGridWert wert(static_cast<std::int32_t>(farbe));
    SjMalLauf(z1, s1, z2, s2, [this, &wert](int z, int von, int bis) {
        m_pGrid->SetCellPropertyVariant(grid::Zelle::Hintergrund, z, von, z, bis, wert);
    });
}

void CSchuljKalender::LaufMitGrenzenFaerben(int z1, int s1, int z2, int s2, std::uint32_t farbe, bool zurueck)
{
    SjMalLauf(z1, s1, z2, s2, [this, farbe, zurueck](int z, int von, int bis) {
        for (int s = von; s <= bis; ++s) {
            const CDatum datum = DatumVonZelle(z, s);
            std::uint32_t f = farbe;
            if (datum.IsEmpty()) f = kFarbeOhneTag;
            else if (zurueck && (datum.GetTag() < m_Kal.m_Von.GetTag() || datum.GetTag() > m_Kal.m_Bis.GetTag()))
                f = m_Farben.m_nLeer;
            m_pGrid->SetCellPropertyAt(grid::Zelle::Hintergrund, z, s, static_cast<int>(f));
        }
    });
}

void CSchuljKalender::FerienFaerben(const std::vector<const CFerien*>& liste, std::uint32_t farbe)
{
    const int v1 = m_Kal.m_AnsichtVon.GetTag();
    const int v2 = m_Kal.m_AnsichtBis.GetTag();
    const bool alle = m_bWochenAnzeige || m_Kal.m_bFerienModus;
    for (const CFerien* f : liste) {
        if (f->m_strName == ".") continue;
        const int von = f->m_Von.GetTag();
        const int bis = f->m_Bis.GetTag();
        if (bis < v1 || von > v2) continue;
        if (!alle && (bis < m_Kal.m_Von.GetTag() || von > m_Kal.m_Bis.GetTag())) continue;
        for (int tag = std::max(von, v1); tag <= std::min(bis, v2); ++tag) {
            const CDatum datum = CDatum::FromTag(tag);
            const int z = ZeileVonDatum(datum);
            const int s = SpalteVonDatum(datum);
            m_pGrid->SetCellPropertyAt(grid::Zelle::Hintergrund, z, s, static_cast<int>(farbe));
            m_pGrid->SetCellPropertyAt(f->m_nFlagF == 1 ? grid::Zelle::Fett : grid::Zelle::Unterstrichen, z, s, 1);
        }
    }
}

void CSchuljKalender::KalenderAufbauen()
{
    CVSFlexGridEx& g = *m_pGrid;
    m_bSechsterTagFrei = TheZeitraster().GetTage() < 6;
    if (m_Kal.m_AnsichtVon.GetTag() == 0) {
        const CSchuljahrBasis& sj = AktuellesSchuljahr();
        SetBereich(sj.m_Beginn, sj.m_Ende);
    }
    const int zeilen = m_Raster.Zeilen();
    const int letzteZeile = zeilen - 1;
    g.SetRedraw(0);
    g.SetRows(zeilen);
    for (int z = 1; z <= letzteZeile; ++z)
        for (int s = kSjMalErsteTagSpalte; s <= kSjMalLetzteSpalte; ++s) g.SetTextMatrix(z, s, "");
    g.SetCellProperty(grid::Zelle::Hintergrund, 1, kSjMalErsteTagSpalte, letzteZeile, kSjMalLetzteSpalte,
                      static_cast<int>(m_Farben.m_nLeer));
    g.SetCellProperty(grid::Zelle::Fett, 1, kSjMalErsteTagSpalte, letzteZeile, kSjMalLetzteSpalte, 0);
    g.SetCellProperty(grid::Zelle::Unterstrichen, 1, kSjMalErsteTagSpalte, letzteZeile, kSjMalLetzteSpalte, 0);

    // Headings, years and months.
    for (int i = 0; i < CSchuljKalRaster::kTagSpalten; ++i)
        g.SetTextMatrix(0, kSjMalErsteTagSpalte + i, WochentagName(i % 7 + 1, 1));
    const int v1 = m_Kal.m_AnsichtVon.GetTag();
    const int v2 = m_Kal.m_AnsichtBis.GetTag();
    if (v1 <= 0 || v2 < v1) {
        // No school year: nothing to show but the headings.
        LegendeAufbauen();
        g.SetRedraw(1);
        return;
    }
    for (int z = 1; z <= letzteZeile; ++z) {
        int jahr = 0;
        int monat = 0;
        m_Raster.MonatVonZeile(z, jahr, monat);
        char text[8];
        std::snprintf(text, sizeof text, "%04d", jahr);
        g.SetTextMatrix(z, 0, text);
        g.SetTextMatrix(z, 1, MonatsName(monat));
    }

    // The days.
    for (int tag = v1; tag <= v2; ++tag) {
        const CDatum datum = CDatum::FromTag(tag);
        const int z = ZeileVonDatum(datum);
        const int s = SpalteVonDatum(datum);
        g.SetTextMatrix(z, s, std::to_string(ZerlegeTag(tag).tag));
        const int wochentag = datum.GetWochentag();
        if (wochentag == 7 || (wochentag == 6 && m_bSechsterTagFrei)) g.SetCellPropertyAt(grid::Zelle::Fett, z, s, 1);
    }

    // The period, and its days in weeks the group does not use.
    if (!m_Kal.m_Von.IsEmpty() && !m_Kal.m_Bis.IsEmpty()) {
        const int p1 = std::max(m_Kal.m_Von.GetTag(), v1);
        const int p2 = std::min(m_Kal.m_Bis.GetTag(), v2);
        if (p1 <= p2) {
            const CDatum a = CDatum::FromTag(p1);
            const CDatum b = CDatum::FromTag(p2);
            LaufFaerben(ZeileVonDatum(a), SpalteVonDatum(a), ZeileVonDatum(b), SpalteVonDatum(b), m_Farben.m_nMarkiert);
            for (int tag = p1; tag <= p2; ++tag) {
                if (CGru::GiltAmTag(m_pGruppe, tag) != 0) continue;
                const CDatum datum = CDatum::FromTag(tag);
                g.SetCellPropertyAt(grid::Zelle::Hintergrund, ZeileVonDatum(datum), SpalteVonDatum(datum),
                                    static_cast<int>(m_Farben.m_nAndereWoche));
            }
        }
    }
    ZusatzMarken();

    auto bereicheFaerben = [this, v1, v2](std::uint32_t farbe) {
        for (const CKalBereich& b : m_Kal.Bereiche()) {
            const int von = std::max(b.m_Von.GetTag(), v1);
            const int bis = std::min(b.m_Bis.GetTag(), v2);
            if (von > bis) continue;
            const CDatum a = CDatum::FromTag(von);
            const CDatum e = CDatum::FromTag(bis);
            LaufFaerben(ZeileVonDatum(a), SpalteVonDatum(a), ZeileVonDatum(e), SpalteVonDatum(e), farbe);
        }
    };
    if (m_Kal.m_bFerienModus) {
        bereicheFaerben(m_Farben.m_nFerien);
        FerienFaerben(m_aFeiertage, m_Farben.m_nFeiertag);
    } else {
        if (m_Kal.m_bFokusModus) {
            for (int tag = v1; tag <= v2; ++tag) {
                const CDatum datum = CDatum::FromTag(tag);
                const int index = m_Kal.FokusIndex(datum);
                if (index < 0 || index >= 16) continue;
                g.SetCellPropertyAt(grid::Zelle::Hintergrund, ZeileVonDatum(datum), SpalteVonDatum(datum),
                                    static_cast<int>(m_Farben.m_aWoche[static_cast<std::size_t>(index)]));
            }
        }
        FerienFaerben(m_aFerien, m_Farben.m_nFerien);
        FerienFaerben(m_aFeiertage, m_Farben.m_nFeiertag);
        if (!m_Kal.m_bFokusModus) bereicheFaerben(m_Farben.m_nLeer);
    }

    // Cells without a day.
    for (int z = 1; z <= letzteZeile; ++z)
        for (int s = kSjMalErsteTagSpalte; s <= kSjMalLetzteSpalte; ++s)
            if (DatumVonZelle(z, s).IsEmpty()) g.SetCellPropertyAt(grid::Zelle::Hintergrund, z, s, static_cast<int>(kFarbeOhneTag));

    if (m_pBlatt) {
        m_pBlatt->SetFerien(m_aFerien, m_aFeiertage);
        if (m_Kal.m_bFokusModus) m_pBlatt->SetFokusIndex(m_Kal.m_nFokusIndex);
        else m_pBlatt->Compute();
    }

    if (m_bWochenAnzeige) {
        for (int tag = v1; tag <= v2; ++tag) {
            const CDatum datum = CDatum::FromTag(tag);
            const char typ = CTagInfo(tag).m_cWochenTyp;
            if (typ < 'A') continue;  // no week type: no colour of its own
            const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(typ - 'A'), 15);
            g.SetCellPropertyAt(grid::Zelle::Hintergrund, ZeileVonDatum(datum), SpalteVonDatum(datum),
                                static_cast<int>(m_Farben.m_aWoche[k]));
        }
        FerienFaerben(m_aFerien, m_Farben.m_nFerien);
        FerienFaerben(m_aFeiertage, m_Farben.m_nFeiertag);
    }

    LegendeAufbauen();
    for (int s = 0; s < CSchuljKalRaster::kSpalten; ++s) g.SetColWidth(s, Spaltenbreite(s));
    // Year and month stay readable when the screen font is larger than the
    // stored widths expect.
    for (int s = 0; s < CSchuljKalRaster::kFesteSpalten; ++s) {
        g.AutoSize(s, s, false, 60);
        g.SetColWidth(s, std::max(g.GetColWidth(s), Spaltenbreite(s)));
    }
    g.SetRedraw(1);
}
