#include "substitution/ui/levorschlag_grid.h"

#include <QVBoxLayout>

#include <algorithm>

#include "grid/ui/vsflexgridex.h"
#include "substitution/bereitschaften.h"
#include "substitution/padaten.h"
#include "substitution/tavero.h"

CLeVorschlagGrid::CLeVorschlagGrid(char art, QWidget* parent) : QWidget(parent), m_cArt(art)
{
    setObjectName(art == 'B'   ? QStringLiteral("CLeVorschlagGridBer")
                  : art == 'V' ? QStringLiteral("CVtrVorschlagGrid")
                               : QStringLiteral("CLeVorschlagGridPA"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QStringLiteral("VorschlagGrid"));
    layout->addWidget(m_pGrid);
    m_pGrid->InitStandardStyle();
    m_pGrid->SetEditable(0);
    ModellVerweis() = [this] { Aktualisieren(); };
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] { ZeileWaehlen(m_pGrid->GetRow()); });
}

void CLeVorschlagGrid::ZeileWaehlen(int zeile)
{
    if (zeile < 1 || zeile > static_cast<int>(m_Liste.aZeilen.size()) || !m_fnWaehlen) return;
    const CLeVorschlagEintrag& eintrag = m_Liste.aZeilen[static_cast<std::size_t>(zeile - 1)].eintrag;
    if (eintrag.m_nFarbe2 != 0 || eintrag.m_pLe == nullptr) return;
    m_fnWaehlen(*eintrag.m_pLe);
}

CLeVorschlagGrid::~CLeVorschlagGrid() { ModellVerweis() = nullptr; }

std::function<void()>& CLeVorschlagGrid::ModellVerweis() const
{
    if (m_cArt == 'V') return TheTavero().m_fnVorschlag;
    return m_cArt == 'B' ? TheBereitschaften().m_fnVorschlag : ThePaDaten().m_fnVorschlag;
}

void CLeVorschlagGrid::Aktualisieren()
{
    m_Liste = LehrerVorschlagListe(m_cArt);
    Fuellen();
    if (m_fnNachAktualisieren) m_fnNachAktualisieren(m_Liste);
}

void CLeVorschlagGrid::Fuellen()
{
    CVSFlexGridEx& g = *m_pGrid;
    const int spalten = static_cast<int>(m_Liste.aKopf.size());
    const int zeilen = static_cast<int>(m_Liste.aZeilen.size());
    g.SetRedraw(0);
    g.Clear();
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetRows(zeilen + 1);
    g.SetCols(std::max(spalten, 1));
    g.SetFixedRows(1);
    for (int s = 0; s < spalten; ++s) {
        g.SetTextMatrix(0, s, m_Liste.aKopf[static_cast<std::size_t>(s)]);
        g.SetColWidth(s, s == 0 ? 900 : 700);
    }
    for (int z = 0; z < zeilen; ++z) {
        const CLeVorschlagZeile& zeile = m_Liste.aZeilen[static_cast<std::size_t>(z)];
        for (int s = 0; s < spalten && s < static_cast<int>(zeile.aTexte.size()); ++s)
            g.SetTextMatrix(z + 1, s, zeile.aTexte[static_cast<std::size_t>(s)]);
        if (zeile.eintrag.m_nFarbe1 != 0)
            g.SetCell(grid::Zelle::Hintergrund, z + 1, 0, z + 1, spalten - 1, CGridWert(kFarbeImDienst));
        if (zeile.eintrag.m_nFarbe2 != 0)
            g.SetCell(grid::Zelle::Vordergrund, z + 1, 0, z + 1, spalten - 1, CGridWert(kFarbeUnmoeglich));
    }
    // The rules column of the break supervision takes the room it needs.
    if (spalten > 0) g.AutoSizeCols(0, spalten - 1, false, 100);
    g.SetRedraw(1);
    g.Refresh();
    if (zeilen > 0) g.SetRow(1);
}
