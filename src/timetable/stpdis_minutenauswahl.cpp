// The selection movement of the minute timetable over a timetable layout.

#include "model/daten.h"
#include "model/zeitraster.h"
#include "timetable/stpdis.h"
#include "timetable/stplayout.h"
#include "timetable/stpminutenauswahl.h"

namespace {

class CStpLayoutMinutenRaster final : public IStpMinutenRaster {
public:
    explicit CStpLayoutMinutenRaster(CStpLayout& layout) : m_Layout(layout) {}
    [[nodiscard]] int Zeilen() const override { return m_Layout.m_nZeilen; }
    [[nodiscard]] int Spalten() const override { return m_Layout.m_nSpalten; }
    [[nodiscard]] int ErsteZeile() const override { return m_Layout.m_nErsteZeile; }
    [[nodiscard]] int ErsteSpalte() const override { return m_Layout.m_nErsteSpalte; }
    [[nodiscard]] int SelZeile() const override { return m_Layout.m_nSelZeile; }
    [[nodiscard]] int SelSpalte() const override { return m_Layout.m_nSelSpalte; }
    CStpZelle* Zelle(int zeile, int spalte) override { return m_Layout.GetCell(zeile, spalte); }
    [[nodiscard]] int ErsteMinute() const override { return m_Layout.m_Minuten.nVon; }
    [[nodiscard]] int LetzteMinute() const override { return m_Layout.m_Minuten.nBis; }
    [[nodiscard]] int AktMinute() const override
    {
        return m_Layout.m_nAuswahlMinute >= 0 ? m_Layout.m_nAuswahlMinute : TheDaten().m_nAktMinute;
    }
    bool TagBereich(int tag, int& von, int& bis) const override
    {
        const auto& tage = m_Layout.m_Minuten.aTage;
        if (tag < 0 || static_cast<std::size_t>(tag) >= tage.size()) return false;
        von = tage[static_cast<std::size_t>(tag)].nVon;
        bis = tage[static_cast<std::size_t>(tag)].nBis;
        return bis > von;
    }
    void ScrollMinuten(int betrag) override { m_Layout.ScrollMinutes(betrag, CStpLayout::kScrollMinuten); }

private:
    CStpLayout& m_Layout;
};

}  // namespace

void CStpDis::MinutenAuswahl(CStpLayout& layout, int* pdx, int* pdy, const SStpKlick* klick, int flags)
{
    CStpLayoutMinutenRaster raster(layout);
    SStpMinutenFormat format;
    format.bSpalten = (layout.m_nFlags & CStpLayout::kZeitQuer) != 0;
    format.bZeilen = (layout.m_nFlags & CStpLayout::kZeitLaengs) != 0;
    format.nLayout = layout.GetLayoutCode();
    format.nSkala = layout.MinutenSkala();
    format.nTagBreite = layout.m_nZellBreite;
    // parallel lessons get sub-columns only when they are drawn side by side
    format.bNebeneinander = true;
    format.nErsterTag = 1;
    format.nLetzterTag = TheZeitraster().GetTage();
    CStpMinutenAuswahl auswahl(raster, format);
    auswahl.MinutenAuswahl(pdx, pdy, klick, flags);
}
