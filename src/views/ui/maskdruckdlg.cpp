#include "base/ui/qttext.h"
#include "views/ui/maskdruckdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "base/bild.h"
#include "base/datum.h"
#include "base/ui/bilddlg.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "calendar/kalendertag.h"
#include "grid/elementauswahl.h"
#include "grid/ui/datumfeld.h"
#include "grid/ui/elementauswahldlg.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/ueberschriftdlg.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementptrliste.h"
#include "model/elliste.h"
#include "report/ueberschriftfelder.h"
#include "report/ui/klassenkonferenzdlg.h"
#include "report/ui/prtdetaildlg.h"
#include "report/ui/seiteneinrichtung.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maske_vtr.h"
#include "views/tagesdruck.h"
#include "views/ui/druckdatum.h"

namespace {

}  // namespace

CMaskDruckDlg::CMaskDruckDlg(bool hintergrund, QWidget* parent) : QDialog(parent), m_bHintergrund(hintergrund)
{
    m_pMaske = TheAnsichtenVerw().GetAktMaske();
    m_Umfeld = AktuellesMaskDruckUmfeld();
    m_pListArt = new QComboBox(this);
    m_pListArtLabel = new QLabel(this);
    m_pVon = new CDatumFeld(this);
    m_pBis = new CDatumFeld(this);
    for (QDateEdit* edit : {m_pVon, m_pBis}) edit->setAlignment(Qt::AlignRight);
    m_pAuswahlGruppe = new QGroupBox(this);
    m_pAuswahl = new QPushButton(m_pAuswahlGruppe);
    (new QVBoxLayout(m_pAuswahlGruppe))->addWidget(m_pAuswahl);
    m_pDetails = new QPushButton(this);
    m_pLayout = new QPushButton(this);
    m_pRaender = new QPushButton(this);
    m_pUeberschrift = new QPushButton(this);
    m_pHtml = new QPushButton(this);
    m_pOk = new QPushButton(this);
    m_pAbbrechen = new QPushButton(this);
    m_pHilfe = new QPushButton(this);
    m_pOk->setDefault(true);

    auto* links = new QGridLayout;
    links->addWidget(m_pAuswahlGruppe, 0, 0, 1, 2);
    links->addWidget(m_pVon, 1, 0);
    links->addWidget(m_pBis, 1, 1);
    links->addWidget(m_pListArtLabel, 2, 0);
    links->addWidget(m_pListArt, 2, 1);
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* knopf : {m_pOk, m_pHtml, m_pAbbrechen, m_pDetails, m_pLayout, m_pRaender, m_pUeberschrift, m_pHilfe})
        knoepfe->addWidget(knopf);
    knoepfe->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(links);
    haupt->addLayout(knoepfe);

    // From the school year's first day (a Light substitution print from
    // the current day) to its last.
    CDatum von = AktuellesSchuljahr().GetBeginn();
    if (m_Umfeld.bLight && m_pMaske != nullptr && m_pMaske->GetTyp() == masktyp::kVt) von = GetKalenderTag();
    m_pVon->setDate(DruckQDate(von));
    m_pBis->setDate(DruckQDate(AktuellesSchuljahr().GetEnde()));

    connect(m_pOk, &QPushButton::clicked, this, &CMaskDruckDlg::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CMaskDruckDlg::reject);
    connect(m_pHtml, &QPushButton::clicked, this, &CMaskDruckDlg::OnHtml);
    connect(m_pAuswahl, &QPushButton::clicked, this, &CMaskDruckDlg::OnAuswahl);
    connect(m_pDetails, &QPushButton::clicked, this, &CMaskDruckDlg::OnDetails);
    connect(m_pLayout, &QPushButton::clicked, this, &CMaskDruckDlg::OnLayout);
    connect(m_pRaender, &QPushButton::clicked, this, &CMaskDruckDlg::OnRaender);
    connect(m_pUeberschrift, &QPushButton::clicked, this, &CMaskDruckDlg::OnUeberschrift);
    connect(m_pListArt, QOverload<int>::of(&QComboBox::activated), this, [this](int) { OnListart(); });
}

