#include "courses/ui/kursstudmatrix_detail.h"

#include <string>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursstudmatrix_kern.h"
#include "grid/ui/vsflexgrid.h"

CKursStudMatrixDetailView::CKursStudMatrixDetailView(QWidget* parent) : QWidget(parent), m_pGrid(new CVSFlexGrid(this))
{
    setObjectName(QString::number(kDialogId));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGrid);
    m_pGrid->SetEditable(0);
    Fill(nullptr, nullptr);
}

void CKursStudMatrixDetailView::Fill(const CStudent* student, const CKurs* kurs)
{
    CVSFlexGrid& grid = *m_pGrid;
    const std::vector<std::string> zeilen = kursstudmatrix::DetailZeilen(student, kurs);
    grid.SetRedraw(0);
    grid.SetCols(5);
    grid.SetFixedCols(0);
    grid.SetRows(1 + static_cast<int>(zeilen.size()));
    grid.SetFixedRows(1);
    const int koepfe[4][2] = {{6023, 3}, {6024, 2}, {1010, 2}, {11518, 2}};
    for (int s = 0; s < 4; ++s) grid.SetTextMatrix(0, s, LinguaText(koepfe[s][0], koepfe[s][1]));
    grid.SetTextMatrix(0, 4, "");
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        std::size_t anfang = 0;
        for (int s = 0; s < 5; ++s) {
            const std::size_t ende = zeilen[z].find('\t', anfang);
            const bool da = anfang <= zeilen[z].size();
            grid.SetTextMatrix(static_cast<int>(z) + 1, s, da ? zeilen[z].substr(anfang, ende - anfang) : std::string());
            anfang = ende == std::string::npos ? zeilen[z].size() + 1 : ende + 1;
        }
    }
    grid.AutoSize(0, 4);
    grid.SetRedraw(1);
}

CKSMSettingsDlg::CKSMSettingsDlg(bool neueWahlen, bool senkrecht, QWidget* parent)
    : QDialog(parent), m_pNeu(new QCheckBox(this)), m_pSenkrecht(new QCheckBox(this))
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QtText(LinguaText(40270, 1)));
    m_pNeu->setObjectName(QStringLiteral("16926"));
    m_pNeu->setText(QtText(LinguaText(40212, 3)));
    m_pNeu->setChecked(neueWahlen);
    m_pSenkrecht->setObjectName(QStringLiteral("16928"));
    m_pSenkrecht->setText(QtText(LinguaText(40212, 4)));
    m_pSenkrecht->setChecked(senkrecht);
    auto* ok = new QPushButton(QtText(LinguaText(9002, 1)), this);
    auto* abbrechen = new QPushButton(QtText(LinguaText(9001, 1)), this);
    ok->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pNeu);
    layout->addWidget(m_pSenkrecht);
    layout->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

bool CKSMSettingsDlg::NeueWahlen() const { return m_pNeu->isChecked(); }

bool CKSMSettingsDlg::Senkrecht() const { return m_pSenkrecht->isChecked(); }
