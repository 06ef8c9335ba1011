#include "calendar/kalenderwoche.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "calendar/kalenderdienste.h"
#include "grid/bereich.h"
#include "grid/gridkern.h"
#include "model/periodenverw.h"

namespace {

// Windows key codes of the grid's key event.
constexpr short kWocheBildHoch = 33;
constexpr short kWocheBildRunter = 34;
constexpr short kWocheLinks = 37;
constexpr short kWocheHoch = 38;
constexpr short kWocheRechts = 39;
constexpr short kWocheRunter = 40;

// The headings of the columns as text number and line.
constexpr std::array<std::pair<int, int>, CKalenderWoche::kSpalten> kWochenKoepfe{{
    {6056, 1}, {9031, 3}, {22131, 1}, {22134, 1}, {22135, 1}, {22132, 1},
    {22136, 1}, {22133, 1}, {22134, 1}, {22135, 1}, {22173, 1},
}};

// The last column the current day's frame reaches and the last grey one.
constexpr int kWocheRahmenBis = 9;

// A period switch runs (of the period manager or of a day change).
bool WochePeriodenWechsel()
{
    const IKalenderDienste* dienste = GetKalenderDienste();
    return ThePeriodenVerw().m_nBeschaeftigt != 0 || (dienste != nullptr && dienste->PeriodenWechselLaeuft());
}

void WochenZahl(CGridKern& grid, int zeile, int spalte, int wert, bool offen)
{
    grid.SetTextMatrix(zeile, spalte, std::to_string(wert));
    if (offen && wert > 0) GridSetRangeColour(grid, {zeile, spalte, zeile, spalte}, CKalenderWoche::kRot, kFarbeVordergrund);
}

}  // namespace

void CKalenderWoche::Fuellen(int tag)
{
    const CKalender& kalender = TheKalender();
    m_Grid.Clear();
    m_Grid.SetRows(kZeilen);
    m_Grid.SetCols(kSpalten);
    m_Grid.SetFixedRows(1);
    m_Grid.SetFixedCols(kFesteSpalten);
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        m_Grid.SetColWidth(spalte, kalender.m_nSpaltenBreite);
        m_Grid.SetColAlignment(spalte, grid::kLinks);
        m_Grid.SetTextMatrix(0, spalte, LinguaText(kWochenKoepfe[static_cast<std::size_t>(spalte)].first,
                                                   kWochenKoepfe[static_cast<std::size_t>(spalte)].second));
    }
    const CTagInfo info(tag);
    m_nErsterTag = tag - info.m_nWochentag + 1;
    for (int zeile = 1; zeile < kZeilen; ++zeile) ZeileFuellen(zeile, TagDerZeile(zeile));
    m_nLetzterTag = TagDerZeile(kZeilen - 1);
    // Until the user gives the columns a width, they are as wide as the
    // widest heading or figure needs (the standard width cuts the headings).
    if (kalender.m_nSpaltenBreite == CKalender::kStandardSpaltenBreite) {
        m_Grid.AutoSize(0, kSpalten - 1, true, 0);
        for (int spalte = 0; spalte < kSpalten; ++spalte) {
            m_Grid.SetColWidth(spalte, std::max(m_Grid.GetColWidth(spalte), kalender.m_nSpaltenBreite));
        }
    }
}

void CKalenderWoche::ZeileFuellen(int zeile, int tag)
{
    const CKalender& kalender = TheKalender();
    const CTagInfo info(tag);
    m_Grid.SetTextMatrix(zeile, 0, info.m_strKurz);
    m_Grid.SetTextMatrix(zeile, 1, info.m_strWochentag);
    const CKalTag* kalTag = kalender.HatTag(tag) ? kalender.GetTag(tag) : nullptr;
    if (kalTag == nullptr || kalTag->IstUnterrichtsfrei()) {
        GridSetRangeColour(m_Grid, {zeile, 2, zeile, kSpalten - 1}, kGrau, 0);
        return;
    }
    const CKalTag::AbsenzZahlen absenzen = kalTag->ZaehleAbsenzen();
    const CKalTag::VtrSummen lehrer = kalTag->SummeAbsenzen('L');
    const CKalTag::VtrSummen raeume = kalTag->SummeAbsenzen('R');
    WochenZahl(m_Grid, zeile, 2, absenzen.lehrer, false);
    WochenZahl(m_Grid, zeile, 3, lehrer.anzahl, false);
    WochenZahl(m_Grid, zeile, 4, lehrer.offen, true);
    WochenZahl(m_Grid, zeile, 5, absenzen.klassen, false);
    WochenZahl(m_Grid, zeile, 6, kalTag->SummeKlassen(), false);
    WochenZahl(m_Grid, zeile, 7, absenzen.raeume, false);
    WochenZahl(m_Grid, zeile, 8, raeume.anzahl, false);
    WochenZahl(m_Grid, zeile, 9, raeume.offen, true);
    WochenZahl(m_Grid, zeile, 10, static_cast<int>(kalTag->m_Texte.size()), false);
}

int CKalenderWoche::ZeileDesTags(int tag) const { return m_nErsterTag == 0 ? 1 : tag - m_nErsterTag + 1; }