CMaskDruckDlg::~CMaskDruckDlg() = default;

void CMaskDruckDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

int CMaskDruckDlg::Von() const { return DruckTagNummer(m_pVon->date()); }
int CMaskDruckDlg::Bis() const { return DruckTagNummer(m_pBis->date()); }

void CMaskDruckDlg::OnInitDialog()
{
    if (m_bInitialisiert) return;
    m_bInitialisiert = true;
    if (m_pMaske == nullptr) {
        // The substitution planning's print: the substitution mask of the
        // print kind with a print-only runtime mask.
        m_pMaske = TheAnsichtenVerw().GetMask0(TheMaskDruckWerte().cVtrArt, masktyp::kVt);
        if (m_pMaske != nullptr) TheTagesDruckKontext().pMaske = std::make_unique<CMaskeVtr>(*m_pMaske);
    }
    if (m_pMaske == nullptr) return;
    CMask0& def = *m_pMaske;
    m_Optionen = MaskDruckOptionenLesen(def);
    def.SetOptionBits(2, CMask0::kHtmlAusgabe, false);
    const std::uint16_t typ = def.GetTyp();

    // Controls by the type.
    const bool light = m_Umfeld.bLight;
    if (typ == masktyp::kAb || typ == masktyp::kLR) {
        m_pListArt->hide();
        m_pListArtLabel->hide();
    } else if (typ == masktyp::kWv) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_pListArt, m_pListArtLabel, m_pHtml, m_pAuswahl, m_pAuswahlGruppe})
            w->hide();
    } else if (typ == masktyp::kVt) {
        if (light) {
            m_pVon->hide();
            m_pBis->hide();
        } else {
            m_pListArt->hide();
            m_pListArtLabel->hide();
        }
    } else {
        m_pHtml->hide();
    }
    if (light) m_pHtml->hide();

    setWindowTitle(QtLinguaText(9005, 2));
    m_pAuswahl->setText(QtLinguaText(12906, 2));
    m_pListArtLabel->setText(QtLinguaText(1030, 1));
    m_pDetails->setText(QtLinguaText(9067, 1));
    m_pLayout->setText(QtLinguaText(61770, 1));
    m_pRaender->setText(QtLinguaText(9087, 1));
    m_pUeberschrift->setText(QtLinguaText(1021, 2));
    m_pOk->setText(QtLinguaText(9002, 1));
    m_pHtml->setText(QtLinguaText(8087, 5));
    m_pAbbrechen->setText(QtLinguaText(9001, 1));
    m_pHilfe->setText(QtLinguaText(8083, 1));
    const QDate beginn = DruckQDate(AktuellesSchuljahr().GetBeginn());
    const QDate ende = DruckQDate(AktuellesSchuljahr().GetEnde());
    if (beginn.isValid() && ende.isValid()) {
        for (QDateEdit* edit : {m_pVon, m_pBis}) edit->setDateRange(beginn, ende);
    }

    const std::vector<CListArtEintrag> arten = MaskDruckListArten(def, m_Umfeld);
    for (const CListArtEintrag& eintrag : arten) m_pListArt->addItem(QString::fromStdString(eintrag.strText), eintrag.nArt);
    m_pListArt->setCurrentIndex(MaskDruckVorwahl(def, arten, m_Umfeld));
    m_nListArt = m_pListArt->currentIndex() >= 0 ? m_pListArt->currentData().toInt() : -1;

    // The element selection.
    CElementPtrListe& auswahl = TheAnsichtenVerw().m_ElementAuswahl;
    if (typ == masktyp::kVt) m_nModus = auswahl.GetArt() == MaskDruckArt(def, m_Umfeld) ? 4 : 1;
    const char vorher = auswahl.GetArt();
    char art = MaskDruckArt(def, m_Umfeld);
    if (typ == masktyp::kVt && art == 'A') {
        art = 'L';
        auswahl.SetArt(art);
        if (const CElListe* klassen = TheDaten().GetListe('K'); klassen != nullptr && klassen->GetSize() > 0)
            auswahl.m_apElemente.push_back(klassen->GetAt(0));
    } else {
        if (vorher != art) auswahl.m_apElemente.clear();
        auswahl.SetArt(art);
        const CMaske* maske = def.GetMaske();
        if (maske != nullptr && maske->m_pAktElement != nullptr && !auswahl.Contains(maske->m_pAktElement))
            auswahl.m_apElemente.push_back(maske->m_pAktElement);
    }
    if (vorher != art) m_nModus = 1;
    if (m_pVorgabe != nullptr && !m_pVorgabe->m_apElemente.empty()) auswahl.m_apElemente = m_pVorgabe->m_apElemente;
    if (def.HatOption('A')) {
        m_nModus = 1;
        const char vtrArt = typ == masktyp::kVt ? def.GetArt(0) : ' ';
        m_bAuswahlErlaubt = vtrArt == 'K' || vtrArt == 'L';
    }
    m_pElementAuswahl = std::make_unique<CElementAuswahl>(auswahl, CElementAuswahl::kNichtDruckenNie);
    if (auswahl.m_apElemente.empty()) m_nModus = 1;
    if (m_nModus != 4) m_pElementAuswahl->FillListe(m_nModus);
    UpdateControls();
}

