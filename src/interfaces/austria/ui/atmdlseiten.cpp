#include "interfaces/austria/ui/atmdlseiten.h"

#include <ctime>
#include <optional>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/datumformat.h"
#include "base/happ.h"
#include "base/kalender.h"
#include "base/lokalzeit.h"
#include "base/meldung.h"
#include "base/schrift.h"
#include "base/textformen.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"
#include "base/ui/zahlaustausch.h"
#include "base/winstil.h"
#include "grid/ui/elementauswahldlg.h"
#include "grid/ui/vsflexgridex.h"
#include "interfaces/austria/atmdldatei.h"
#include "interfaces/imexseite.h"
#include "model/le.h"

namespace {

constexpr const char* kMdlSektion = "AT-MDL";
constexpr int kAuswahlGeaendert = -(40166 * 100 + 1);

int HeutigerMonat()
{
    const std::optional<std::tm> jetzt = LokaleZeitteile(std::time(nullptr));
    return jetzt ? jetzt->tm_mon + 1 : 1;
}

QPushButton* Knopf(QWidget& seite, int nr, int zeile, const char* name)
{
    auto* knopf = new QPushButton(QtText(LinguaText(nr, zeile)), &seite);
    knopf->setObjectName(QString::fromLatin1(name));
    return knopf;
}

QCheckBox* Box(QWidget& seite, int nr, int zeile, const char* name)
{
    auto* box = new QCheckBox(QtText(LinguaText(nr, zeile)), &seite);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

std::string Einstellung(const char* sektion, const char* schluessel, const std::string& vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(sektion, schluessel, vorgabe, 1) : vorgabe;
}

int EinstellungZahl(const char* sektion, const char* schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(sektion, schluessel, vorgabe, 1) : vorgabe;
}

// The first row of both month pages: "Monat" with its edit, the button that
// shows the selection and "Auswahl...".
void MonatsZeile(QWidget& seite, QGridLayout& raster, QLineEdit*& monat, QPushButton*& text, QPushButton*& auswahl)
{
    auto* label = new QLabel(QtText(LinguaText(9049, 1)), &seite);
    label->setObjectName(QStringLiteral("16096"));
    monat = new QLineEdit(&seite);
    monat->setObjectName(QStringLiteral("16097"));
    label->setBuddy(monat);
    text = new QPushButton(&seite);
    text->setObjectName(QStringLiteral("16090"));
    auswahl = Knopf(seite, 40193, 1, "16089");
    raster.addWidget(label, 0, 0);
    raster.addWidget(monat, 0, 1);
    raster.addWidget(text, 0, 2);
    raster.addWidget(auswahl, 0, 3);
}

// The font dialog on the font; true when the user confirmed.
bool SchriftWaehlen(CSchrift& schrift)
{
    auto kontext = schrift.CreateInfoDC();
    return kontext != nullptr && schrift.ChooseFont(*kontext);
}

}  // namespace

std::vector<CLe*> AuswahlLehrer(const CElementPtrListe& auswahl)
{
    std::vector<CLe*> lehrer;
    for (CElement* element : auswahl.m_apElemente) {
        if (auto* le = dynamic_cast<CLe*>(element)) lehrer.push_back(le);
    }
    return lehrer;
}

int PeriodeImMonat(int monat) { return GetPeriodeAmTag(TagAusTeilen(JahrDesMonats(monat), monat, 1)); }

// ---- The extra-duty month page ------------------------------------------------------------

CATMDLMonatSeite::CATMDLMonatSeite(QWidget* parent, std::unique_ptr<CPPATMDL> lauf) : CExportPropertyPage(parent)
{
    m_pLauf = lauf != nullptr ? std::move(lauf) : std::make_unique<CPPATMDL>();
    m_pLauf->m_fnMonatAnzeigen = [this](int monat) { m_pInArbeit->setText(monat > 0 ? QString::number(monat) : QString()); };
    m_pLauf->m_fnAuswahlPeriode = [this](int monat) {
        AuswahlPeriode(monat);
        AuswahlAuffrischen(CElementAuswahl::kBehalten);
    };
    CPPATMDL& lauf_ = *m_pLauf;
    lauf_.m_nMonat = EinstellungZahl(kMdlSektion, "Monat", 1);
    lauf_.m_nMonat2 = lauf_.m_nMonat;
    lauf_.m_bNurSummen = EinstellungZahl(kMdlSektion, "Summe", 0) != 0;
    lauf_.m_strMDLFile = Einstellung(kMdlSektion, "MDLFile", "KVMDL.BRZ");
    lauf_.m_strFMDPath = Einstellung(kMdlSektion, "FMDPath", "");
    m_bTest = EinstellungZahl(kMdlSektion, "Test", 0) == 1;
    m_nMonatInKraft = lauf_.m_nMonat;
    Anlegen();
    InitPage(0, {}, {}, imexseite::kOhneName);
    Beschriften();
    m_pPdf->setVisible(!Einstellung(kMdlSektion, "pdf", "").empty());
    m_apArt[0]->setChecked(true);
    AuswahlPeriode(m_nMonatInKraft);
    AuswahlAuffrischen(CElementAuswahl::kAlle);
    SeptemberRegelAnwenden();
    lauf_.m_pGrid = m_pGrid;
    lauf_.m_fnStrg = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); };
    lauf_.GridFuellen(true);
}

