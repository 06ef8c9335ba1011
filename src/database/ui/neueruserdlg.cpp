#include "database/ui/neueruserdlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "database/dbsitzung.h"
#include "database/dbtabusergroup.h"
#include "database/userverw.h"

CDb_NeuerUserDlg::CDb_NeuerUserDlg(CDbSitzung& sitzung, QWidget* parent) : QDialog(parent), m_Sitzung(sitzung)
{
    setWindowTitle(QtText(LinguaText(201300, 4)));
    auto* layout = new QVBoxLayout(this);
    auto* felder = new QFormLayout;
    m_pName = new QLineEdit(this);
    m_pGruppen = new QComboBox(this);
    m_pPasswort = new QLineEdit(this);
    m_pWiederholung = new QLineEdit(this);
    for (QLineEdit* edit : {m_pPasswort, m_pWiederholung}) edit->setEchoMode(QLineEdit::Password);
    felder->addRow(QtText(LinguaText(1001, 2)), m_pName);
    felder->addRow(QtText(LinguaText(201320, 1)), m_pGruppen);
    felder->addRow(QtText(LinguaText(11632, 1)), m_pPasswort);
    felder->addRow(QtText(LinguaText(201310, 5)), m_pWiederholung);
    layout->addLayout(felder);
    layout->addWidget(OkAbbrechenKnoepfe(*this));
}

void CDb_NeuerUserDlg::showEvent(QShowEvent* event)
{
    FillGroupCombo();
    QDialog::showEvent(event);
}

void CDb_NeuerUserDlg::FillGroupCombo()
{
    const QVariant gewaehlt = m_pGruppen->currentData();
    m_pGruppen->clear();
    CDbTabUserGroup& gruppen = m_Sitzung.UserGroupTab();
    gruppen.ReadUserGroups();
    for (const CDbUserGroup& gruppe : gruppen.m_aGruppen) m_pGruppen->addItem(QtText(gruppe.m_Name), gruppe.m_USER_GROUP_ID);
    m_pGruppen->setCurrentIndex(gewaehlt.isValid() ? m_pGruppen->findData(gewaehlt) : -1);
}

void CDb_NeuerUserDlg::accept()
{
    CNeuerUserEingabe eingabe;
    eingabe.m_strName = m_pName->text().toStdString();
    eingabe.m_nGruppe = m_pGruppen->currentIndex() >= 0 ? m_pGruppen->currentData().toInt() : -1;
    eingabe.m_strPasswort = m_pPasswort->text().toStdString();
    eingabe.m_strWiederholung = m_pWiederholung->text().toStdString();
    if (NeuerUserAnlegen(m_Sitzung, eingabe)) QDialog::accept();
}
