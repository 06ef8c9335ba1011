#include "interfaces/germany/ui/ibisseiten.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/winstil.h"
#include "grid/ui/elementcombos.h"
#include "interfaces/germany/ibistransfer.h"
#include "interfaces/ui/seitenfortschritt.h"
#include "interfaces/imexseite.h"
#include "model/kla.h"
#include "model/kursplanung.h"

namespace {

constexpr int kIbisTitel = 49500;
constexpr int kStundenplanUeberschrift = 49501;
constexpr int kKursUeberschrift = 49502;
constexpr int kSeitenTitel = 49503;  // 1 export, 2 course import, 3 course export
constexpr int kLoeschWarnung = 49516;
constexpr int kLoeschenKnopf = 16582;
constexpr int kAlternativenKnopf = 16640;
constexpr int kErsterParallelKnopf = 16639;
constexpr int kJahrgangCombo = 16254;
constexpr int kKlassenCombo = 16253;
constexpr int kJahrgangLabel = 16251;
constexpr int kKlassenLabel = 16244;

QCheckBox* Schalter(QWidget* seite, int text, int zeile, int id)
{
    auto* schalter = new QCheckBox(QtText(LinguaText(text, zeile)), seite);
    schalter->setObjectName(QString::number(id));
    return schalter;
}

CElementFilterCombo* FilterCombo(QWidget* seite, int id)
{
    auto* combo = new CElementFilterCombo(seite);
    combo->setObjectName(QString::number(id));
    return combo;
}

QLabel* Beschriftung(QWidget* seite, int text, int zeile, int id)
{
    auto* label = new QLabel(QtText(LinguaText(text, zeile)), seite);
    label->setObjectName(QString::number(id));
    return label;
}

}  // namespace

CExportIbisPage::CExportIbisPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(ibis::ExportOrdner());
    InitPage(kStundenplanUeberschrift, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CExportIbisPage::Transfer() { return IbisExport(GetPfad(), SeitenFortschritt(*this)); }

CImportIbisKursPage::CImportIbisKursPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(ibis::KursImportOrdner());
    InitPage(kKursUeberschrift, {}, {}, imexseite::kOrdner);
    m_pLoeschen = Schalter(this, 49513, 2, kLoeschenKnopf);
    m_pAlternativen = Schalter(this, kAlternativenKnopf, 3, kAlternativenKnopf);
    m_pErsterParallel = Schalter(this, kErsterParallelKnopf, 4, kErsterParallelKnopf);
    Inhalt().addWidget(m_pLoeschen);
    Inhalt().addWidget(m_pAlternativen);
    Inhalt().addWidget(m_pErsterParallel);
    Inhalt().addStretch(1);
    connect(m_pLoeschen, &QCheckBox::toggled, this, &CImportIbisKursPage::OnLoeschen);
}

void CImportIbisKursPage::OnLoeschen(bool an)
{
    if (!an) return;
    const std::string warnung = LinguaText(kLoeschWarnung, 1) + "\n" + LinguaText(kLoeschWarnung, 2);
    if (ShowMeldungText(warnung, MB_OKCANCEL | MB_ICONWARNING) != IDOK) m_pLoeschen->setChecked(false);
}

int CImportIbisKursPage::Transfer()
{
    SIbisKursImport schalter;
    schalter.bWahlenLoeschen = m_pLoeschen->isChecked();
    schalter.bAlternativen = m_pAlternativen->isChecked();
    schalter.bErsterParallel = m_pErsterParallel->isChecked();
    return IbisKursImport(GetPfad(), schalter, SeitenFortschritt(*this));
}

CExportIbisKursPage::CExportIbisKursPage(QWidget* parent)
    : CExportPropertyPage(parent),
      m_nJahrgang(TheKursPlanung().GetJahrgang()),
      m_pKlasseGewaehlt(TheKursPlanung().GetKlasse())
{
    SetPfad(ibis::KursExportOrdner());
    InitPage(kKursUeberschrift, {}, {}, imexseite::kOrdner);
    m_pJahrgang = FilterCombo(this, kJahrgangCombo);
    m_pKlasse = FilterCombo(this, kKlassenCombo);
    auto* filter = new QFormLayout;
    filter->addRow(Beschriftung(this, 11207, 3, kJahrgangLabel), m_pJahrgang);
    filter->addRow(Beschriftung(this, 6020, 1, kKlassenLabel), m_pKlasse);
    Inhalt().addLayout(filter);
    Inhalt().addStretch(1);
    {
        const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
        m_pJahrgang->Fill('=', CElementFilterCombo::kNurKursKlassen, kJahrgangCombo);
        m_pJahrgang->SelectNumber(m_nJahrgang);
        KlassenFuellen();
        m_pKlasse->SelectElement(m_pKlasseGewaehlt);
    }
    connect(m_pJahrgang, &QComboBox::currentIndexChanged, this, [this] { OnJahrgang(); });
    connect(m_pKlasse, &QComboBox::currentIndexChanged, this, [this] { OnKlasse(); });
}

void CExportIbisKursPage::KlassenFuellen()
{
    m_pKlasse->KindVergessen();
    m_pKlasse->SetJahrgangFilter(static_cast<std::uint8_t>(m_nJahrgang));
    m_pKlasse->Fill('K', CElementFilterCombo::kNurKursKlassen | CElementFilterCombo::kNurJahrgang, kKlassenCombo);
}

void CExportIbisKursPage::OnJahrgang()
{
    if (m_bFuellt) return;
    const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
    m_nJahrgang = m_pJahrgang->GetSelectedNumber();
    KlassenFuellen();
    m_pKlasseGewaehlt = dynamic_cast<CKla*>(m_pKlasse->GetSelectedElement());
}

void CExportIbisKursPage::OnKlasse()
{
    if (m_bFuellt) return;
    m_pKlasseGewaehlt = dynamic_cast<CKla*>(m_pKlasse->GetSelectedElement());
}

int CExportIbisKursPage::Transfer()
{
    return IbisKursExport(GetPfad(), m_nJahrgang, m_pKlasseGewaehlt, SeitenFortschritt(*this));
}

void IbisSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportIbisPage(&sheet), LinguaText(kSeitenTitel, 1));
    sheet.AddPage(new CImportIbisKursPage(&sheet), LinguaText(kSeitenTitel, 2));
    sheet.AddPage(new CExportIbisKursPage(&sheet), LinguaText(kSeitenTitel, 3));
    sheet.Starten();
}

void OnIbis(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kIbisTitel, 1), owner, CImExPropertySheet::StartSeite("Ibis"), "Ibis");
    IbisSheetFuellen(sheet);
    sheet.exec();
}
