#include "substitution/ui/bergrid.h"

#include <QVBoxLayout>

#include <algorithm>

#include "base/meldung.h"
#include "base/wochentag.h"
#include "grid/ui/vsflexgridex.h"
#include "model/zeitraster.h"
#include "substitution/bereitschaften.h"

namespace {

constexpr short kBerTasteEntf = 46;
constexpr int kBerFrageAuswahl = -(26156 * 100 + 1);

}  // namespace

CBerGrid::CBerGrid(QWidget* parent) : QWidget(parent), m_Daten(TheBereitschaften())
{
    setObjectName(QStringLiteral("CBerGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QStringLiteral("BerGrid"));
    layout->addWidget(m_pGrid);
    m_pGrid->InitStandardStyle();
    m_pGrid->SetEditable(2);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int, int) { OnZellwechsel(); });
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) { OnNachBearbeiten(zeile, spalte); });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) {
        if (taste != kBerTasteEntf) return;
        taste = 0;
        LehrerLoeschen();
    });
    // Typing completes a teacher's short name.
    connect(m_pGrid, &CVSFlexGrid::tasteBearbeiten, this, [this](int, int, short& taste, short) {
        if (!m_Daten.m_bAnzahlModus) m_pGrid->OnKeyPressEdit('L', &taste, -1);
    });
    m_Daten.m_nAktTag = 1;
    m_Daten.m_nAktStunde = 1;
    m_Daten.m_nN = 1;
    m_Daten.m_fnNeuZeichnen = [this](int m) { Redraw(m); };
}

CBerGrid::~CBerGrid() { m_Daten.m_fnNeuZeichnen = nullptr; }

void CBerGrid::Redraw(int m)
{
    if (m > 0) m_Daten.m_nN = m;
    const CZeitraster& raster = TheZeitraster();
    const int tage = raster.GetTage();
    const int stunden = raster.m_nStundenProTag;
    const bool quer = m_Daten.m_bQuer;
    CVSFlexGridEx& g = *m_pGrid;
    m_bFuellen = true;
    g.SetRedraw(0);
    g.Clear();
    g.SetRows((quer ? tage : stunden) + 1);
    g.SetCols((quer ? stunden : tage) + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int tag = 1; tag <= tage; ++tag) {
        if (quer) g.SetTextMatrix(tag, 0, WochentagName(tag, 1));
        else g.SetTextMatrix(0, tag, WochentagName(tag, 1));
    }
    for (int stunde = 1; stunde <= stunden; ++stunde) {
        if (quer) g.SetTextMatrix(0, stunde, raster.GetStundenLabel(stunde));
        else g.SetTextMatrix(stunde, 0, raster.GetStundenLabel(stunde));
    }
    for (int spalte = 0; spalte < g.GetCols(); ++spalte) g.SetColWidth(spalte, 650);
    for (int tag = 1; tag <= tage; ++tag) {
        for (int stunde = 1; stunde <= stunden; ++stunde) {
            const std::string text = m_Daten.ZellenText(tag, stunde);
            if (quer) g.SetTextMatrix(tag, stunde, text);
            else g.SetTextMatrix(stunde, tag, text);
        }
    }
    g.SetRedraw(1);
    g.Refresh();
    m_bFuellen = false;
    m_Daten.m_pAktEintrag = m_Daten.GetEintrag(m_Daten.m_nAktTag, m_Daten.m_nAktStunde, m_Daten.m_nN - 1);
    m_Daten.VorschlagAktualisieren();
}

std::vector<std::pair<int, int>> CBerGrid::Auswahl() const
{
    int z1 = 0;
    int s1 = 0;
    int z2 = 0;
    int s2 = 0;
    m_pGrid->GetSelection(z1, s1, z2, s2);
    std::vector<std::pair<int, int>> zellen;
    for (int z = std::max(1, std::min(z1, z2)); z <= std::max(z1, z2); ++z) {
        for (int s = std::max(1, std::min(s1, s2)); s <= std::max(s1, s2); ++s) {
            int tag = 0;
            int stunde = 0;
            m_Daten.ZelleAdresse(z, s, tag, stunde);
            zellen.emplace_back(tag, stunde);
        }
    }
    if (zellen.empty()) zellen.emplace_back(m_Daten.m_nAktTag, m_Daten.m_nAktStunde);
    return zellen;
}

void CBerGrid::OnZellwechsel()
{
    if (m_bFuellen) return;
    m_Daten.ZelleGewaehlt(m_pGrid->GetRow(), m_pGrid->GetCol());
    m_Daten.ZelleMelden();
    m_Daten.VorschlagAktualisieren();
}

void CBerGrid::OnNachBearbeiten(int zeile, int spalte)
{
    m_Daten.ZelleGewaehlt(zeile, spalte);
    m_Daten.Eingabe(m_pGrid->GetTextMatrix(zeile, spalte), Auswahl());
    Redraw();
}

void CBerGrid::LehrerLoeschen()
{
    if (ShowMeldung(kBerFrageAuswahl, {}, 0, {}, 0, MB_YESNO) == IDYES) {
        m_Daten.LoescheLehrer(Auswahl());
    } else {
        m_Daten.ClearAllLehrer([](int text) { return ShowMeldung(text, {}, 0, {}, 0, MB_YESNO) == IDYES; });
        m_Daten.RefreshZeilen();
    }
    m_Daten.m_bGeaendert = true;
    Redraw();
}