CATMDLMonatSeite::~CATMDLMonatSeite()
{
    m_pLauf->m_pGrid = nullptr;
    m_pLauf->m_fnMonatAnzeigen = nullptr;
    m_pLauf->m_fnAuswahlPeriode = nullptr;
}

void CATMDLMonatSeite::Anlegen()
{
    auto* raster = new QGridLayout;
    MonatsZeile(*this, *raster, m_pMonat, m_pAuswahlText, m_pAuswahl);
    m_pFremd = Box(*this, 40140, 6, "16101");
    m_pSummen = Box(*this, 40140, 1, "16099");
    m_pSeptember = Box(*this, 40141, 4, "16100");
    raster->addWidget(m_pFremd, 1, 0, 1, 2);
    raster->addWidget(m_pSummen, 1, 2);
    m_pInArbeit = new QLabel(this);
    m_pInArbeit->setObjectName(QStringLiteral("16581"));
    raster->addWidget(m_pInArbeit, 1, 3);
    raster->addWidget(m_pSeptember, 2, 0, 1, 3);
    auto* gruppe = new QGroupBox(QtText(LinguaText(40141, 5)), this);
    gruppe->setObjectName(QStringLiteral("16688"));
    auto* arten = new QHBoxLayout(gruppe);
    for (int art = 1; art <= 3; ++art) {
        auto* knopf = new QRadioButton(QtText(LinguaText(40141, 5 + art)), gruppe);
        knopf->setObjectName(QString::number(16688 + art));
        arten->addWidget(knopf);
        m_apArt[static_cast<std::size_t>(art - 1)] = knopf;
        connect(knopf, &QRadioButton::toggled, this, [this, art](bool an) {
            if (an && m_pLauf->m_nAusgabeArt != art) OptionGeaendert();
        });
    }
    raster->addWidget(gruppe, 3, 0, 1, 4);
    m_pWarnung = new QLabel(this);
    m_pWarnung->setObjectName(QStringLiteral("16094"));
    raster->addWidget(m_pWarnung, 4, 0, 1, 4);
    Inhalt().addLayout(raster);

    auto* mvLabel = new QLabel(QtText(LinguaText(40141, 3)), this);
    mvLabel->setObjectName(QStringLiteral("16095"));
    Inhalt().addWidget(mvLabel);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QStringLiteral("16093"));
    m_pGrid->setMinimumHeight(120);
    Inhalt().addWidget(m_pGrid, 1);

    auto* knoepfe = new QHBoxLayout;
    m_pNeuRechnen = Knopf(*this, 16020, 5, "16649");
    m_pLaden = Knopf(*this, 40400, 1, "16091");
    m_pSpeichern = Knopf(*this, 40400, 2, "16092");
    m_pVorschau = Knopf(*this, 40140, 5, "57609");
    m_pDruck = Knopf(*this, 8087, 1, "57607");
    m_pPdf = new QPushButton(QStringLiteral("&PDF"), this);
    m_pPdf->setObjectName(QStringLiteral("16976"));
    for (QPushButton* knopf : {m_pNeuRechnen, m_pLaden, m_pSpeichern, m_pVorschau, m_pDruck, m_pPdf}) knoepfe->addWidget(knopf);
    knoepfe->addStretch(1);
    Inhalt().addLayout(knoepfe);

    connect(m_pMonat, &QLineEdit::editingFinished, this, [this] { MonatVerlassen(); });
    connect(m_pAuswahl, &QPushButton::clicked, this, [this] {
        if (Speichern() && AuswahlDialog()) m_pLauf->m_bNeuRechnen = true;
    });
    connect(m_pAuswahlText, &QPushButton::clicked, m_pAuswahl, &QPushButton::click);
    connect(m_pFremd, &QCheckBox::clicked, this, [this] { OptionGeaendert(); });
    connect(m_pSummen, &QCheckBox::clicked, this, [this] {
        if (Speichern()) m_pLauf->m_bNeuRechnen = true;
    });
    connect(m_pSeptember, &QCheckBox::clicked, this, [this] { Speichern(); });
    connect(m_pNeuRechnen, &QPushButton::clicked, this, [this] {
        if (!Speichern()) return;
        m_pLauf->m_bNeuRechnen = true;
        m_pLauf->RechnenMitMeldung(m_nMonatInKraft, false);
    });
    connect(m_pLaden, &QPushButton::clicked, this, [this] {
        if (Speichern()) m_pLauf->RechnenMitMeldung(m_nMonatInKraft, false);
    });
    connect(m_pSpeichern, &QPushButton::clicked, this, [this] {
        if (!Speichern()) return;
        m_pLauf->FMDSchreiben(JahrDesMonats(m_nMonatInKraft), m_nMonatInKraft);
    });
    connect(m_pVorschau, &QPushButton::clicked, this, [this] {
        if (m_fnVorschau) m_fnVorschau();
    });
    connect(m_pDruck, &QPushButton::clicked, this, [this] {
        if (m_fnDrucken) m_fnDrucken();
    });
    connect(m_pPdf, &QPushButton::clicked, this, [this] {
        if (m_fnPdf) m_fnPdf();
    });
    connect(m_pGrid, &CVSFlexGrid::pruefeBearbeitung, this, [this](int zeile, int spalte, bool& abbrechen) {
        std::string text = m_pGrid->GetEditText();
        if (!m_pLauf->GridPruefen(zeile, spalte, text)) {
            abbrechen = true;
            return;
        }
        m_pGrid->SetEditText(text);
    });
}

