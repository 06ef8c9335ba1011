#include "settings/ui/schuldaten_seiten.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/datumqt.h"
#include "base/ui/qttext.h"
#include "document/hdocumgebung.h"
#include "grid/ui/datumfeld.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/untdatenbank.h"
#include "settings/schuldaten_werte.h"

namespace {

constexpr int kSdHilfeAllgemein = 135095;
constexpr int kSdHilfeUeberblick = 135096;
constexpr int kSdHilfeWerte = 135097;
constexpr int kSdRechtSchuldaten = 1;
constexpr int kSdTabBreite = 350;

QLabel* SdLabel(int nr, int zeile, QWidget* parent) { return new QLabel(QtText(LinguaText(nr, zeile)), parent); }

QDateEdit* SdDatumFeld(QWidget* parent, const char* name)
{
    return new CDatumFeld(QDate(), QString::fromLatin1(name), parent);
}

// A name as the sort compares it: the accents dropped ("Österreich" among
// the O's), case ignored.
QString SdSortSchluessel(const std::string& text)
{
    const QString zerlegt = QtText(text).normalized(QString::NormalizationForm_KD);
    QString schluessel;
    for (const QChar c : zerlegt) {
        if (c.category() != QChar::Mark_NonSpacing) schluessel.append(c.toCaseFolded());
    }
    return schluessel;
}

// The items of a choice sorted by their names, each keeping its table index.
void SdSortiertFuellen(QComboBox& combo, std::vector<LandChoiceItem> items)
{
    std::stable_sort(items.begin(), items.end(), [](const LandChoiceItem& a, const LandChoiceItem& b) {
        return SdSortSchluessel(a.text) < SdSortSchluessel(b.text);
    });
    for (const LandChoiceItem& item : items) combo.addItem(QtText(item.text), item.index);
}

QPushButton* SdKnopf(QWidget* parent, int text, const char* id)
{
    auto* knopf = new QPushButton(QtText(LinguaText(text, 1)), parent);
    knopf->setObjectName(QString::fromLatin1(id));
    return knopf;
}

}  // namespace

// ---- General page ------------------------------------------------------------------

CPPSchuldaten::CPPSchuldaten(QWidget* parent) : CPropertyPageHorix(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* nameGruppe = new QGroupBox(QtText(LinguaText(1020, 3)), this);
    auto* nameLayout = new QVBoxLayout(nameGruppe);
    m_pName1 = new QLabel(nameGruppe);
    m_pName2 = new QLabel(nameGruppe);
    nameLayout->addWidget(m_pName1);
    nameLayout->addWidget(m_pName2);
    layout->addWidget(nameGruppe);

    auto* jahrGruppe = new QGroupBox(QtText(LinguaText(6058, 1)), this);
    auto* jahr = new QGridLayout(jahrGruppe);
    m_pVon = SdDatumFeld(jahrGruppe, "Von");
    m_pBis = SdDatumFeld(jahrGruppe, "Bis");
    jahr->addWidget(SdLabel(6054, 1, jahrGruppe), 0, 0);
    jahr->addWidget(m_pVon, 0, 1);
    jahr->addWidget(SdLabel(6054, 2, jahrGruppe), 0, 2);
    jahr->addWidget(m_pBis, 0, 3);
    auto* periodeLabel = SdLabel(16133, 1, jahrGruppe);
    m_pWochenTypen = new QSpinBox(jahrGruppe);
    m_pWochenTypen->setObjectName(QStringLiteral("Wochenperiodizitaet"));
    m_pWochenTypen->setRange(0, CSchuldatenAllg::kMaxWochenTypen);
    jahr->addWidget(periodeLabel, 1, 0);
    jahr->addWidget(m_pWochenTypen, 1, 1);
    jahr->setColumnStretch(4, 1);
    layout->addWidget(jahrGruppe);

    auto* felder = new QGridLayout;
    m_pLand = new QComboBox(this);
    m_pLand->setObjectName(QStringLiteral("Land"));
    m_pRegion = new QComboBox(this);
    m_pRegion->setObjectName(QStringLiteral("Region"));
    m_pSchulart = new QLineEdit(this);
    m_pSchulart->setObjectName(QStringLiteral("Schulart"));
    m_pSchulart->setMaxLength(CSchuldatenAllg::kMaxText);
    m_pSchulNummer = new QLineEdit(this);
    m_pSchulNummer->setObjectName(QStringLiteral("Schulnummer"));
    m_pSchulNummer->setMaxLength(CSchuldatenAllg::kMaxText);
    felder->addWidget(SdLabel(1017, 1, this), 0, 0);
    felder->addWidget(m_pLand, 0, 1);
    felder->addWidget(SdLabel(1018, 1, this), 1, 0);
    felder->addWidget(m_pRegion, 1, 1);
    felder->addWidget(SdLabel(1019, 1, this), 2, 0);
    felder->addWidget(m_pSchulart, 2, 1);
    felder->addWidget(SdLabel(1024, 1, this), 3, 0);
    felder->addWidget(m_pSchulNummer, 3, 1);
    felder->setColumnStretch(2, 1);
    layout->addLayout(felder);
    m_pTageszeiten = new QCheckBox(QtText(LinguaText(16133, 2)), this);
    m_pTageszeiten->setObjectName(QStringLiteral("Tageszeitraster"));
    layout->addWidget(m_pTageszeiten);
    layout->addStretch(1);

    if (CProgModus::IsLightModus()) {
        periodeLabel->hide();
        m_pWochenTypen->hide();
        m_pTageszeiten->hide();
    }
    connect(m_pLand, &QComboBox::currentIndexChanged, this, [this] { LandGewaehlt(); });
    connect(m_pRegion, &QComboBox::currentIndexChanged, this, [this] { RegionGewaehlt(); });
    Laden();
}

