// The lessons grid and the students grid of the course-year change, filled
// on the grid store: headings, cell texts, the merged "->" texts of a
// planned change and the colours of changes and deletions.

#include <string>

#include "base/texttabelle.h"
#include "courses/lektjahr_wechsel.h"
#include "grid/bereich.h"
#include "grid/gridcodes.h"
#include "grid/gridfuellung.h"
#include "grid/gridkern.h"
#include "grid/gridwert.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

constexpr int kJahrWKopfZeilen = 2;

void JahrWKopf(CGridKern& g, int spalten, const std::string& titel, const std::vector<std::string>& kopf, int zeilen)
{
    g.SetCols(spalten);
    g.SetRows(kJahrWKopfZeilen + zeilen);
    g.SetFixedRows(kJahrWKopfZeilen);
    g.SetFixedCols(0);
    g.SetMergeCells(1);
    g.SetMergeRow(0, true);
    for (int s = 0; s < spalten; ++s) {
        g.SetTextMatrix(0, s, titel);
        g.SetTextMatrix(1, s, kopf[static_cast<std::size_t>(s)]);
    }
    GridSetRangeAlignment(g, grid::kMitte, CGridBereich{0, 0, 0, spalten - 1});
    // A refill starts from plain white cells.
    if (zeilen > 0) {
        const CGridBereich daten{kJahrWKopfZeilen, 0, kJahrWKopfZeilen + zeilen - 1, spalten - 1};
        g.SetCell(grid::Zelle::Hintergrund, daten.nZeile1, 0, daten.nZeile2, spalten - 1,
                  CGridWert(static_cast<std::int32_t>(CJahrWechsel::kFarbeNormal)));
        GridSetRangeProp57(g, daten, 0);
        GridSetRangeAlignment(g, grid::kStandardAusrichtung, daten);
    }
}

void JahrWFaerben(CGridKern& g, int zeile, int spalte1, int spalte2, std::uint32_t farbe)
{
    g.SetCell(grid::Zelle::Hintergrund, zeile, spalte1, zeile, spalte2, CGridWert(static_cast<std::int32_t>(farbe)));
}

// Both class cells show one centred text.
void JahrWVerbunden(CGridKern& g, int zeile, int spalte, const std::string& text)
{
    g.SetMergeRow(zeile, true);
    g.SetTextMatrix(zeile, spalte, text);
    g.SetTextMatrix(zeile, spalte + 1, text);
    GridSetRangeAlignment(g, grid::kMitte, CGridBereich{zeile, spalte, zeile, spalte + 1});
    JahrWFaerben(g, zeile, spalte, spalte + 1, CJahrWechsel::kFarbeAenderung);
}

void JahrWKlassenZellen(CGridKern& g, int zeile, int spalte, const CJahrWText& vj, const CJahrWText& neu)
{
    g.SetMergeRow(zeile, false);
    g.SetTextMatrix(zeile, spalte, vj.m_strText);
    g.SetTextMatrix(zeile, spalte + 1, neu.m_strText);
    int s = spalte;
    for (const CJahrWText* t : {&vj, &neu}) {
        if (!t->m_strText.empty() && t->m_eFarbe != EJahrWFarbe::Normal) {
            JahrWFaerben(g, zeile, s, s, CJahrWechsel::Farbe(t->m_eFarbe));
        }
        ++s;
    }
}

}  // namespace

std::uint32_t CJahrWechsel::Farbe(EJahrWFarbe farbe)
{
    switch (farbe) {
    case EJahrWFarbe::Aenderung:
        return kFarbeAenderung;
    case EJahrWFarbe::Loeschung:
        return kFarbeLoeschung;
    default:
        return kFarbeNormal;
    }
}

void CJahrWechsel::FillLessonGrid(CGridKern& g) const
{
    const CGridFuellung fuellung(g);
    JahrWKopf(g, 4, LinguaText(6024, 1),
              {LinguaText(6023, 1), LinguaText(6024, 2), ClassHeading(true), ClassHeading(false)},
              static_cast<int>(m_apUntZeilen.size()));
    int zeile = kJahrWKopfZeilen;
    for (const CJahrWUnt* r : m_apUntZeilen) {
        g.SetTextMatrix(zeile, 0, r->m_pFa != nullptr ? r->m_pFa->m_strName : std::string());
        g.SetTextMatrix(zeile, 1, std::to_string(r->m_pUnt->m_nNummer));
        if (m_pVorjahr != nullptr && r->m_pAktuell == m_pVorjahr && r->m_pGeplant == m_pNeu) {
            const std::string vj = JahrWKlassenName(m_pVorjahr);
            const std::string plan = JahrWKlassenName(r->m_pGeplant);
            JahrWVerbunden(g, zeile, 2,
                           r->Hat(CJahrWUnt::kKopieren) ? vj + "   ->   " + plan : "(" + vj + ")   ->   " + plan);
        } else {
            JahrWKlassenZellen(g, zeile, 2, r->ClassText(m_pVorjahr), r->ClassText(m_pNeu));
        }
        if (r->Hat(CJahrWUnt::kLoeschen)) {
            GridSetRangeProp57(g, CGridBereich{zeile, 2, zeile, 3}, 1);
            JahrWFaerben(g, zeile, 2, 3, kFarbeLoeschung);
        }
        ++zeile;
    }
}

void CJahrWechsel::FillStudentGrid(CGridKern& g) const
{
    const CGridFuellung fuellung(g);
    JahrWKopf(g, 3, LinguaText(6019, 3), {LinguaText(6019, 1), ClassHeading(true), ClassHeading(false)},
              static_cast<int>(m_apStudentZeilen.size()));
    int zeile = kJahrWKopfZeilen;
    for (const CJahrWStudent* r : m_apStudentZeilen) {
        const CStudent& s = *r->m_pStudent;
        g.SetTextMatrix(zeile, 0, s.m_strName + " " + s.m_strLangname);
        if (m_pVorjahr != nullptr && s.m_pKlasse == m_pVorjahr && r->m_pZiel == m_pNeu) {
            JahrWVerbunden(g, zeile, 1, "(" + JahrWKlassenName(m_pVorjahr) + ")   ->   " + JahrWKlassenName(r->m_pZiel));
        } else {
            JahrWKlassenZellen(g, zeile, 1, r->ClassText(m_pVorjahr), r->ClassText(m_pNeu));
        }
        if (r->Hat(CJahrWStudent::kLoeschen)) {
            GridSetRangeProp57(g, CGridBereich{zeile, 0, zeile, 2}, 1);
            JahrWFaerben(g, zeile, 0, 2, kFarbeLoeschung);
        }
        ++zeile;
    }
}
