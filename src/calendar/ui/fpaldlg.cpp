#include "calendar/ui/fpaldlg.h"

#include <string>
#include <vector>

#include <QLabel>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/fensterfpa.h"
#include "grid/bereich.h"
#include "grid/ui/gridbh.h"
#include "model/daten.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace {

constexpr int kFpaLFesteZeilen = 2;
constexpr int kFpaLFesteSpalten = 2;
constexpr int kFpaLLinks = 1;  // column alignment: left

}  // namespace

CFpaLDlg::CFpaLDlg(CFensterFpa& fpa, QWidget* parent) : QWidget(parent), m_Fpa(fpa)
{
    setObjectName(QString::number(kDialogId));
    auto* layout = new QVBoxLayout(this);
    m_pText = new QLabel(this);
    m_pText->setObjectName(QString::number(kTextId));
    m_pText->setWordWrap(true);
    m_pGrid = new CFlexGridBh(this);
    m_pGrid->setObjectName(QString::number(kGridId));
    layout->addWidget(m_pText);
    layout->addWidget(m_pGrid, 1);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this,
            [this](int /*alteZeile*/, int /*alteSpalte*/, int zeile, int /*spalte*/) { ZeileGewaehlt(zeile); });
}

void CFpaLDlg::OnInitialUpdate()
{
    m_pText->setText(QtText(LinguaText(16307, 1)));
    CFlexGridBh& g = *m_pGrid;
    GridSetRedraw(g, 0);
    g.SetCols(kFpaLFesteSpalten + m_Fpa.m_nZielSpalten);
    g.SetRows(kFpaLFesteZeilen + TheZeitraster().GetStunden());
    g.SetFixedRows(kFpaLFesteZeilen);
    g.SetFixedCols(kFpaLFesteSpalten);
    GridSetAllColAlignment(g, kFpaLLinks);
    g.SetTextMatrix(0, 0, LinguaText(16307, 2));
    g.SetTextMatrix(1, 0, LinguaText(16307, 3));
    g.SetTextMatrix(0, 1, LinguaText(16308, 2));
    g.SetTextMatrix(1, 1, LinguaText(16308, 3));
    Fuellen();
    g.SetMergeCells(1);
    g.SetMergeCol(0, true);
    g.SetMergeCol(1, true);
    GridSetEditable(g, 0);
    GridSetRedraw(g, 1);
}

void CFpaLDlg::Fuellen()
{
    CFlexGridBh& g = *m_pGrid;
    const CZeitraster& raster = TheZeitraster();
    const int n = raster.GetStunden();
    // The target columns: at least the descriptor's number, more when an
    // assignment needs them.
    int spalten = m_Fpa.m_nZielSpalten;
    for (int i = 1; i <= n; ++i) {
        spalten = std::max(spalten, m_Fpa.FindOrInsertZuordnung(*raster.GetStunde(i)).GetZielAnzahl());
    }
    g.SetRows(kFpaLFesteZeilen + n);
    g.SetCols(kFpaLFesteSpalten + spalten);
    GridSetAllColAlignment(g, kFpaLLinks);
    for (int spalte = kFpaLFesteSpalten; spalte < g.GetCols(); ++spalte) g.SetTextMatrix(1, spalte, LinguaText(16306, 3));
    std::vector<std::string> texte;
    for (int i = 1; i <= n; ++i) {
        const CZrStunde& stunde = *raster.GetStunde(i);
        const int zeile = i + 1;
        for (int spalte = 0; spalte < g.GetCols(); ++spalte) g.SetTextMatrix(zeile, spalte, "");
        g.SetTextMatrix(zeile, 0, stunde.m_strName);
        g.SetTextMatrix(zeile, 1, std::to_string(stunde.m_nTag));
        m_Fpa.FindOrInsertZuordnung(stunde).GetZielTexte(raster, texte);
        for (std::size_t z = 0; z < texte.size(); ++z) {
            g.SetTextMatrix(zeile, kFpaLFesteSpalten + static_cast<int>(z), texte[z]);
        }
    }
    GridAutoSizeCol(g, 0, g.GetCols() - 1, false);
}

void CFpaLDlg::ZeileGewaehlt(int zeile)
{
    const int h = zeile - 1;
    const CZrStunde* stunde = TheZeitraster().GetStunde(h);
    if (stunde == nullptr || h == m_Fpa.m_nLinksZeile) return;
    m_Fpa.m_nLinksZeile = h;
    m_Fpa.m_nAktTag = stunde->m_nTag;
    m_Fpa.m_nAktStunde = stunde->m_nPeriode;
    if (m_fnAuswahl) m_fnAuswahl();
}

bool CFpaLDlg::BefehlAusfuehren(int id)
{
    if (id != kDrucken) return false;
    m_pGrid->PrintGrid(LinguaText(16306, 1), true, 1, 1440, 1440);
    return true;
}

std::optional<bool> CFpaLDlg::BefehlFrei(int id) const
{
    if (id == kDrucken) return true;
    return std::nullopt;
}

void CFpaLDlg::focusInEvent(QFocusEvent* ereignis)
{
    TheDaten().m_nHilfeKontext = kHilfe;
    QWidget::focusInEvent(ereignis);
}