void CMaskDruckDlg::AuswahlFuellen()
{
    if (m_pElementAuswahl) m_pAuswahlGruppe->setTitle(QString::fromStdString(m_pElementAuswahl->GetAuswahlText()));
}

void CMaskDruckDlg::UpdateControls()
{
    if (m_pMaske == nullptr) return;
    CMask0& def = *m_pMaske;
    if (m_pListArt->currentIndex() >= 0) m_nListArt = m_pListArt->currentData().toInt();
    if (ListArtMitFesterAuswahl(m_nListArt)) m_nModus = 4;
    const CMaskDruckSicht sicht = MaskDruckSichtFuer(def, m_nListArt, m_bGridModus, m_Umfeld);
    m_pUeberschrift->setEnabled(sicht.bUeberschrift);
    const bool lightVtr = m_Umfeld.bLight && def.GetTyp() == masktyp::kVt;
    if (!lightVtr && !sicht.bDatumUnveraendert) {
        m_pVon->setVisible(sicht.bVon);
        m_pBis->setVisible(sicht.bBis);
    }
    m_pAuswahl->setEnabled(sicht.bAuswahl && m_bAuswahlErlaubt);
    m_pListArt->setEnabled(sicht.bListArt);
    // The grid print values (a comparison print) always offer their details.
    m_pDetails->setEnabled(sicht.bDetails || m_pGridWerte != nullptr);

    CElementPtrListe& auswahl = TheAnsichtenVerw().m_ElementAuswahl;
    const char art = MaskDruckArt(def, m_Umfeld);
    bool geaendert = false;
    if (auswahl.GetArt() != art) {
        auswahl.SetArt(art);
        auswahl.m_apElemente.clear();
        geaendert = true;
    }
    if (m_pElementAuswahl) {
        if (auswahl.m_apElemente.empty()) m_nModus = 1;
        const CMaske* maske = def.GetMaske();
        if (geaendert && maske != nullptr && maske->m_pAktElement != nullptr && maske->m_pAktElement->m_cArt == art)
            auswahl.m_apElemente = {maske->m_pAktElement};
        m_pElementAuswahl->FillListe(m_nModus);
        AuswahlFuellen();
    }
    if (sicht.bNurEinElement) m_pAuswahlGruppe->setTitle(QStringLiteral("1"));
}

void CMaskDruckDlg::OnListart()
{
    m_nListArt = m_pListArt->currentData().toInt();
    TheMaskDruckWerte().cVtrArt = m_nListArt == 1 ? 'K' : 'L';
    // The range becomes the current date's month.
    const QDate heute = DruckQDate(GetKalenderTag());
    if (heute.isValid()) {
        const QDate erster(heute.year(), heute.month(), 1);
        m_pVon->setDate(erster);
        m_pBis->setDate(erster.addMonths(1));
    }
    UpdateControls();
}

