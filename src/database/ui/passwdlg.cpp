#include "database/ui/passwdlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "database/userverw.h"

CDb_PasswDlg::CDb_PasswDlg(CDbSitzung& sitzung, QWidget* parent) : QDialog(parent), m_Sitzung(sitzung)
{
    setWindowTitle(QtText(LinguaText(201310, 1)));
    auto* layout = new QVBoxLayout(this);
    auto* felder = new QFormLayout;
    m_pAlt = new QLineEdit(this);
    m_pNeu = new QLineEdit(this);
    m_pWiederholung = new QLineEdit(this);
    for (QLineEdit* edit : {m_pAlt, m_pNeu, m_pWiederholung}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMinimumWidth(220);
    }
    felder->addRow(QtText(LinguaText(201310, 2) + ":"), m_pAlt);
    felder->addRow(QtText(LinguaText(201310, 3) + ":"), m_pNeu);
    felder->addRow(QtText(LinguaText(201310, 3) + ":"), m_pWiederholung);
    layout->addLayout(felder);
    layout->addWidget(OkAbbrechenKnoepfe(*this));
}

void CDb_PasswDlg::accept()
{
    if (PasswortAendern(m_Sitzung, m_pAlt->text().toStdString(), m_pNeu->text().toStdString(),
                        m_pWiederholung->text().toStdString()))
        QDialog::accept();
}
