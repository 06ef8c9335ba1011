#include "views/ui/datumdruckdlg.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <utility>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "calendar/kalendertag.h"
#include "grid/ui/datumfeld.h"
#include "report/ueberschriftfelder.h"
#include "views/maskdruckwahl.h"
#include "views/ui/druckdatum.h"
#include "views/ui/maskdruckdlg.h"

namespace {

// The heading choice of these reports, made once: short and long name.
CObjListe& DatumDruckUeberschriften()
{
    static CObjListe liste = [] {
        CObjListe l;
        l.Add(1, 200);
        l.Add(2, 150);
        return l;
    }();
    return liste;
}

}  // namespace

CDatumDruckDlg::CDatumDruckDlg(std::string bericht, QWidget* parent)
    : CDruckAuswahlDlg(bericht, parent, 0), m_strBericht(std::move(bericht))
{
    m_pVon = new CDatumFeld(this);
    m_pBis = new CDatumFeld(this);
    m_pVonLabel = new QLabel(this);
    m_pBisLabel = new QLabel(this);
    auto* daten = new QGridLayout;
    daten->addWidget(m_pVonLabel, 0, 0);
    daten->addWidget(m_pVon, 0, 1);
    daten->addWidget(m_pBisLabel, 1, 0);
    daten->addWidget(m_pBis, 1, 1);
    ZusatzBereich().addLayout(daten);
    HtmlKnopf().hide();
}

bool CDatumDruckDlg::IstWochenwerte() const { return m_strBericht == LinguaText(21010, 1); }

void CDatumDruckDlg::OnInitDialog()
{
    const QDate beginn = DruckQDate(AktuellesSchuljahr().GetBeginn());
    const QDate ende = DruckQDate(AktuellesSchuljahr().GetEnde());
    const QDate heute = DruckQDate(GetKalenderTag());
    if (IstWochenwerte() && heute.isValid()) {
        const QDate erster(heute.year(), heute.month(), 1);
        m_pVon->setDate(erster);
        m_pBis->setDate(erster.addMonths(1));
    } else {
        m_pVon->setDate(beginn);
        m_pBis->setDate(ende);
    }
    CDruckAuswahlDlg::OnInitDialog();
    SetUeberschrift(static_cast<int>(std::size(kDruckKopfFelder)), kDruckKopfFelder, &DatumDruckUeberschriften());
    if (beginn.isValid() && ende.isValid()) {
        for (QDateEdit* edit : {m_pVon, m_pBis}) edit->setDateRange(beginn, ende);
    }
    UeberschriftKnopf().setText(QString::fromStdString(LinguaText(1021, 2)));
    UeberschriftKnopf().show();
    DetailsKnopf().setText(QString::fromStdString(LinguaText(9067, 2)));
    DetailsKnopf().setVisible(IstWochenwerte());
    m_pVonLabel->setText(QString::fromStdString(LinguaText(6054, 1)));
    m_pBisLabel->setText(QString::fromStdString(LinguaText(6054, 2)));
}

void CDatumDruckDlg::OnDetails()
{
    // Without an owner the details are the one-page switch alone.
    CMaskDruckDetails details;
    details.bSeiteJeElement = TheMaskDruckWerte().bKatalogSeiteJeElement;
    CMaskDruckDetailsDlg dlg(' ', details, this);
    if (dlg.exec() == QDialog::Accepted) TheMaskDruckWerte().bKatalogSeiteJeElement = details.bSeiteJeElement;
}

void CDatumDruckDlg::accept()
{
    TheMaskDruckWerte().nVon = DruckTagNummer(m_pVon->date());
    TheMaskDruckWerte().nBis = DruckTagNummer(m_pBis->date());
    CDruckAuswahlDlg::accept();
}