void CPPSchuldaten::Laden()
{
    m_Werte.Laden();
    m_bFuellen = true;
    m_pName1->setText(QtText(m_Werte.m_strName1));
    m_pName2->setText(QtText(m_Werte.m_strName2));
    m_pLand->clear();
    SdSortiertFuellen(*m_pLand, CSchuldatenAllg::Laender());
    FelderNachWerten();
    m_bFuellen = false;

    const bool recht = m_Werte.m_bRecht;
    for (QWidget* feld : std::initializer_list<QWidget*>{m_pVon, m_pBis, m_pWochenTypen, m_pLand, m_pRegion, m_pSchulart,
                                                          m_pSchulNummer, m_pTageszeiten}) {
        feld->setEnabled(recht);
    }
    if (HDocUmgebung().IsVertretungsModus()) {
        m_pVon->setEnabled(false);
        m_pBis->setEnabled(false);
    }
}

void CPPSchuldaten::FelderNachWerten()
{
    m_pVon->setDate(QDateVonDatum(m_Werte.m_Beginn));
    m_pBis->setDate(QDateVonDatum(m_Werte.m_Ende));
    m_pWochenTypen->setValue(m_Werte.m_nWochenTypen);
    m_pSchulart->setText(QtText(m_Werte.m_strSchulart));
    m_pSchulNummer->setText(QtText(m_Werte.m_strSchulNummer));
    m_pTageszeiten->setChecked(m_Werte.m_bTageszeiten);
    m_pLand->setCurrentIndex(m_pLand->findData(m_Werte.LandIndex()));
    RegionenFuellen();
}

void CPPSchuldaten::RegionenFuellen()
{
    const bool vorher = m_bFuellen;
    m_bFuellen = true;
    m_pRegion->clear();
    SdSortiertFuellen(*m_pRegion, m_Werte.Regionen());
    m_pRegion->setCurrentIndex(m_pRegion->findData(m_Werte.RegionIndex()));
    m_bFuellen = vorher;
}

void CPPSchuldaten::LandGewaehlt()
{
    if (m_bFuellen) return;
    const int index = m_pLand->currentIndex() < 0 ? -1 : m_pLand->currentData().toInt();
    m_Werte.LandWaehlen(index);
    RegionenFuellen();
}

void CPPSchuldaten::RegionGewaehlt()
{
    if (m_bFuellen) return;
    m_Werte.RegionWaehlen(m_pRegion->currentIndex() < 0 ? -1 : m_pRegion->currentData().toInt());
}

bool CPPSchuldaten::Anwenden()
{
    m_Werte.m_Beginn = DatumVonQDate(m_pVon->date());
    m_Werte.m_Ende = DatumVonQDate(m_pBis->date());
    m_Werte.m_nWochenTypen = m_pWochenTypen->value();
    m_Werte.m_strSchulart = m_pSchulart->text().toStdString();
    m_Werte.m_strSchulNummer = m_pSchulNummer->text().toStdString();
    m_Werte.m_bTageszeiten = m_pTageszeiten->isChecked();
    switch (m_Werte.Pruefen()) {
    case 0: break;
    case CSchuldatenAllg::kIdWochenTypen: m_pWochenTypen->setFocus(); return false;
    case CSchuldatenAllg::kIdSchulart: m_pSchulart->setFocus(); return false;
    default: m_pSchulNummer->setFocus(); return false;
    }
    Speichern();
    return true;
}

void CPPSchuldaten::Speichern()
{
    CSchuldatenAllg::SRueckfragen fragen;
    fragen.fnBeschaeftigt = m_fnBeschaeftigt;
    m_Werte.Anwenden(fragen);
    // A refused school year shows the model's dates again.
    Laden();
}

// ---- Overview and values -------------------------------------------------------------

namespace {

void SdTextSeite(QWidget& seite, std::array<QLabel*, 5>& texte, const char* namen)
{
    auto* layout = new QVBoxLayout(&seite);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        texte[i] = new QLabel(&seite);
        texte[i]->setObjectName(QString::fromLatin1(namen) + QString::number(i));
        layout->addWidget(texte[i]);
    }
    layout->addStretch(1);
}

