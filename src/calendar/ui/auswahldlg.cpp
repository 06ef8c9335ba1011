#include "base/ui/qttext.h"
#include "calendar/ui/auswahldlg.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "grid/bereich.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"

namespace {

constexpr short kTasteLeer = 32;
constexpr short kTasteEinfg = 45;

// The highlight colour of the palette as 0x00BBGGRR.
std::uint32_t HervorhebFarbe(const QWidget& widget)
{
    const QColor farbe = widget.palette().color(QPalette::Highlight);
    return static_cast<std::uint32_t>(farbe.red()) | static_cast<std::uint32_t>(farbe.green()) << 8 |
           static_cast<std::uint32_t>(farbe.blue()) << 16;
}

}  // namespace

CAuswahlDlg::CAuswahlDlg(std::vector<CAuswahlZeile> zeilen, const std::string& caption, std::vector<std::string> koepfe,
                         QWidget* parent)
    : QDialog(parent), m_aZeilen(std::move(zeilen)), m_aKoepfe(std::move(koepfe))
{
    static_cast<void>(caption);  // the title is always "Auswahl"
    setWindowTitle(QtLinguaText(9005, 3));
    m_pGrid = new CVSFlexGrid(this);  // the children belong to the dialog
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pOk = new QPushButton(QtLinguaText(9002, 1), this);
    m_pOk->setObjectName("1");
    m_pOk->setDefault(true);
    m_pAbbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    m_pAbbrechen->setObjectName("2");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_pOk);
    knoepfe->addWidget(m_pAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addLayout(knoepfe);

    CVSFlexGrid& g = *m_pGrid;
    GridSetRedraw(g, 0);
    g.SetEditable(0);
    g.SetCols(static_cast<int>(m_aKoepfe.size()) + 1);
    g.SetRows(static_cast<int>(m_aZeilen.size()) + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetSelectionMode(3);  // whole rows, several at a time
    for (std::size_t i = 0; i < m_aKoepfe.size(); ++i) g.SetTextMatrix(0, static_cast<int>(i) + 1, m_aKoepfe[i]);
    for (int i = 0; i < static_cast<int>(m_aZeilen.size()); ++i) ZeileZeichnen(i);
    GridAutoSizeCol(g, 0, g.GetCols() - 1, false);
    GridSetRedraw(g, 1);
    resize(420, 320);

    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short shift) { Taste(taste, shift); });
    connect(m_pGrid, &CVSFlexGrid::vorMausDruck, this, [this](short taste, short shift, float, float, bool& abbrechen) {
        if (MausDruck(taste, shift, m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol())) abbrechen = true;
    });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this,
            [this] { Doppelklick(m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol()); });
}

void CAuswahlDlg::ZeileZeichnen(int index)
{
    CAuswahlZeile& zeile = m_aZeilen[static_cast<std::size_t>(index)];
    const int r = index + 1;
    if (zeile.m_nDisabled != 0) {
        zeile.m_nChecked = 0;
        m_pGrid->SetCell(grid::Zelle::Hintergrund, r, 0, r, 0, CGridWert(static_cast<int>(HervorhebFarbe(*this))));
    }
    m_pGrid->SetCell(grid::Zelle::Haken, r, 0, r, 0, CGridWert(zeile.IsChecked() ? grid::kHakenGesetzt : grid::kHakenLeer));
    for (int spalte = 1; spalte < m_pGrid->GetCols(); ++spalte) {
        const auto n = static_cast<std::size_t>(spalte - 1);
        m_pGrid->SetTextMatrix(r, spalte, n < zeile.m_aTexte.size() ? zeile.m_aTexte[n] : std::string());
    }
}

std::vector<int> CAuswahlDlg::Ausgewaehlt() const
{
    std::vector<int> indexe;
    for (int i = 0; i < m_pGrid->GetSelectedRows(); ++i) {
        const int zeile = m_pGrid->GetSelectedRow(i);
        if (zeile >= 1) indexe.push_back(zeile - 1);
    }
    return indexe;
}

void CAuswahlDlg::Anwenden(AuswahlAktion aktion, int aktuell)
{
    const std::vector<int> indexe = Ausgewaehlt();
    AuswahlAnwenden(m_aZeilen, indexe, aktuell, aktion);
    for (const int i : indexe) {
        if (i < static_cast<int>(m_aZeilen.size())) ZeileZeichnen(i);
    }
}

void CAuswahlDlg::Taste(short taste, short shift)
{
    if (shift != 0) return;
    if (taste == kTasteLeer) Anwenden(AuswahlAktion::Umkehren, m_pGrid->GetRow() - 1);
    if (taste == grid::kTasteEntf) Anwenden(AuswahlAktion::Abhaken, m_pGrid->GetRow() - 1);
    if (taste == kTasteEinfg) Anwenden(AuswahlAktion::Anhaken, m_pGrid->GetRow() - 1);
}

bool CAuswahlDlg::MausDruck(short taste, short shift, int zeile, int spalte)
{
    if (shift != 0 || spalte != 0 || zeile < 1 || zeile > static_cast<int>(m_aZeilen.size())) return false;
    const int index = zeile - 1;
    if (!m_pGrid->GetIsSelected(zeile)) {
        CAuswahlZeile& z = m_aZeilen[static_cast<std::size_t>(index)];
        z.SetChecked(!z.IsChecked());
        ZeileZeichnen(index);
        return true;
    }
    if (taste == grid::kTasteLinks) Anwenden(AuswahlAktion::Umkehren, index);
    if (taste == grid::kTasteRechts) Anwenden(AuswahlAktion::Abhaken, index);
    if (taste == grid::kTasteMitte) Anwenden(AuswahlAktion::Anhaken, index);
    return true;
}

void CAuswahlDlg::Doppelklick(int zeile, int spalte)
{
    if (spalte < 1 || zeile < 1 || zeile > static_cast<int>(m_aZeilen.size())) return;
    CAuswahlZeile& z = m_aZeilen[static_cast<std::size_t>(zeile - 1)];
    z.SetChecked(!z.IsChecked());
    ZeileZeichnen(zeile - 1);
}
