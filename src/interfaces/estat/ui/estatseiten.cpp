#include "interfaces/estat/ui/estatseiten.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/estat/estatlauf.h"
#include "interfaces/estat/ui/estatabgleichdlg.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kTitel = 49600;
constexpr int kWertepaketTitel = 49601;
constexpr int kExportTitel = 49602;
constexpr int kKorrekturTitel = 49609;
constexpr int kSeitenTexte = 90270;
enum SeitenText {
    kStundentafeln = 1,
    kBefaehigungen,
    kFachFilter,
    kMitStudenten,
    kPermanenteIds,
    kExportdatei,
    kSvswFilter,
    kSvswTitel,
    kSvswInfo,
    kSvswGetestet,
};
constexpr int kDateiTypen = 9077;
constexpr int kXmlDateien = 8;
constexpr int kZipDateien = 9;

QCheckBox* Box(CImExPage& seite, int zeile, bool an, const char* name)
{
    auto* box = new QCheckBox(QtText(LinguaText(kSeitenTexte, zeile)), &seite);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(an);
    seite.Inhalt().addWidget(box);
    return box;
}

void Hinweis(CImExPage& seite, int zeile)
{
    auto* text = new QLabel(QtText(LinguaText(kSeitenTexte, zeile)), &seite);
    text->setWordWrap(true);
    seite.Inhalt().addWidget(text);
}

// The progress bar, the info line and the matching dialog of the page.
void SeiteEinsetzen(CImExPage& seite, SEStatSeitenLauf& lauf)
{
    lauf.fortschritt = SeitenFortschritt(seite);
    lauf.info = SeitenInfo(seite);
    lauf.abgleich = [&seite](const std::vector<CDatenabgleichEintrag*>& eintraege) {
        const bool strg = (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
        CEStatAbgleichDlg dialog(eintraege, strg, &seite);
        dialog.Einrichten();
        return dialog.exec() == QDialog::Accepted;
    };
}

// The info line and the progress of a page that opens.
void Leeren(CImExPage& seite)
{
    seite.FortschrittText().clear();
    seite.Fortschritt().setValue(0);
}

}  // namespace

// ---- Value package ------------------------------------------------------------------------------

CEStatWertepaketPage::CEStatWertepaketPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(EStatEinstellung(EStatSchluessel(estatlauf::kImportPfad)));
    InitPage(kWertepaketTitel,
             LinguaText(kSeitenTexte, kExportdatei) + "|*.ese|" + LinguaText(kDateiTypen, kXmlDateien) + "|*.xml|" +
                 LinguaText(kDateiTypen, kZipDateien) + "|*.zip",
             "ese", imexseite::kDatei);
    m_pStundentafeln = Box(*this, kStundentafeln, false, "stundentafeln");
    m_pBefaehigungen = Box(*this, kBefaehigungen, false, "befaehigungen");
    m_pFachFilter = Box(*this, kFachFilter, EStatEinstellungInt(estatlauf::kFachFilter, 0) != 0, "fachfilter");
    Inhalt().addStretch(1);
    Leeren(*this);
}

int CEStatWertepaketPage::Transfer()
{
    SEStatWertepaketLauf lauf;
    SeiteEinsetzen(*this, lauf);
    lauf.datei = GetPfad();
    lauf.stundentafelnAnlegen = m_pStundentafeln->isChecked() ? 1 : 0;
    lauf.befaehigungenAnlegen = m_pBefaehigungen->isChecked() ? 1 : 0;
    lauf.nurSchulzweig = m_pFachFilter->isChecked() ? 1 : 0;
    return EStatWertepaketImport(std::move(lauf));
}

// ---- Export ---------------------------------------------------------------------------------------

CEStatExportPage::CEStatExportPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(EStatEinstellung(EStatSchluessel(estatlauf::kExportPfad)));
    InitPage(kExportTitel, LinguaText(kDateiTypen, kXmlDateien) + "|*.xml", "xml", imexseite::kOrdner);
    m_pStudenten = Box(*this, kMitStudenten, true, "mitstudenten");
    Inhalt().addStretch(1);
    Leeren(*this);
}

int CEStatExportPage::Transfer()
{
    SEStatExportLauf lauf;
    SeiteEinsetzen(*this, lauf);
    lauf.ordner = GetPfad();
    lauf.mitStudenten = m_pStudenten->isChecked() ? 1 : 0;
    return EStatStatistikExport(lauf);
}

// ---- Correction package ---------------------------------------------------------------------------

CEStatKorrekturPage::CEStatKorrekturPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(EStatEinstellung(EStatSchluessel(estatlauf::kKorrekturPfad), estatlauf::kKorrekturVorgabe));
    InitPage(kKorrekturTitel,
             LinguaText(kDateiTypen, kZipDateien) + "|*.zip|" + LinguaText(kDateiTypen, kXmlDateien) + "|*.xml", "zip",
             imexseite::kDatei);
    m_pLoeschen = new QPushButton(QtText(LinguaText(kSeitenTexte, kPermanenteIds)), this);
    m_pLoeschen->setObjectName(QStringLiteral("permanenteIds"));
    m_pLoeschen->setVisible(EStatEinstellungInt(estatlauf::kDebug, 0) != 0);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(m_pLoeschen);
    zeile->addStretch(1);
    Inhalt().addLayout(zeile);
    connect(m_pLoeschen, &QPushButton::clicked, this, [this] { OnPermanenteIdsLoeschen(); });
    Inhalt().addStretch(1);
    Leeren(*this);
}

int CEStatKorrekturPage::Transfer()
{
    SEStatSeitenLauf lauf;
    SeiteEinsetzen(*this, lauf);
    return EStatKorrekturImport(GetPfad(), lauf);
}

void CEStatKorrekturPage::OnPermanenteIdsLoeschen() { EStatPermanenteIdsLoeschen(); }

// ---- Students -------------------------------------------------------------------------------------

CEStatSchuelerPage::CEStatSchuelerPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(EStatEinstellung(EStatSchluessel(estatlauf::kStudentenPfad)));
    InitPage(kWertepaketTitel, LinguaText(kSeitenTexte, kSvswFilter) + "|*.xml|", "xml", imexseite::kDatei);
    Hinweis(*this, kSvswInfo);
    Hinweis(*this, kSvswGetestet);
    Inhalt().addStretch(1);
    Leeren(*this);
}

int CEStatSchuelerPage::Transfer()
{
    SEStatSeitenLauf lauf;
    SeiteEinsetzen(*this, lauf);
    return EStatSchuelerImport(GetPfad(), lauf);
}

// ---- The sheet ------------------------------------------------------------------------------------

void EStatSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CEStatWertepaketPage(&sheet), LinguaText(kWertepaketTitel, 1));
    sheet.AddPage(new CEStatExportPage(&sheet), LinguaText(kExportTitel, 1));
    sheet.AddPage(new CEStatKorrekturPage(&sheet), LinguaText(kKorrekturTitel, 1));
    sheet.AddPage(new CEStatSchuelerPage(&sheet), LinguaText(kSeitenTexte, kSvswTitel));
    sheet.Starten();
}

void EStatSheetZeigen(QWidget* owner)
{
    const std::string schluessel(estatlauf::kSektion);
    CImExPropertySheet sheet(kTitel, owner, CImExPropertySheet::StartSeite(schluessel), schluessel);
    EStatSheetFuellen(sheet);
    sheet.exec();
}
