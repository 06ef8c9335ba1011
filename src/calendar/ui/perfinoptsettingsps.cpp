#include "calendar/ui/perfinoptsettingsps.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/fixfeld.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfinhaken.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/kurs.h"

namespace {

constexpr int kGewichtMax = 5;
constexpr int kDialog = 1129;
constexpr int kHilfeBasis = 0x20000;
constexpr int kReglerBreite = 180;

template <class T>
T* Benannt(T* widget, int nummer)
{
    widget->setObjectName(QString::number(nummer));
    return widget;
}

QSlider* GewichtRegler(QWidget* eltern, int nummer, int wert)
{
    auto* regler = Benannt(new QSlider(Qt::Horizontal, eltern), nummer);
    regler->setRange(0, kGewichtMax);
    regler->setPageStep(1);
    regler->setTickPosition(QSlider::TicksBelow);
    regler->setValue(wert);
    regler->setMinimumWidth(kReglerBreite);
    return regler;
}

QLineEdit* ZahlFeld(QWidget* eltern, int nummer, int wert)
{
    auto* feld = Benannt(new QLineEdit(QString::number(wert), eltern), nummer);
    feld->setValidator(new QIntValidator(0, 9999, feld));
    return feld;
}

}  // namespace

CPerFinOptSettingsPP::CPerFinOptSettingsPP(CFensterPerFin& fenster, char art, QWidget* parent)
    : QWidget(parent), m_Fenster(fenster)
{
    if (const CPerFinOptSettings* settings = fenster.GetOptSettings(art, false)) m_Kopie.CopyFrom(*settings);
    m_Kopie.m_cArt = art;

    auto* gewichtung = Benannt(new QGroupBox(QtLinguaText(8104, 1), this), kGewichtung);
    auto* g = new QGridLayout(gewichtung);
    auto* skala = new QHBoxLayout;
    skala->addWidget(Benannt(new QLabel(QtLinguaText(73044, 4), gewichtung), 10883));
    skala->addStretch();
    skala->addWidget(Benannt(new QLabel(QtLinguaText(73044, 3), gewichtung), 10882));
    g->addLayout(skala, 0, 1, 1, 2);
    g->addWidget(Benannt(new QLabel(QtLinguaText(73044, 1), gewichtung), 10885), 1, 0);
    m_pGleichmaessig = GewichtRegler(gewichtung, kGleichmaessig, m_Kopie.m_nGleichmaessig);
    g->addWidget(m_pGleichmaessig, 1, 1, 1, 2);
    g->addWidget(Benannt(new QLabel(QtLinguaText(73044, 2), gewichtung), 10887), 2, 0);
    m_pSoll = GewichtRegler(gewichtung, kSoll, m_Kopie.m_nSoll);
    g->addWidget(m_pSoll, 2, 1, 1, 2);

    auto* minMax = Benannt(new QGroupBox(QtLinguaText(73046, 2), this), kMinMax);
    auto* m = new QGridLayout(minMax);
    m->addWidget(Benannt(new QLabel(QtLinguaText(73046, 3), minMax), 10890), 0, 0);
    m_pMin = ZahlFeld(minMax, kMin, m_Kopie.m_nMin);
    m->addWidget(m_pMin, 0, 1);
    m->addWidget(Benannt(new QLabel(QtLinguaText(73046, 4), minMax), 10892), 1, 0);
    m_pMax = ZahlFeld(minMax, kMax, m_Kopie.m_nMax);
    m->addWidget(m_pMax, 1, 1);
    m_pIndividuell = Benannt(new QCheckBox(QtLinguaText(73046, 5), minMax), kIndividuell);
    m_pIndividuell->setChecked(m_Kopie.m_nIndividuell != 0);
    m_pIndividuell->setVisible(art == 'L');
    m->addWidget(m_pIndividuell, 2, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gewichtung);
    layout->addWidget(minMax);
    // The value correction is offered only where a text exists already.
    if (!m_Kopie.m_strWertKorrektur.empty()) {
        layout->addWidget(Benannt(new QLabel(QtLinguaText(73048, 1), this), 10894));
        m_pWertKorrektur = Benannt(new QLineEdit(QtText(m_Kopie.m_strWertKorrektur), this), kWertKorrektur);
        layout->addWidget(m_pWertKorrektur);
        layout->addWidget(Benannt(new QLabel(QtLinguaText(73048, 2), this), 10896));
        connect(m_pWertKorrektur, &QLineEdit::textEdited, this, &CPerFinOptSettingsPP::DatenAustausch);
    }
    layout->addStretch();

    for (QSlider* regler : {m_pGleichmaessig, m_pSoll}) {
        connect(regler, &QSlider::sliderReleased, this, &CPerFinOptSettingsPP::DatenAustausch);
        connect(regler, &QSlider::valueChanged, this, [this, regler] {
            if (!regler->isSliderDown()) DatenAustausch();
        });
    }
    connect(m_pMin, &QLineEdit::textEdited, this, &CPerFinOptSettingsPP::DatenAustausch);
    connect(m_pMax, &QLineEdit::textEdited, this, &CPerFinOptSettingsPP::DatenAustausch);
    connect(m_pIndividuell, &QCheckBox::toggled, this, &CPerFinOptSettingsPP::DatenAustausch);
}

