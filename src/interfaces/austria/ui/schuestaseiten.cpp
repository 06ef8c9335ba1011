#include "interfaces/austria/ui/schuestaseiten.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "interfaces/austria/schuesta.h"
#include "interfaces/austria/schuestalauf.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kSchueStaTitel = 1641;
constexpr int kSchueStaImportTitel = 1642;
constexpr int kSchueStaExportTitel = 1643;

QCheckBox* SchueStaBox(CImExPage& seite, int nr, int zeile, bool an, const char* name)
{
    auto* box = new QCheckBox(QtText(LinguaText(nr, zeile)), &seite);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(an);
    seite.Inhalt().addWidget(box);
    return box;
}

void SchueStaLogAblegen(const std::string& log)
{
    if (!log.empty()) CopyToClipboard(log, 0);
}

}  // namespace

void CSchueStaSeite::Anlegen(CImExPage& seite, int titel, const SSchueStaEinstellungen& werte)
{
    m_nDebug = werte.debug;
    seite.SetPfad(werte.ordner);
    seite.InitPage(titel, {}, {}, imexseite::kOrdner);
    if (seite.NamensLabel() != nullptr) seite.NamensLabel()->setText(QtText(LinguaText(40300, 3)));

    m_pRegistry = new QPushButton(QtText(LinguaText(40300, 2)), &seite);
    m_pRegistry->setObjectName(QStringLiteral("registry"));
    seite.Inhalt().addWidget(m_pRegistry);
    QObject::connect(m_pRegistry, &QPushButton::clicked, &seite, [&seite] {
        const std::string ordner = SchueStaRegistryOrdner();
        if (!ordner.empty()) seite.SetPfad(ordner);
    });

    auto* form = new QFormLayout;
    m_pJahr = new QLineEdit(QString::number(SchueStaJahrVorgabe()), &seite);
    m_pJahr->setObjectName(QStringLiteral("jahr"));
    form->addRow(QtText(LinguaText(1028, 1)), m_pJahr);
    seite.Inhalt().addLayout(form);

    m_bOrdnerSichtbar = SchueStaOrdnerSichtbar(SchueStaVersion(SchueStaProgrammOrdner()), m_nDebug);
    if (!m_bOrdnerSichtbar) {
        for (QWidget* steuer : {static_cast<QWidget*>(seite.NamensLabel()), static_cast<QWidget*>(seite.PfadFeld()),
                                static_cast<QWidget*>(seite.DurchsuchenKnopf()), static_cast<QWidget*>(m_pRegistry)}) {
            if (steuer != nullptr) steuer->hide();
        }
    }
}

void CSchueStaSeite::BoxenKoppeln(QCheckBox& alias, QCheckBox& gruppe)
{
    QObject::connect(&alias, &QCheckBox::toggled, &gruppe, [&gruppe](bool an) {
        if (an) gruppe.setChecked(false);
    });
    QObject::connect(&gruppe, &QCheckBox::toggled, &alias, [&alias](bool an) {
        if (an) alias.setChecked(false);
    });
}

bool CSchueStaSeite::JahrLesen(int& jahr) const
{
    bool zahl = false;
    jahr = m_pJahr->text().trimmed().toInt(&zahl);
    if (!zahl) jahr = 0;
    if (SchueStaJahrPruefen(jahr)) return true;
    m_pJahr->setFocus();
    return false;
}

bool CSchueStaSeite::Pruefen(const std::string& ordner, bool export_) const
{
    if (m_bOrdnerSichtbar && !SchueStaOrdnerPruefen(ordner, export_)) return false;
    int jahr = 0;
    return JahrLesen(jahr);
}