void CATMDLMonatSeite::Beschriften()
{
    const CPPATMDL& lauf = *m_pLauf;
    m_pMonat->setText(QtText(MonatsText(lauf.m_nMonat, lauf.m_nMonat2)));
    m_pFremd->setChecked(lauf.m_bFremdlehrer);
    m_pSummen->setChecked(lauf.m_bNurSummen);
    m_pSeptember->setChecked(lauf.m_bSeptember);
}

bool CATMDLMonatSeite::Speichern()
{
    CPPATMDL& lauf = *m_pLauf;
    int monat = lauf.m_nMonat;
    int monat2 = lauf.m_nMonat2;
    if (!MonatsTextLesen(m_pMonat->text().toStdString(), monat, monat2)) {
        ZahlBereichAbgelehnt(*m_pMonat, 1, 12);
        return false;
    }
    lauf.m_nMonat = monat;
    lauf.m_nMonat2 = monat2;
    lauf.m_bFremdlehrer = m_pFremd->isChecked();
    lauf.m_bNurSummen = m_pSummen->isChecked();
    lauf.m_bSeptember = m_pSeptember->isChecked();
    for (int art = 1; art <= 3; ++art) {
        if (ArtKnopf(art).isChecked()) lauf.m_nAusgabeArt = art;
    }
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingInt(kMdlSektion, "Monat", lauf.m_nMonat, 1);
        app->WriteSettingInt(kMdlSektion, "Monat2", lauf.m_nMonat2, 1);
        app->WriteSettingInt(kMdlSektion, "Summe", lauf.m_bNurSummen ? 1 : 0, 1);
    }
    lauf.GridLesen();
    return true;
}