void SdTexteSetzen(std::array<QLabel*, 5>& labels, const std::array<std::string, 5>& texte)
{
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setText(QtText(texte[i]));
}

}  // namespace

CPropSulAnz::CPropSulAnz(QWidget* parent) : QWidget(parent)
{
    SdTextSeite(*this, m_apTexte, "Anzahl");
    Auffrischen();
}

void CPropSulAnz::Auffrischen() { SdTexteSetzen(m_apTexte, SchulUeberblickTexte()); }

CSulWerte::CSulWerte(QWidget* parent) : QWidget(parent)
{
    SdTextSeite(*this, m_apTexte, "Wert");
    Auffrischen();
}

void CSulWerte::Auffrischen() { SdTexteSetzen(m_apTexte, SchulWerteTexte()); }

// ---- Sheet --------------------------------------------------------------------------

CSchuldatenPropSheet::CSchuldatenPropSheet(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_pSeiten = new QTabWidget(this);
    m_pSeiten->setMinimumWidth(kSdTabBreite);
    m_pAllg = new CPPSchuldaten(m_pSeiten);
    m_pAnz = new CPropSulAnz(m_pSeiten);
    m_pWerte = new CSulWerte(m_pSeiten);
    m_pSeiten->addTab(m_pAllg, QStringLiteral("Allgemeines"));
    m_pSeiten->addTab(m_pAnz, QStringLiteral("Überblick"));
    m_pSeiten->addTab(m_pWerte, QStringLiteral("Werte"));
    layout->addWidget(m_pSeiten, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    m_pOk = SdKnopf(this, 9002, "1");
    m_pAbbrechen = SdKnopf(this, 9001, "2");
    m_pUebernehmen = SdKnopf(this, 9004, "12321");
    auto* hilfe = SdKnopf(this, 8083, "9");
    for (QPushButton* knopf : {m_pOk, m_pAbbrechen, m_pUebernehmen, hilfe}) knoepfe->addWidget(knopf);
    layout->addLayout(knoepfe);
    connect(m_pOk, &QPushButton::clicked, this, &CSchuldatenPropSheet::OnOk);
    connect(m_pUebernehmen, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(m_pAbbrechen, &QPushButton::clicked, this, [this] {
        if (m_fnSchliessen) m_fnSchliessen();
    });
    // Gap: no rule describes the help file; the Help button only records its topic.
    connect(m_pSeiten, &QTabWidget::currentChanged, this, [this] { Auffrischen(); });
    m_pAllg->m_fnBeschaeftigt = [this](bool an) {
        if (m_fnBeschaeftigt) m_fnBeschaeftigt(an);
    };
}

bool CSchuldatenPropSheet::OnApply()
{
    if (CDbTabUser::CheckRecht(kSdRechtSchuldaten) == 0) return false;
    bool ok = false;
    {
        const CDbAktionsKlammer aktion(kSdRechtSchuldaten);
        if (!aktion.Erlaubt()) return false;
        if (m_fnBeschaeftigt) m_fnBeschaeftigt(true);
        // The overview and values pages take nothing over.
        ok = m_pAllg->Anwenden();
        if (!ok) m_pSeiten->setCurrentWidget(m_pAllg);
        MarkDokumentGeaendert();
        if (m_fnBeschaeftigt) m_fnBeschaeftigt(false);
    }
    Auffrischen();
    return ok;
}

void CSchuldatenPropSheet::OnOk()
{
    if (CDbTabUser::HatRecht(kSdRechtSchuldaten) != 0 && !OnApply()) return;
    if (m_fnSchliessen) m_fnSchliessen();
}

int CSchuldatenPropSheet::GetHilfeKontext() const
{
    QWidget* seite = m_pSeiten->currentWidget();
    if (seite == m_pAnz) return kSdHilfeUeberblick;
    if (seite == m_pWerte) return kSdHilfeWerte;
    return kSdHilfeAllgemein;
}

void CSchuldatenPropSheet::Auffrischen()
{
    QWidget* seite = m_pSeiten->currentWidget();
    if (seite == m_pAnz) m_pAnz->Auffrischen();
    if (seite == m_pWerte) m_pWerte->Auffrischen();
}

// ---- View ---------------------------------------------------------------------------

CSchuldatenForm::CSchuldatenForm(QWidget* parent) : QWidget(parent)
{
    new QVBoxLayout(this);
    setFocusPolicy(Qt::StrongFocus);
}

void CSchuldatenForm::OnInitialUpdate()
{
    if (m_pSheet != nullptr) return;
    m_pSheet = new CSchuldatenPropSheet(this);
    m_pSheet->m_fnSchliessen = [this] {
        if (m_fnSchliessen) m_fnSchliessen();
    };
    m_pSheet->m_fnBeschaeftigt = [this](bool an) {
        if (m_fnBeschaeftigt) m_fnBeschaeftigt(an);
    };
    layout()->addWidget(m_pSheet);
}

void CSchuldatenForm::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_pSheet != nullptr) m_pSheet->Auffrischen();
}
