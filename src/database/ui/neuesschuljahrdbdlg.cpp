#include "database/ui/neuesschuljahrdbdlg.h"

#include <string>

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/linguaformat.h"
#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "database/db_neuesschuljahr.h"
#include "database/schulverw.h"
#include "database/ui/schulverwdlg.h"

namespace {

QString TextMax() { return QtText(FormatLinguaText(11615, 4, static_cast<int>(CSchulVerwListe::kTextLaenge))); }

// A list of the kind, without New and Delete, to pick a row from.
template <class Liste>
CDb_NewSchoolyearDlg::Auswahl ListenAuswahl(CDbSitzung& sitzung, QWidget* parent)
{
    return [&sitzung, parent](std::string& erste, std::string& zweite) {
        Liste liste(sitzung, false, parent);
        if (liste.exec() != QDialog::Accepted || !liste.m_bGewaehlt) return false;
        erste = liste.m_strErsteZelle;
        zweite = liste.m_strZweiteZelle;
        return true;
    };
}

}  // namespace

CDbNeuesSchuljahrDbDlg::CDbNeuesSchuljahrDbDlg(CDb_NewSchoolyearDlg& regeln, QWidget* parent)
    : QDialog(parent), m_Regeln(regeln)
{
    setWindowTitle(QtText(LinguaText(41003, 1)));
    auto* layout = new QVBoxLayout(this);

    auto* jahr = new QGroupBox(QtText(LinguaText(11618, 1)), this);
    auto* jahrFelder = new QGridLayout(jahr);
    m_pSchuljahr = new QLineEdit(jahr);
    m_pId = new QLabel(jahr);
    m_pSchuljahrText = new QLineEdit(jahr);
    m_pSchuljahrText->setMinimumWidth(320);
    m_pSchuljahre = new QPushButton(QtText(LinguaText(11618, 7)), jahr);
    jahrFelder->addWidget(new QLabel(QtText(LinguaText(11618, 1)), jahr), 0, 0);
    jahrFelder->addWidget(m_pSchuljahr, 0, 1);
    jahrFelder->addWidget(new QLabel(QtText(LinguaText(11618, 2)), jahr), 0, 2);
    jahrFelder->addWidget(m_pId, 0, 3);
    jahrFelder->addWidget(new QLabel(TextMax(), jahr), 1, 0);
    jahrFelder->addWidget(m_pSchuljahrText, 1, 1, 1, 3);
    jahrFelder->addWidget(m_pSchuljahre, 2, 1);
    layout->addWidget(jahr);

    auto* version = new QGroupBox(QtText(LinguaText(11619, 1)), this);
    auto* versionFelder = new QGridLayout(version);
    m_pVersion = new QLineEdit(version);
    m_pVersionText = new QLineEdit(version);
    m_pVersionen = new QPushButton(QtText(LinguaText(11619, 8)), version);
    versionFelder->addWidget(new QLabel(QtText(LinguaText(11619, 1)), version), 0, 0);
    versionFelder->addWidget(m_pVersion, 0, 1);
    versionFelder->addWidget(new QLabel(TextMax(), version), 1, 0);
    versionFelder->addWidget(m_pVersionText, 1, 1, 1, 3);
    versionFelder->addWidget(m_pVersionen, 2, 1);
    layout->addWidget(version);
    layout->addWidget(OkAbbrechenKnoepfe(*this));

    connect(m_pSchuljahr, &QLineEdit::textEdited, this, [this] {
        m_Regeln.SetSchuljahr(m_pSchuljahr->text().toStdString());
        m_pId->setText(QtText(m_Regeln.IdAnzeige()));
    });
    m_pSchuljahr->installEventFilter(this);
    connect(m_pSchuljahre, &QPushButton::clicked, this, &CDbNeuesSchuljahrDbDlg::OnSchuljahre);
    connect(m_pVersionen, &QPushButton::clicked, this, &CDbNeuesSchuljahrDbDlg::OnVersionen);

    m_Regeln.OnInitDialog();
    Zeigen();
}

bool CDbNeuesSchuljahrDbDlg::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == m_pSchuljahr && event->type() == QEvent::FocusOut) OnSchuljahrVerlassen();
    return QDialog::eventFilter(objekt, event);
}

void CDbNeuesSchuljahrDbDlg::Nehmen()
{
    m_Regeln.SetSchuljahr(m_pSchuljahr->text().toStdString());
    m_Regeln.m_strSchuljahrText = m_pSchuljahrText->text().toStdString();
    m_Regeln.m_strVersion = m_pVersion->text().toStdString();
    m_Regeln.m_strVersionText = m_pVersionText->text().toStdString();
}

void CDbNeuesSchuljahrDbDlg::Zeigen()
{
    m_pSchuljahr->setText(QtText(m_Regeln.m_strSchuljahr));
    m_pId->setText(QtText(m_Regeln.IdAnzeige()));
    m_pSchuljahrText->setText(QtText(m_Regeln.m_strSchuljahrText));
    m_pVersion->setText(QtText(m_Regeln.m_strVersion));
    m_pVersionText->setText(QtText(m_Regeln.m_strVersionText));
}

void CDbNeuesSchuljahrDbDlg::OnSchuljahrVerlassen()
{
    Nehmen();
    m_Regeln.SuggestVersion();
    Zeigen();
}

void CDbNeuesSchuljahrDbDlg::OnSchuljahre()
{
    Nehmen();
    m_Regeln.SchuljahrWaehlen(ListenAuswahl<CDb_SchuljVerwDlg>(m_Regeln.Sitzung(), this));
    Zeigen();
}

void CDbNeuesSchuljahrDbDlg::OnVersionen()
{
    Nehmen();
    m_Regeln.VersionWaehlen(ListenAuswahl<CDb_VersionVerwDlg>(m_Regeln.Sitzung(), this));
    Zeigen();
}

void CDbNeuesSchuljahrDbDlg::accept()
{
    Nehmen();
    if (m_Regeln.OnOK()) QDialog::accept();
}
