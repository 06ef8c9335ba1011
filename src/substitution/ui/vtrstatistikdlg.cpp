#include "substitution/ui/vtrstatistikdlg.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgridex.h"
#include "substitution/vtrstatistik.h"

CVtrStatistikDlg::CVtrStatistikDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtText(LinguaText(26100, 1)));
    auto* layout = new QVBoxLayout(this);
    m_pZeitraum = new QLabel(this);
    layout->addWidget(m_pZeitraum);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QStringLiteral("VtrStatistik"));
    m_pGrid->InitStandardStyle();
    m_pGrid->SetEditable(0);
    layout->addWidget(m_pGrid, 1);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
    Fuellen();
    resize(640, 480);
}

void CVtrStatistikDlg::Fuellen()
{
    const CVtrStatistik statistik = VtrStatistik();
    m_pZeitraum->setText(QtText(statistik.strZeitraum));
    CVSFlexGridEx& g = *m_pGrid;
    const int spalten = static_cast<int>(statistik.aKopf.size());
    const int zeilen = static_cast<int>(statistik.aZeilen.size());
    g.SetRedraw(0);
    g.SetRows(zeilen + 1);
    g.SetCols(std::max(spalten, 1));
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int s = 0; s < spalten; ++s) g.SetTextMatrix(0, s, statistik.aKopf[static_cast<std::size_t>(s)]);
    for (int z = 0; z < zeilen; ++z) {
        const auto& zeile = statistik.aZeilen[static_cast<std::size_t>(z)];
        for (int s = 0; s < spalten && s < static_cast<int>(zeile.size()); ++s)
            g.SetTextMatrix(z + 1, s, zeile[static_cast<std::size_t>(s)]);
    }
    if (spalten > 0) g.AutoSizeCols(0, spalten - 1, false, 100);
    g.SetRedraw(1);
    g.Refresh();
}

void VtrStatistikOeffnen(QWidget* eltern, const std::function<int(QDialog&)>& ausfuehren)
{
    CVtrStatistikDlg dialog(eltern);
    if (ausfuehren) {
        ausfuehren(dialog);
    } else {
        dialog.exec();
    }
}