void CATMDLMonatSeite::MonatVerlassen()
{
    if (!Speichern()) return;
    CPPATMDL& lauf = *m_pLauf;
    m_pMonat->setText(QtText(MonatsText(lauf.m_nMonat, lauf.m_nMonat2)));
    if (lauf.m_nMonat == m_nMonatInKraft) {
        // A range's end may have changed.
        SeptemberRegelAnwenden();
        return;
    }
    m_pInArbeit->clear();
    m_nMonatInKraft = lauf.m_nMonat;
    const std::string vorher = m_Auswahl.GetNamen();
    AuswahlPeriode(m_nMonatInKraft);
    AuswahlAuffrischen(CElementAuswahl::kBehalten);
    if (m_Auswahl.GetNamen() != vorher) ShowMeldung(kAuswahlGeaendert);
    SeptemberRegelAnwenden();
    lauf.m_bNeuRechnen = true;
}

void CATMDLMonatSeite::SeptemberRegelAnwenden()
{
    CPPATMDL& lauf = *m_pLauf;
    const int heute = m_fnKalenderMonat ? m_fnKalenderMonat() : HeutigerMonat();
    const SSeptemberRegel regel = SeptemberRegel(heute, lauf.m_nMonat, lauf.m_nMonat2, m_bTest);
    lauf.m_bSeptember = regel.ausgabe;
    m_pSeptember->setChecked(regel.ausgabe);
    m_pSeptember->setEnabled(regel.boxFrei);
    ArtKnopf(regel.ausgabeArt).setChecked(true);
    lauf.m_nAusgabeArt = regel.ausgabeArt;
    ArtKnopf(kMdlUndStatistik).setEnabled(regel.artenFrei);
    ArtKnopf(kNurStatistik).setEnabled(regel.artenFrei);
}

void CATMDLMonatSeite::OptionGeaendert()
{
    if (!Speichern()) return;
    AuswahlAuffrischen(CElementAuswahl::kBehalten);
    m_pLauf->m_bNeuRechnen = true;
}

namespace {

// The selection with its teachers for another period.
void AuswahlPeriodeSetzen(CElementPtrListe& auswahl, int periode)
{
    CElementPtrListe neu(auswahl.GetArt(), periode);
    neu.m_apElemente = auswahl.m_apElemente;
    auswahl = neu;
}

}  // namespace

void CATMDLMonatSeite::AuswahlPeriode(int monat) { AuswahlPeriodeSetzen(m_Auswahl, PeriodeImMonat(monat)); }

void CATMDLMonatSeite::AuswahlAuffrischen(int typ)
{
    CLehrerMonatDlg dialog(m_Auswahl, m_pLauf->AuswahlOptionen(), this);
    dialog.SetMonat(m_nMonatInKraft);
    dialog.FillListe(typ);
    m_pAuswahlText->setText(QtText(dialog.GetAuswahlText()));
    m_pLauf->m_apAuswahl = AuswahlLehrer(m_Auswahl);
}

std::string CATMDLMonatSeite::AuswahlText() const { return m_pAuswahlText->text().toStdString(); }

bool CATMDLMonatSeite::AuswahlDialog()
{
    CLehrerMonatDlg dialog(m_Auswahl, m_pLauf->AuswahlOptionen(), this);
    dialog.SetMonat(m_nMonatInKraft);
    dialog.FillListe(CElementAuswahl::kBehalten);
    const bool ok = dialog.exec() == QDialog::Accepted;
    m_pAuswahlText->setText(QtText(dialog.GetAuswahlText()));
    m_pLauf->m_apAuswahl = AuswahlLehrer(m_Auswahl);
    return ok;
}

void CATMDLMonatSeite::OnAktion()
{
    if (!Speichern()) return;
    m_pLauf->FMDSpeichernFragen();
    ExportAusfuehren(imexseite::kOhneName, {}, [this] { return Transfer(); });
}

int CATMDLMonatSeite::Transfer()
{
    m_pLauf->m_apAuswahl = AuswahlLehrer(m_Auswahl);
    return m_pLauf->Transfer();
}

// ---- The extra-duty settings --------------------------------------------------------------

