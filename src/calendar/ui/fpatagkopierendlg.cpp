#include "calendar/ui/fpatagkopierendlg.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/zeitraster.h"

void FpaTageKorrigieren(int tage, int& von, int& nach)
{
    const int hoechster = std::max(tage, 1);
    von = std::clamp(von, 1, hoechster);
    nach = std::clamp(nach, 1, hoechster);
    if (von == nach) von = von > 1 ? von - 1 : von + 1;
}

CFpaTagKopierenDlg::CFpaTagKopierenDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QtText(LinguaText(11607, 1)));
    auto* layout = new QVBoxLayout(this);
    auto* felder = new QGridLayout;
    auto* vonText = new QLabel(QtText(LinguaText(50280, 1)), this);
    vonText->setObjectName(QString::number(kVonTextId));
    auto* nachText = new QLabel(QtText(LinguaText(50280, 2)), this);
    nachText->setObjectName(QString::number(kNachTextId));
    m_pVon = new QComboBox(this);
    m_pVon->setObjectName(QString::number(kVonId));
    m_pNach = new QComboBox(this);
    m_pNach->setObjectName(QString::number(kNachId));
    const CZeitraster& raster = TheZeitraster();
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        const QString name = QtText(raster.GetWochentagText(tag, 0));
        m_pVon->addItem(name);
        m_pNach->addItem(name);
    }
    m_pVon->setCurrentIndex(0);
    m_pNach->setCurrentIndex(std::min(1, m_pNach->count() - 1));
    felder->addWidget(vonText, 0, 0);
    felder->addWidget(m_pVon, 0, 1);
    felder->addWidget(nachText, 1, 0);
    felder->addWidget(m_pNach, 1, 1);
    layout->addLayout(felder);
    m_pKnoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_pKnoepfe->button(QDialogButtonBox::Ok)->setText(QtText("OK"));
    m_pKnoepfe->button(QDialogButtonBox::Cancel)->setText(QtText("Abbrechen"));
    layout->addWidget(m_pKnoepfe);
    connect(m_pKnoepfe, &QDialogButtonBox::accepted, this, &CFpaTagKopierenDlg::accept);
    connect(m_pKnoepfe, &QDialogButtonBox::rejected, this, &CFpaTagKopierenDlg::reject);
}

void CFpaTagKopierenDlg::accept()
{
    m_nVon = m_pVon->currentIndex() + 1;
    m_nNach = m_pNach->currentIndex() + 1;
    FpaTageKorrigieren(TheZeitraster().GetTage(), m_nVon, m_nNach);
    QDialog::accept();
}
