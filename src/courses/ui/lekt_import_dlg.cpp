#include "courses/ui/lekt_import_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"

CLektImportDlg::CLektImportDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QtText(LinguaText(16265, 1)));
    auto* layout = new QVBoxLayout(this);
    auto* felder = new QGridLayout;

    m_pLoeschen = new QCheckBox(this);
    m_pLoeschen->setObjectName(QString::number(kLoeschenId));
    m_pLoeschen->setChecked(true);
    auto* loeschenLabel = new QLabel(QtText(LinguaText(16286, 1)), this);
    loeschenLabel->setObjectName(QString::number(kLoeschenLabelId));
    loeschenLabel->setBuddy(m_pLoeschen);
    felder->addWidget(m_pLoeschen, 0, 0);
    felder->addWidget(loeschenLabel, 0, 1);

    auto* gruppeLabel = new QLabel(QtText(LinguaText(11062, 3)), this);
    gruppeLabel->setObjectName(QString::number(kGruppeLabelId));
    m_pGruppe = new QLineEdit(this);
    m_pGruppe->setObjectName(QString::number(kGruppeId));
    gruppeLabel->setBuddy(m_pGruppe);
    felder->addWidget(gruppeLabel, 1, 0, 1, 2);
    felder->addWidget(m_pGruppe, 2, 0, 1, 2);
    layout->addLayout(felder);

    auto* knoepfe = OkAbbrechenKnoepfe(*this);
    layout->addWidget(knoepfe);
}

void CLektImportDlg::accept()
{
    m_bLoeschen = m_pLoeschen->isChecked();
    m_strGruppe = m_pGruppe->text().trimmed().toStdString();
    QDialog::accept();
}