CATMDLEinstSeite::CATMDLEinstSeite(CSchrift& schrift, QWidget* parent) : QWidget(parent), m_Schrift(schrift)
{
    auto* raster = new QGridLayout(this);
    m_pMdl = new QLineEdit(QtText(Einstellung(kMdlSektion, "MDLFile", "KVMDL.BRZ")), this);
    m_pMdl->setObjectName(QStringLiteral("16297"));
    m_pFmd = new QLineEdit(QtText(Einstellung(kMdlSektion, "FMDPath", "")), this);
    m_pFmd->setObjectName(QStringLiteral("16298"));
    auto* mdlLabel = new QLabel(QtText(LinguaText(40141, 1)), this);
    auto* fmdLabel = new QLabel(QtText(LinguaText(40141, 2)), this);
    mdlLabel->setBuddy(m_pMdl);
    fmdLabel->setBuddy(m_pFmd);
    auto* mdlDurch = Knopf(*this, 9072, 2, "16296");
    auto* fmdDurch = Knopf(*this, 9072, 2, "16300");
    raster->addWidget(mdlLabel, 0, 0, 1, 2);
    raster->addWidget(m_pMdl, 1, 0);
    raster->addWidget(mdlDurch, 1, 1);
    raster->addWidget(fmdLabel, 2, 0, 1, 2);
    raster->addWidget(m_pFmd, 3, 0);
    raster->addWidget(fmdDurch, 3, 1);
    auto* knoepfe = new QHBoxLayout;
    m_pSchrift = Knopf(*this, 9021, 1, "16450");
    auto* druck = Knopf(*this, 8087, 1, "16451");
    knoepfe->addWidget(m_pSchrift);
    knoepfe->addWidget(druck);
    knoepfe->addStretch(1);
    raster->addLayout(knoepfe, 4, 0, 1, 2);
    raster->setRowStretch(5, 1);
    raster->setColumnStretch(0, 1);
    connect(mdlDurch, &QPushButton::clicked, this, [this] { OnMdlDurchsuchen(); });
    connect(fmdDurch, &QPushButton::clicked, this, [this] { OnFmdDurchsuchen(); });
    connect(m_pSchrift, &QPushButton::clicked, this, [this] { OnSchrift(); });
}

void CATMDLEinstSeite::Speichern() const
{
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(kMdlSektion, "MDLFile", m_pMdl->text().toStdString(), 1);
        app->WriteSettingString(kMdlSektion, "FMDPath", m_pFmd->text().toStdString(), 1);
    }
}

void CATMDLEinstSeite::OnMdlDurchsuchen()
{
    Speichern();
    std::string name = m_pMdl->text().toStdString();
    if (m_fnDateiDialog && m_fnDateiDialog(false, -(40141 * 100 + 1), "", "BRZ", name) == IDOK)
        m_pMdl->setText(QtText(name));
}

void CATMDLEinstSeite::OnFmdDurchsuchen()
{
    Speichern();
    COrdnerDlg dialog(window(), LinguaText(40141, 2), m_pFmd->text().toStdString());
    if (dialog.DoModal() == 1) m_pFmd->setText(QtText(dialog.GetPath()));
}

void CATMDLEinstSeite::OnSchrift()
{
    if (!SchriftWaehlen(m_Schrift)) return;
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kMdlSektion, "ReportFont", SchriftText(m_Schrift), 1);
}

// ---- The external teachers' FMD file ------------------------------------------------------

CATFremdlehrerMDLSeite::CATFremdlehrerMDLSeite(QWidget* parent) : CExportPropertyPage(parent)
{
    m_nMonat = EinstellungZahl(kMdlSektion, "Monat", 1);
    SetPfad(Einstellung("AT-FMD", "Exportpath", ""));
    InitPage(40152, {}, {}, imexseite::kOrdner);
    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QtText(LinguaText(9049, 1)), this);
    label->setObjectName(QStringLiteral("16096"));
    m_pMonat = new QLineEdit(QString::number(m_nMonat), this);
    m_pMonat->setObjectName(QStringLiteral("16097"));
    label->setBuddy(m_pMonat);
    zeile->addWidget(label);
    zeile->addWidget(m_pMonat);
    zeile->addStretch(1);
    Inhalt().addLayout(zeile);
}