int CSchueStaSeite::Ausfuehren(CImExPage& seite, const SSchueStaEinstellungen& werte, bool import)
{
    SSchueStaLauf lauf;
    lauf.werte = werte;
    lauf.werte.ordner = seite.GetPfad();
    lauf.werte.useFachalias = m_pAlias->isChecked();
    lauf.werte.useFachgruppe = m_pGruppe->isChecked();
    if (!JahrLesen(lauf.jahr)) return imexseite::kGestoppt;
    lauf.ordnerSichtbar = m_bOrdnerSichtbar;
    lauf.programmOrdner = SchueStaProgrammOrdner();
    lauf.fenster = seite.window();
    lauf.fortschritt = SeitenFortschritt(seite);
    std::string log;
    const int ergebnis = import ? SchueStaImport(lauf, log) : SchueStaExport(lauf, log);
    SchueStaLogAblegen(log);
    return ergebnis;
}

// ---- Import --------------------------------------------------------------------------------------

CSchueStaImportPage::CSchueStaImportPage(QWidget* parent) : CImportPropertyPage(parent)
{
    const SSchueStaEinstellungen werte = SchueStaEinstellungenLesen();
    Anlegen(*this, kSchueStaImportTitel, werte);
    m_pAnlegen = SchueStaBox(*this, 40301, 1, werte.createUnt, "createunt");
    m_pAlias = SchueStaBox(*this, 40301, 3, werte.useFachalias, "fachalias");
    m_pGruppe = SchueStaBox(*this, 9076, 1, werte.useFachgruppe, "fachgruppe");
    m_pGrossKlein = SchueStaBox(*this, 40301, 4, werte.ignoreCase, "ignorecase");
    BoxenKoppeln(*m_pAlias, *m_pGruppe);
    Inhalt().addStretch(1);
}

void CSchueStaImportPage::OnAktion()
{
    if (!Pruefen(GetPfad(), false)) return;
    SheetSchliessen(ImportAusfuehren(imexseite::kOhneName, {}, [this] { return Transfer(); }));
}

int CSchueStaImportPage::Transfer()
{
    SSchueStaEinstellungen werte = SchueStaEinstellungenLesen();
    werte.createUnt = m_pAnlegen->isChecked();
    werte.ignoreCase = m_pGrossKlein->isChecked();
    return Ausfuehren(*this, werte, true);
}

// ---- Export --------------------------------------------------------------------------------------

CSchueStaExportPage::CSchueStaExportPage(QWidget* parent) : CExportPropertyPage(parent)
{
    const SSchueStaEinstellungen werte = SchueStaEinstellungenLesen();
    Anlegen(*this, kSchueStaExportTitel, werte);
    m_pLoeschen = SchueStaBox(*this, 40301, 2, werte.delEntries, "delentries");
    m_pAlias = SchueStaBox(*this, 40301, 3, werte.useFachalias, "fachalias");
    m_pGruppe = SchueStaBox(*this, 9076, 1, werte.useFachgruppe, "fachgruppe");
    m_pFaecher = SchueStaBox(*this, 40301, 5, werte.exportFaecher, "exportfaecher");
    BoxenKoppeln(*m_pAlias, *m_pGruppe);
    Inhalt().addStretch(1);
}

void CSchueStaExportPage::OnAktion()
{
    if (!Pruefen(GetPfad(), true)) return;
    SheetSchliessen(ExportAusfuehren(imexseite::kOhneName, {}, [this] { return Transfer(); }));
}

int CSchueStaExportPage::Transfer()
{
    SSchueStaEinstellungen werte = SchueStaEinstellungenLesen();
    werte.delEntries = m_pLoeschen->isChecked();
    werte.exportFaecher = m_pFaecher->isChecked();
    return Ausfuehren(*this, werte, false);
}

void SchueStaSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CSchueStaImportPage(&sheet), LinguaText(kSchueStaImportTitel, 1));
    sheet.AddPage(new CSchueStaExportPage(&sheet), LinguaText(kSchueStaExportTitel, 1));
    sheet.Starten();
}

void SchueStaSheetZeigen(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kSchueStaTitel, 1), owner, CImExPropertySheet::StartSeite(kSchueStaSektion),
                             kSchueStaSektion);
    SchueStaSheetFuellen(sheet);
    sheet.exec();
}
