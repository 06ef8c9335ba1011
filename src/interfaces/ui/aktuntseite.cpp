#include "interfaces/ui/aktuntseite.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/datumfeld.h"
#include "grid/ui/elementauswahldlg.h"
#include "interfaces/aktunterricht.h"
#include "interfaces/imexseite.h"

namespace {

constexpr int kAktUntTitel = 40330;
constexpr int kAktUntUeberschrift = 40331;
constexpr int kAktUntFilter = 9077;

QDate AlsQDate(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    return {ymd / 10000, ymd / 100 % 100, ymd % 100};
}

CDatum AlsDatum(const QDate& datum)
{
    return CDatum::FromTag(TagFromParts(datum.day(), datum.month(), datum.year(), 0));
}

QDateEdit* DatumsFeld(const CDatum& datum, const char* name, QWidget* parent)
{
    return new CDatumFeld(AlsQDate(datum), QString::fromLatin1(name), parent);
}

}  // namespace

CExportAktUntPropertyPage::CExportAktUntPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    const CAktUntEinstellungen einstellungen = CAktUntEinstellungen::Lesen();
    SetPfad(einstellungen.strPfad);
    InitPage(kAktUntUeberschrift, LinguaText(kAktUntFilter, 1) + "|*.TXT", "TXT", imexseite::kDatei);

    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    QVBoxLayout* layout = &Inhalt();
    auto* zeitReihe = new QHBoxLayout;
    auto* zeitbereich = new QLabel(QtText(LinguaText(6058, 5)), this);
    zeitbereich->setObjectName(QStringLiteral("zeitbereich"));
    m_pVon = DatumsFeld(schuljahr.GetBeginn(), "von", this);
    m_pBis = DatumsFeld(schuljahr.GetEnde(), "bis", this);
    zeitReihe->addWidget(zeitbereich);
    zeitReihe->addWidget(m_pVon);
    zeitReihe->addWidget(m_pBis);
    zeitReihe->addStretch(1);
    layout->addLayout(zeitReihe);

    m_pGruppe = new QGroupBox(this);
    m_pGruppe->setObjectName(QStringLiteral("lehrer"));
    auto* gruppenReihe = new QHBoxLayout(m_pGruppe);
    auto* auswahl = new QPushButton(QtText(LinguaText(40193, 1)), m_pGruppe);
    auswahl->setObjectName(QStringLiteral("auswahl"));
    connect(auswahl, &QPushButton::clicked, this, [this] { OnAuswahl(); });
    gruppenReihe->addStretch(1);
    gruppenReihe->addWidget(auswahl);
    layout->addWidget(m_pGruppe);

    m_pKlasseJeZeile = new QCheckBox(QtText(LinguaText(49208, 1)), this);
    m_pKlasseJeZeile->setObjectName(QStringLiteral("klasseJeZeile"));
    m_pKlasseJeZeile->setChecked(einstellungen.bKlasseJeZeile);
    m_pAlias = new QCheckBox(QtText(LinguaText(49208, 2)), this);
    m_pAlias->setObjectName(QStringLiteral("alias"));
    m_pAlias->setChecked(einstellungen.bAlias);
    layout->addWidget(m_pKlasseJeZeile);
    layout->addWidget(m_pAlias);
    layout->addStretch(1);

    // Every teacher the selection offers, each time the page is set up.
    CElementAuswahl fuellen(m_Lehrer, 0);
    fuellen.FillListe(CElementAuswahl::kAlle);
    Zusammenfassung();
    m_Auswaehlen = [](CElementAuswahlDlg& dialog) {
        dialog.Vorbereiten();
        dialog.exec();
    };
}

void CExportAktUntPropertyPage::Zusammenfassung()
{
    CElementAuswahl zaehlen(m_Lehrer, 0);
    zaehlen.FillListe(CElementAuswahl::kBehalten);
    m_pGruppe->setTitle(QtText(zaehlen.GetAuswahlText()));
}

void CExportAktUntPropertyPage::OnAuswahl()
{
    CElementAuswahlDlg dialog(m_Lehrer, 0, this);
    if (m_Auswaehlen) m_Auswaehlen(dialog);
    Zusammenfassung();
}

int CExportAktUntPropertyPage::Transfer()
{
    CAktUntEinstellungen einstellungen;
    einstellungen.strPfad = GetPfad();
    einstellungen.bKlasseJeZeile = m_pKlasseJeZeile->isChecked();
    einstellungen.bAlias = m_pAlias->isChecked();
    einstellungen.Schreiben();
    QProgressBar& balken = Fortschritt();
    const auto fortschritt = [&balken](int position, int von, int bis) {
        balken.setRange(von, bis);
        balken.setValue(position);
    };
    return AktUntTransfer(einstellungen, AlsDatum(m_pVon->date()), AlsDatum(m_pBis->date()), m_Lehrer.m_apElemente,
                          fortschritt);
}

void AktUntExportBefehl(QWidget* parent)
{
    CImExPropertySheet sheet(kAktUntTitel, parent, 0, "AKTUNT");
    auto* seite = new CExportAktUntPropertyPage(&sheet);
    sheet.AddPage(seite, LinguaText(kAktUntUeberschrift, 1));
    sheet.Starten();
    sheet.exec();
}