bool CATFremdlehrerMDLSeite::Speichern()
{
    const std::optional<int> monat = ZahlAusEdit(*m_pMonat, 1, 12);
    if (!monat) return false;
    m_nMonat = *monat;
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString("AT-FMD", "Exportpath", GetPfad(), 1);
        app->WriteSettingInt(kMdlSektion, "Monat", m_nMonat, 1);
    }
    return true;
}

int CATFremdlehrerMDLSeite::Transfer()
{
    if (!Speichern()) return imexseite::kGestoppt;
    CPPATFremdlehrerMDL lauf;
    lauf.m_strOrdner = GetPfad();
    return lauf.Transfer(m_nMonat);
}

// ---- The salary month page ----------------------------------------------------------------

CATBesoldungMonatSeite::CATBesoldungMonatSeite(int schulart, QWidget* parent)
    : CExportPropertyPage(parent), m_pLauf(std::make_unique<CPPATBesoldung>(schulart))
{
    m_pLauf->EinstellungenLesen();
    InitPage(0, {}, {}, imexseite::kOhneName);
    auto* raster = new QGridLayout;
    MonatsZeile(*this, *raster, m_pMonat, m_pAuswahlText, m_pAuswahl);
    m_pMonat->setText(QString::number(m_pLauf->m_nMonat));
    auto* warnung = new QLabel(this);
    warnung->setObjectName(QStringLiteral("16094"));
    raster->addWidget(warnung, 1, 0, 1, 4);
    Inhalt().addLayout(raster);
    auto* knoepfe = new QHBoxLayout;
    m_pVorschau = Knopf(*this, 40140, 5, "57609");
    m_pDruck = Knopf(*this, 8087, 1, "57607");
    knoepfe->addWidget(m_pVorschau);
    knoepfe->addWidget(m_pDruck);
    knoepfe->addStretch(1);
    Inhalt().addLayout(knoepfe);
    Inhalt().addStretch(1);
    m_pVorschau->setEnabled(m_pLauf->DruckMoeglich());
    m_pDruck->setEnabled(m_pLauf->DruckMoeglich());
    ExportKnopf().setEnabled(m_pLauf->ExportMoeglich());

    AuswahlPeriodeSetzen(m_Auswahl, PeriodeImMonat(m_pLauf->m_nMonat));
    CLehrerMonatDlg fuellen(m_Auswahl, 0, this);
    fuellen.SetMonat(m_pLauf->m_nMonat);
    fuellen.FillListe(CElementAuswahl::kAlle);
    m_pAuswahlText->setText(QtText(fuellen.GetAuswahlText()));
    m_pLauf->m_fnFortschritt = [this](int position, int von, int bis) {
        Fortschritt().setRange(von, bis);
        Fortschritt().setValue(position);
    };

    connect(m_pMonat, &QLineEdit::editingFinished, this, [this] { MonatVerlassen(); });
    connect(m_pAuswahl, &QPushButton::clicked, this, [this] {
        if (!Speichern()) return;
        CLehrerMonatDlg dialog(m_Auswahl, 0, this);
        dialog.SetMonat(m_pLauf->m_nMonat);
        dialog.FillListe(CElementAuswahl::kBehalten);
        dialog.exec();
        m_pAuswahlText->setText(QtText(dialog.GetAuswahlText()));
    });
    connect(m_pAuswahlText, &QPushButton::clicked, m_pAuswahl, &QPushButton::click);
    connect(m_pVorschau, &QPushButton::clicked, this, [this] {
        if (m_fnVorschau) m_fnVorschau();
    });
    connect(m_pDruck, &QPushButton::clicked, this, [this] {
        if (m_fnDrucken) m_fnDrucken();
    });
}

CATBesoldungMonatSeite::~CATBesoldungMonatSeite() = default;

std::string CATBesoldungMonatSeite::AuswahlText() const { return m_pAuswahlText->text().toStdString(); }