void CKalenderWoche::ZeileRahmen(int zeile, int tag, bool markieren)
{
    const CKalender& kalender = TheKalender();
    const int vorZeile = m_Grid.GetRow();
    const int vorSpalte = m_Grid.GetCol();
    const int vorZeileSel = m_Grid.GetRowSel();
    const int vorSpalteSel = m_Grid.GetColSel();
    GridSetRangeBorder(m_Grid, {zeile, 0, zeile, kWocheRahmenBis}, markieren ? kRot : 0,
                       markieren ? kRahmenDick : kRahmenDuenn);
    const bool frei = kalender.HatTag(tag) && kalender.GetTag(tag)->IstUnterrichtsfrei();
    GridSetRangeColour(m_Grid, {zeile, 2, zeile, kWocheRahmenBis}, frei ? kGrau : kHell, 0);
    m_Grid.Select(vorZeile, vorSpalte, vorZeileSel, vorSpalteSel);
}

void CKalenderWoche::MarkiereTag(int tag, bool markieren)
{
    if (tag == 0 || m_Grid.GetCols() == 0) return;
    CKalender& kalender = TheKalender();
    int zeile = ZeileDesTags(tag);
    if (zeile < 1 || zeile >= kZeilen) {
        if (!markieren) return;
        const bool sperre = m_bSperre;
        m_bSperre = true;
        Fuellen(tag);
        MarkiereTag(kalender.m_AktDatum.GetTag(), false);
        m_bSperre = sperre;
        zeile = ZeileDesTags(tag);
    }
    if (!m_bSperre && (tag < m_nErsterTag || tag > m_nLetzterTag)) {
        Fuellen(tag);
        MarkiereTag(kalender.m_AktDatum.GetTag(), false);
        zeile = ZeileDesTags(tag);
    }
    if (zeile >= 1 && zeile < m_Grid.GetRows() && m_Grid.GetCols() > 2) ZeileRahmen(zeile, tag, markieren);
    if (markieren) {
        kalender.m_AktDatum = CDatum::FromTag(tag);
        kalender.m_AktTagInfo.SetTag(tag);
        kalender.m_pAktTag = kalender.GetTag(tag);
        kalender.m_VorDatum = kalender.m_AktDatum;
    } else {
        m_Grid.SetColSel(2);
    }
}

void CKalenderWoche::NeuFuellen(int tag)
{
    const bool sperre = m_bSperre;
    m_bSperre = true;
    Fuellen(tag != 0 ? tag : TheKalender().m_AktDatum.GetTag());
    m_bSperre = sperre;
}

std::pair<int, int> CKalenderWoche::GetAuswahl() const
{
    int erste = 0;
    int letzte = 0;
    GridSelectedRows(m_Grid, erste, letzte);
    return {TagDerZeile(erste), TagDerZeile(letzte)};
}

void CKalenderWoche::ZeileGewechselt(IHDocAnsicht* sender, bool update)
{
    if (m_bSperre || WochePeriodenWechsel()) return;
    CKalender& kalender = TheKalender();
    const int tag = TagDerZeile(m_Grid.GetRow());
    if (!kalender.HatTag(tag)) return;
    kalender.SetAktTag(tag, sender, update);
    if (tag != kalender.m_VorDatum.GetTag()) {
        MarkiereTag(kalender.m_VorDatum.GetTag(), false);
        MarkiereTag(kalender.m_AktDatum.GetTag(), true);
    }
}

int CKalenderWoche::TastenSchritt(short taste, bool mitForm)
{
    if (mitForm) {
        switch (taste) {
            case kWocheHoch: return -1;
            case kWocheRunter: return 1;
            case kWocheBildHoch: return -7;
            case kWocheBildRunter: return 7;
            default: return 0;
        }
    }
    switch (taste) {
        case kWocheLinks: return -1;
        case kWocheRechts: return 1;
        case kWocheHoch: return -7;
        case kWocheRunter: return 7;
        case kWocheBildHoch: return -28;
        case kWocheBildRunter: return 28;
        default: return 0;
    }
}

bool CKalenderWoche::Taste(short taste, bool mitForm, IHDocAnsicht* sender, bool update)
{
    const int schritt = TastenSchritt(taste, mitForm);
    if (schritt == 0) return false;
    CKalender& kalender = TheKalender();
    if (kalender.SetAktTag(kalender.m_AktDatum.GetTag() + schritt, sender, update) == 0) {
        // The new current day's row becomes the grid's and is framed.
        const int tag = kalender.m_AktDatum.GetTag();
        NeuFuellen(tag);
        m_Grid.SetRow(ZeileDesTags(tag));
        MarkiereTag(tag, true);
    }
    return true;
}

void CKalenderWoche::SpalteVeraendert(int spalte)
{
    const int breite = m_Grid.GetColWidth(spalte);
    if (breite <= 0) return;
    for (int i = 1; i < m_Grid.GetCols(); ++i) m_Grid.SetColWidth(i, breite);
    TheKalender().m_nSpaltenBreite = breite;
}

void CKalenderWoche::TagGewechselt()
{
    const CKalender& kalender = TheKalender();
    MarkiereTag(kalender.m_VorDatum.GetTag(), false);
    MarkiereTag(kalender.m_AktDatum.GetTag(), true);
}
