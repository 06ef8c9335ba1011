#include "publishing/ui/infodb_seite.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/imexseite.h"
#include "model/dokumentaenderung.h"
#include "model/infoeinstellungen.h"
#include "model/zeitraster.h"
#include "publishing/infodb_export.h"

namespace {

constexpr int kTitelOrdner = -(1601 * 100 + 4);  // "Exportverzeichnis"

}  // namespace

CInfoDbPage::CInfoDbPage(QWidget* parent)
    : CExportPropertyPage(parent),
      m_Anzeige(*this),
      m_Start(*this, Inhalt(), "InfoDB")
{
    setObjectName(QStringLiteral("datenbank"));
    SetPfad(CInfoDbEinstellungen::Lesen().m_strOrdner);
    InitPage(kTitelOrdner, {}, {}, imexseite::kOrdner);
    const CInfoDbEinstellungen werte = CInfoDbEinstellungen::Lesen();
    auto* form = new QFormLayout;
    m_pWochen = new QSpinBox(this);
    m_pWochen->setObjectName(QStringLiteral("wochen"));
    m_pWochen->setRange(1, 53);
    m_pWochen->setValue(werte.m_nWochen);
    form->addRow(QtText(LinguaText(40343, 3)), m_pWochen);
    m_pStunde0 = new QCheckBox(QtText(LinguaText(40366, 3)), this);
    m_pStunde0->setObjectName(QStringLiteral("stunde0"));
    m_pStunde0->setChecked(werte.m_bStunde0 != 0);
    m_pStunde0->setVisible(TheZeitraster().m_nErsteNummer == 0);
    form->addRow(m_pStunde0);
    Inhalt().addLayout(form);
    Inhalt().addStretch(1);
}

void CInfoDbPage::Uebernehmen()
{
    int& wochen = TheInfoEinstellungen().m_nInfoDBWochen;
    if (wochen != m_pWochen->value()) {
        wochen = m_pWochen->value();
        MarkDokumentGeaendert();
    }
}

int CInfoDbPage::Transfer()
{
    Uebernehmen();
    CInfoDbEinstellungen werte = CInfoDbEinstellungen::Lesen();
    werte.m_strOrdner = GetPfad();
    werte.m_bStunde0 = Stunde0().isChecked() ? 1 : 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_bStopp = 0;
    const int ergebnis = InfoDbExport(werte, m_Start.Datum(), &m_Anzeige, &m_bStopp);
    QApplication::restoreOverrideCursor();
    return ergebnis;
}