bool CATBesoldungMonatSeite::Speichern()
{
    const std::optional<int> monat = ZahlAusEdit(*m_pMonat, 1, 12);
    if (!monat) return false;
    m_pLauf->m_nMonat = *monat;
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt(m_pLauf->GetSektion(), "Monat", *monat, 1);
    m_pLauf->m_apAuswahl = AuswahlLehrer(m_Auswahl);
    return true;
}

void CATBesoldungMonatSeite::MonatVerlassen()
{
    const int vorher = m_pLauf->m_nMonat;
    if (!Speichern() || m_pLauf->m_nMonat == vorher) return;
    const int periode = PeriodeImMonat(m_pLauf->m_nMonat);
    if (periode == PeriodeImMonat(vorher)) return;
    const std::string namen = m_Auswahl.GetNamen();
    AuswahlPeriodeSetzen(m_Auswahl, periode);
    CLehrerMonatDlg fuellen(m_Auswahl, 0, this);
    fuellen.SetMonat(m_pLauf->m_nMonat);
    fuellen.FillListe(CElementAuswahl::kBehalten);
    m_pAuswahlText->setText(QtText(fuellen.GetAuswahlText()));
    m_pLauf->m_apAuswahl = AuswahlLehrer(m_Auswahl);
    if (m_Auswahl.GetNamen() != namen) ShowMeldung(kAuswahlGeaendert);
}

void CATBesoldungMonatSeite::OnAktion()
{
    if (!Speichern()) return;
    ExportAusfuehren(imexseite::kOhneName, {}, [this] { return Transfer(); });
}

int CATBesoldungMonatSeite::Transfer() { return m_pLauf->Exportieren(); }

// ---- The salary settings ------------------------------------------------------------------

CATBesoldungEinstSeite::CATBesoldungEinstSeite(int schulart, CSchrift& schrift, QWidget* parent)
    : QWidget(parent), m_bBS(schulart == 3), m_strSektion(m_bBS ? "AT-BS" : "AT-HS"),
      m_strVorgabe(m_bBS ? "" : "KVMDL.BRZ"), m_Schrift(schrift)
{
    auto* raster = new QGridLayout(this);
    auto* label = new QLabel(QtText(LinguaText(40141, 1)), this);
    label->setObjectName(QStringLiteral("16295"));
    m_pDatei = new QLineEdit(QtText(Einstellung(m_strSektion.c_str(), "MDLFile", m_strVorgabe)), this);
    m_pDatei->setObjectName(QStringLiteral("16297"));
    label->setBuddy(m_pDatei);
    auto* durch = Knopf(*this, 9072, 2, "16296");
    raster->addWidget(label, 0, 0, 1, 2);
    raster->addWidget(m_pDatei, 1, 0);
    raster->addWidget(durch, 1, 1);
    auto* knoepfe = new QHBoxLayout;
    auto* schriftKnopf = Knopf(*this, 9021, 1, "16450");
    auto* druck = Knopf(*this, 8087, 1, "16451");
    knoepfe->addWidget(schriftKnopf);
    knoepfe->addWidget(druck);
    knoepfe->addStretch(1);
    raster->addLayout(knoepfe, 2, 0, 1, 2);
    raster->setRowStretch(3, 1);
    raster->setColumnStretch(0, 1);
    connect(durch, &QPushButton::clicked, this, [this] { OnDurchsuchen(); });
    connect(schriftKnopf, &QPushButton::clicked, this, [this] { OnSchrift(); });
}

void CATBesoldungEinstSeite::Speichern() const
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(m_strSektion, "MDLFile", m_pDatei->text().toStdString(), 1);
}

void CATBesoldungEinstSeite::OnDurchsuchen()
{
    Speichern();
    if (m_bBS) {
        COrdnerDlg dialog(window(), LinguaText(40141, 1), m_pDatei->text().toStdString());
        if (dialog.DoModal() == 1) m_pDatei->setText(QtText(dialog.GetPath()));
        return;
    }
    std::string name = m_pDatei->text().toStdString();
    if (m_fnDateiDialog && m_fnDateiDialog(false, -(40141 * 100 + 1), "", "BRZ", name) == IDOK)
        m_pDatei->setText(QtText(name));
}

void CATBesoldungEinstSeite::OnSchrift() { SchriftWaehlen(m_Schrift); }
