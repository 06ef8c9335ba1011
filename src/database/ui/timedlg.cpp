#include "database/ui/timedlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "database/dbzeitmessung.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"

CDb_TimeDlg::CDb_TimeDlg(const CDbZeitmessung& zeiten, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Datenbank Online-Update Zeiten"));
    auto* layout = new QVBoxLayout(this);
    m_pGrid = new CVSFlexGrid(this);
    m_pGrid->SetGroesseNachInhalt(true);
    layout->addWidget(m_pGrid);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtText(LinguaText(9002, 1)));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(knoepfe);

    CVSFlexGrid& g = *m_pGrid;
    const auto tabelle = zeiten.Tabelle();
    g.SetRows(CDbZeitmessung::kZeilen);
    g.SetCols(CDbZeitmessung::kSpalten);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    for (int z = 0; z < CDbZeitmessung::kZeilen; ++z) {
        for (int s = 0; s < CDbZeitmessung::kSpalten; ++s)
            g.SetTextMatrix(z, s, tabelle[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]);
    }
    // "Anz." and "%" span both heading rows, "Dauer in Sekunden" the four
    // columns of seconds.
    g.SetMergeCells(grid::kVerbindenFest);
    g.SetMergeCol(1, true);
    g.SetMergeCol(6, true);
    g.SetMergeRow(0, true);
    g.AutoSize(0, CDbZeitmessung::kSpalten - 1);
}
