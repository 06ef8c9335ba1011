#include "interfaces/germany/ui/importstatustexte.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/ui/qttext.h"
#include "interfaces/ui/imexsheet.h"

void CImportStatusTexte::Anlegen(CImExPage& seite)
{
    auto* form = new QFormLayout;
    m_pInfo = new QLabel(&seite);
    m_pInfo->setObjectName(QStringLiteral("info"));
    m_pZeile = new QLabel(&seite);
    m_pZeile->setObjectName(QStringLiteral("zeilennummer"));
    form->addRow(QString::fromUtf8("Info:"), m_pInfo);
    form->addRow(QString::fromUtf8("Zeilennummer:"), m_pZeile);
    seite.Inhalt().addLayout(form);
    seite.Inhalt().addStretch(1);
}

void CImportStatusTexte::SetInfo(const std::string& text)
{
    m_pInfo->setText(QtText(text));
    m_pInfo->repaint();
}

void CImportStatusTexte::SetZeilennummer(const std::string& text)
{
    m_pZeile->setText(QtText(text));
    m_pZeile->repaint();
}