void CMaskDruckDlg::OnAuswahl()
{
    CElementAuswahlDlg dlg(TheAnsichtenVerw().m_ElementAuswahl, CElementAuswahl::kNichtDruckenNie, this);
    dlg.exec();
    m_nModus = 4;
    UpdateControls();
}

void CMaskDruckDlg::OnDetails()
{
    if (m_pGridWerte != nullptr) {
        CGridDruckDetailsDlg dlg(*m_pGridWerte, 0, 0, 0, this);
        dlg.exec();
        return;
    }
    if (m_pMaske == nullptr) return;
    CMask0& def = *m_pMaske;
    // The grid print details opened above when the dialog prints a grid's
    // values; grid mode without them has no details of its own.
    if (m_bGridModus) return;
    if (m_nListArt == maskdruckart::kLehrerDerKlasse) {
        CKlassenkonferenzDlg dlg(this);
        dlg.m_nEintraege = def.m_nKlassenZahl;
        dlg.m_nMitFaechern = def.m_nDruckF;
        dlg.m_nDrucknamen = def.m_nDruckL;
        if (dlg.exec() == QDialog::Accepted) {
            def.m_nKlassenZahl = static_cast<std::int16_t>(dlg.m_nEintraege);
            def.m_nDruckF = dlg.m_nMitFaechern;
            def.m_nDruckL = dlg.m_nDrucknamen;
        }
        return;
    }
    CMaskDruckDetails details = MaskDruckDetailsLesen(def, m_Optionen, m_nListArt);
    const char art = def.GetMaske() != nullptr ? def.GetMaske()->GetArt() : 'K';
    CMaskDruckDetailsDlg dlg(art, details, this);
    if (dlg.exec() == QDialog::Accepted) MaskDruckDetailsOk(def, details, m_Optionen);
}

void CMaskDruckDlg::OnUeberschrift()
{
    if (m_pMaske == nullptr) return;
    CMask0& def = *m_pMaske;
    def.InitKopfElemente();
    CObjListe liste;
    for (const auto& [item, prozent] : def.m_aKopfItems) liste.Add(item, prozent);
    CUeberschriftDlg dlg(LinguaText(40403, 1), &liste, this);
    dlg.SetFelder(static_cast<int>(std::size(kDruckKopfFelder)), kDruckKopfFelder);
    if (dlg.exec() != QDialog::Accepted) return;
    def.m_aKopfItems.clear();
    for (int i = 0; i < liste.GetSize(); ++i) def.m_aKopfItems.emplace_back(liste[i].m_nArt, liste[i].m_nGroesse);
}

void CMaskDruckDlg::OnRaender()
{
    if (m_pMaske == nullptr) return;
    CSeitenOptionen optionen;
    optionen.erlaubt = CSeitenOptionen::kSeitenbreiteErlaubt;
    optionen.seitenbreite = m_pMaske->m_nDruckB != 0 ? 1 : 0;
    optionen.schrift = &m_pMaske->m_DruckSchrift;
    if (SeiteEinrichten(&m_pMaske->m_Layout, &optionen, this)) m_pMaske->m_nDruckB = static_cast<std::int32_t>(optionen.seitenbreite);
}

void CMaskDruckDlg::OnLayout()
{
    if (m_pMaske == nullptr) return;
    const int werte[2] = {m_pMaske->m_nSpaltenKopf, m_pMaske->m_nErsteKopfSpalte};
    // Its background button edits the picture of the definition printed.
    CMask0* def = m_pMaske;
    CPrtDetailDlg::SetHintergrundFn([def](QWidget* parent) {
        if (!def->m_pBild) def->m_pBild = std::make_unique<CBild>();
        CBildDlg bild(def->m_pBild.get(), {}, {}, parent);
        bild.exec();
    });
    CPrtDetailDlg dlg(werte, m_bHintergrund ? 1 : 0, this);
    const int antwort = dlg.exec();
    CPrtDetailDlg::SetHintergrundFn({});
    if (antwort != QDialog::Accepted) return;
    m_pMaske->m_nSpaltenKopf = dlg.GetAusrichtung();
    m_pMaske->m_nErsteKopfSpalte = dlg.GetWiederholen();
}