void CPerFinOptSettingsPP::DatenAustausch()
{
    m_Kopie.m_nGleichmaessig = m_pGleichmaessig->value();
    m_Kopie.m_nSoll = m_pSoll->value();
    m_Kopie.m_nMin = TextToInt(m_pMin->text().toStdString());
    m_Kopie.m_nMax = TextToInt(m_pMax->text().toStdString());
    m_Kopie.m_nIndividuell = m_pIndividuell->isChecked() ? 1 : 0;
    if (m_pWertKorrektur != nullptr) m_Kopie.m_strWertKorrektur = m_pWertKorrektur->text().toStdString();
    emit geaendert();
}

bool CPerFinOptSettingsPP::IstGeaendert() const
{
    const CPerFinOptSettings* settings = m_Fenster.GetOptSettings(Art(), false);
    return settings == nullptr || !settings->IsEqual(m_Kopie);
}

void CPerFinOptSettingsPP::Speichern()
{
    CPerFinOptSettings* settings = m_Fenster.GetOptSettings(Art(), true);
    if (settings->IsEqual(m_Kopie)) return;
    settings->CopyFrom(m_Kopie);
    MarkDokumentGeaendert();
}

CPerFinOptSettingsPS::CPerFinOptSettingsPS(CFensterPerFin& fenster, const QString& titel, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QString::number(kDialog));
    setWindowTitle(titel);
    m_pSeiten = new QTabWidget(this);
    struct Art {
        char art;
        int zeile;
    };
    std::vector<Art> arten{{'L', 6}, {'K', 8}, {'R', 4}};
    if (!kursplanung::FillStudenten().empty()) arten.push_back({'T', 9});
    for (const Art& art : arten) {
        auto* seite = new CPerFinOptSettingsPP(fenster, art.art, m_pSeiten);
        m_pSeiten->addTab(seite, QtLinguaText(40170, art.zeile));
        m_apSeiten.push_back(seite);
        connect(seite, &CPerFinOptSettingsPP::geaendert, this, &CPerFinOptSettingsPS::ApplyZustand);
    }

    m_pOk = new QPushButton(QtLinguaText(9002, 1), this);
    m_pOk->setObjectName(QStringLiteral("1"));
    m_pOk->setDefault(true);
    auto* abbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    abbrechen->setObjectName(QStringLiteral("2"));
    m_pUebernehmen = new QPushButton(QtLinguaText(9004, 1), this);
    m_pUebernehmen->setObjectName(QString::number(kUebernehmen));
    auto* hilfe = new QPushButton(QtLinguaText(8083, 1), this);
    hilfe->setObjectName(QString::number(kHilfe));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton* knopf : {m_pOk, abbrechen, m_pUebernehmen, hilfe}) knoepfe->addWidget(knopf);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pSeiten);
    layout->addLayout(knoepfe);

    connect(m_pOk, &QPushButton::clicked, this, [this] {
        for (CPerFinOptSettingsPP* seite : m_apSeiten) seite->Speichern();
        accept();
    });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Gap: no rule describes the help file, so Help only records its topic.
    connect(hilfe, &QPushButton::clicked, this, [] { TheDaten().m_nHilfeKontext = kHilfeBasis + kDialog; });
    connect(m_pUebernehmen, &QPushButton::clicked, this, [this] {
        if (CPerFinOptSettingsPP* seite = Seite(m_pSeiten->currentIndex())) seite->Speichern();
        ApplyZustand();
    });
    connect(m_pSeiten, &QTabWidget::currentChanged, this, &CPerFinOptSettingsPS::ApplyZustand);
    ApplyZustand();
}

CPerFinOptSettingsPP* CPerFinOptSettingsPS::Seite(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_apSeiten.size() ? m_apSeiten[static_cast<std::size_t>(index)] : nullptr;
}

void CPerFinOptSettingsPS::ApplyZustand()
{
    const CPerFinOptSettingsPP* seite = Seite(m_pSeiten->currentIndex());
    m_pUebernehmen->setEnabled(seite != nullptr && seite->IstGeaendert());
}

void PerFinEinstellungenAnmelden()
{
    SetPerFinEinstellungenDlg([](CFensterPerFin& fenster) {
        CPerFinOptSettingsPS sheet(fenster, QtLinguaText(11577, 1), QApplication::activeWindow());
        return sheet.exec() == QDialog::Accepted;
    });
}
