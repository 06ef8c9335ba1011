#include "database/ui/aktiveuserdlg.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgrid.h"

CDb_ActiveUsersDlg::CDb_ActiveUsersDlg(CDbSitzung& sitzung, bool abmelden, QWidget* parent)
    : QDialog(parent), m_Regeln(sitzung, abmelden)
{
    setWindowTitle(QtText(LinguaText(201219, 1)));
    auto* layout = new QVBoxLayout(this);
    auto* filter = new QGridLayout;
    m_pSchulen = new QComboBox(this);
    m_pSchuljahre = new QComboBox(this);
    m_pVersionen = new QComboBox(this);
    filter->addWidget(new QLabel(QtText(LinguaText(11617, 7)), this), 0, 0);
    filter->addWidget(new QLabel(QtText(LinguaText(6058, 1)), this), 0, 1);
    filter->addWidget(new QLabel(QtText(LinguaText(11619, 1)), this), 0, 2);
    filter->addWidget(m_pSchulen, 1, 0);
    filter->addWidget(m_pSchuljahre, 1, 1);
    filter->addWidget(m_pVersionen, 1, 2);
    layout->addLayout(filter);
    layout->addWidget(new QLabel(QtText(LinguaText(201219, 1)), this));
    m_pGrid = new CVSFlexGrid(this);
    m_pGrid->SetGroesseNachInhalt(true);
    layout->addWidget(m_pGrid);
    auto* knoepfe = new QHBoxLayout;
    m_pAbmelden = new QPushButton(QtText(LinguaText(11634, 3)), this);
    knoepfe->addWidget(m_pAbmelden);
    knoepfe->addStretch();
    knoepfe->addWidget(OkAbbrechenKnoepfe(*this));
    layout->addLayout(knoepfe);

    connect(m_pSchulen, &QComboBox::activated, this, [this](int i) {
        const std::int32_t wert = m_pSchulen->itemData(i).toInt();
        const bool anders = wert != m_Regeln.Schule();
        m_Regeln.SetSchule(wert);
        if (anders) FillSchoolYearCombo();
        FillGrid();
    });
    connect(m_pSchuljahre, &QComboBox::activated, this, [this](int i) {
        const std::int32_t wert = m_pSchuljahre->itemData(i).toInt();
        const bool anders = wert != m_Regeln.Schuljahr();
        m_Regeln.SetSchuljahr(wert);
        if (anders) FillVersionCombo();
        FillGrid();
    });
    connect(m_pVersionen, &QComboBox::activated, this, [this](int i) {
        m_Regeln.SetVersion(m_pVersionen->itemData(i).toInt());
        FillGrid();
    });
    connect(m_pAbmelden, &QPushButton::clicked, this, &CDb_ActiveUsersDlg::OnLogOffUser);
}

bool CDb_ActiveUsersDlg::OnInitDialog()
{
    if (!m_Regeln.Laden()) return false;
    FillSchoolCombo();
    FillGrid();
    return true;
}

int CDb_ActiveUsersDlg::Ausfuehren()
{
    if (!OnInitDialog()) return 0;
    return exec() == QDialog::Accepted ? 1 : 0;
}

void CDb_ActiveUsersDlg::Fuellen(QComboBox& box, const std::vector<CAktiveUser::CEintrag>& liste, std::int32_t wert)
{
    const QSignalBlocker sperre(box);
    box.clear();
    for (const CAktiveUser::CEintrag& e : liste) box.addItem(QtText(e.m_strText), e.m_nWert);
    box.setCurrentIndex(std::max(0, box.findData(wert)));
}

void CDb_ActiveUsersDlg::FillSchoolCombo()
{
    Fuellen(*m_pSchulen, m_Regeln.Schulen(), m_Regeln.Schule());
    FillSchoolYearCombo();
}

void CDb_ActiveUsersDlg::FillSchoolYearCombo()
{
    m_pSchuljahre->setEnabled(m_Regeln.Schule() != 0);
    Fuellen(*m_pSchuljahre, m_Regeln.Schuljahre(), m_Regeln.Schuljahr());
    FillVersionCombo();
}

void CDb_ActiveUsersDlg::FillVersionCombo()
{
    m_pVersionen->setEnabled(m_Regeln.Schuljahr() != 0);
    Fuellen(*m_pVersionen, m_Regeln.Versionen(), m_Regeln.Version());
}

void CDb_ActiveUsersDlg::FillGrid()
{
    CVSFlexGrid& g = *m_pGrid;
    const int zeilen = static_cast<int>(m_Regeln.Aktive().size());
    g.SetRows(zeilen + 1);
    g.SetCols(CAktiveUser::kSpalten);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int s = 0; s < CAktiveUser::kSpalten; ++s) {
        g.SetTextMatrix(0, s, CAktiveUser::Ueberschrift(s));
        for (int z = 0; z < zeilen; ++z) g.SetTextMatrix(z + 1, s, m_Regeln.Zelle(z, s));
    }
    g.AutoSize(0, CAktiveUser::kSpalten - 1);
}

void CDb_ActiveUsersDlg::OnLogOffUser()
{
    const int zeile = m_pGrid->GetRow();
    if (zeile < 1) return;
    if (m_Regeln.Abmelden(m_pGrid->GetTextMatrix(zeile, 0))) FillGrid();
}