void CMaskDruckDlg::OnHtml()
{
    if (m_pMaske != nullptr) m_pMaske->SetOptionBits(2, CMask0::kHtmlAusgabe, true);
    accept();
}

void CMaskDruckDlg::accept()
{
    if (m_pMaske != nullptr) MaskDruckOk(*m_pMaske, m_Optionen, m_nListArt, Von(), Bis());
    m_pElementAuswahl.reset();
    QDialog::accept();
}

void CMaskDruckDlg::reject()
{
    m_pElementAuswahl.reset();
    QDialog::reject();
}

// ---- Details -------------------------------------------------------------------------

CMaskDruckDetailsDlg::CMaskDruckDetailsDlg(char art, CMaskDruckDetails& details, QWidget* parent)
    : QDialog(parent), m_Details(details)
{
    setWindowTitle(QtLinguaText(9067, 1));
    auto* layout = new QVBoxLayout(this);
    m_pSeite = new QCheckBox(QtLinguaText(9012, 1), this);
    m_pKopf = new QCheckBox(QString::fromStdString(details.strKopfJeElement), this);
    m_pNurNeue = new QCheckBox(QString::fromStdString(details.strNurNeue), this);
    m_pLangnamen = new QCheckBox(QString::fromStdString(details.strLangnamen), this);
    m_pKopplung = new QCheckBox(QStringLiteral("Summe mit Kopplungszeilen des Lehrers"), this);
    m_pBreiteLabel = new QLabel(QtLinguaText(9029, 3), this);
    m_pBreite = new QLineEdit(QString::number(details.nBreite), this);
    m_pBreite->setValidator(new QIntValidator(0, 999, m_pBreite));
    for (QWidget* w : std::initializer_list<QWidget*>{m_pSeite, m_pKopf, m_pNurNeue, m_pLangnamen, m_pKopplung, m_pBreiteLabel, m_pBreite})
        layout->addWidget(w);
    m_pKopf->setVisible(!details.strKopfJeElement.empty());
    m_pNurNeue->setVisible(!details.strNurNeue.empty());
    m_pLangnamen->setVisible(!details.strLangnamen.empty());
    m_pBreiteLabel->setVisible(details.bBreiteSichtbar);
    m_pBreite->setVisible(details.bBreiteSichtbar);
    // The teacher template's box passes its value through unshown.
    m_pKopplung->setVisible(false);
    (void)art;
    m_pSeite->setChecked(details.bSeiteJeElement);
    m_pKopf->setChecked(details.bKopfJeElement);
    m_pNurNeue->setChecked(details.bNurNeue);
    m_pLangnamen->setChecked(details.bLangnamen);
    m_pKopplung->setChecked(details.bSummeKopplung);
    connect(m_pNurNeue, &QCheckBox::toggled, m_pKopplung, &QCheckBox::setEnabled);
    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QtLinguaText(9002, 1), this);
    auto* abbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    ok->setDefault(true);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &CMaskDruckDetailsDlg::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void CMaskDruckDetailsDlg::accept()
{
    m_Details.bSeiteJeElement = m_pSeite->isChecked();
    m_Details.bKopfJeElement = m_pKopf->isChecked();
    m_Details.bNurNeue = m_pNurNeue->isChecked();
    m_Details.bLangnamen = m_pLangnamen->isChecked();
    m_Details.bSummeKopplung = m_pKopplung->isChecked();
    m_Details.nBreite = m_pBreite->text().toInt();
    QDialog::accept();
}

void MaskDruckDialogAnmelden()
{
    SetMaskDruckDialog([](CMaskDruckAnfrage& anfrage) {
        CMaskDruckDlg dlg(anfrage.bHintergrund, QApplication::activeWindow());
        dlg.m_pMaske = anfrage.pMaske;
        dlg.m_pVorgabe = anfrage.pVorgabe;
        dlg.m_pGridWerte = anfrage.pGridWerte;
        if (dlg.exec() != QDialog::Accepted) return false;
        anfrage.nListArt = dlg.ListArt();
        anfrage.nVon = dlg.Von();
        anfrage.nBis = dlg.Bis();
        return true;
    });
}
