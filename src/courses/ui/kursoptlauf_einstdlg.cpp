#include "courses/ui/kursoptlauf_einstdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/elementcombos.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/kursplanung.h"

namespace {

template <class T>
T* KursOptDlgId(T* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

QLabel* KursOptDlgLabel(int nr, int zeile, QWidget* parent, int id = 0)
{
    auto* label = new QLabel(QtText(LinguaText(nr, zeile)), parent);
    if (id != 0) label->setObjectName(QString::number(id));
    return label;
}

constexpr int kSliderTextIds[5] = {16343, 16352, 16351, 16350, 16349};
// The slider labels' text lines (49051): even distribution, minimum,
// maximum, wishes, tags.
constexpr int kSliderTextZeilen[5] = {1, 2, 3, 4, 5};

}  // namespace

CKursOptEinstDlg::CKursOptEinstDlg(CKursPlanung& planung, QWidget* parent)
    : QDialog(parent),
      m_Planung(planung),
      m_Vorher(CKursOptDialogWerte::Aus(planung)),
      m_Werte(m_Vorher),
      m_pArt(KursOptDlgId(new QComboBox(this), kArtId)),
      m_pSchritte(KursOptDlgId(new QSpinBox(this), kSchritteId)),
      m_pJahrgang(KursOptDlgId(new CElementFilterCombo(this), kJahrgangId)),
      m_pKollision(KursOptDlgId(new QCheckBox(QtText(LinguaText(49050, 3)), this), kKollisionId)),
      m_pMaxGesamtLabel(KursOptDlgLabel(49050, 4, this, kMaxGesamtLabelId)),
      m_pMaxGesamt(KursOptDlgId(new QSpinBox(this), kMaxGesamtId)),
      m_pFeste(KursOptDlgId(new QCheckBox(QtText(LinguaText(49050, 5)), this), kFesteId)),
      m_pMaxBand(KursOptDlgId(new QSpinBox(this), kMaxBandId)),
      m_pJeJahrgang(KursOptDlgId(new QCheckBox(QStringLiteral("&Bänder je Jahrgangsstufe"), this), kJeJahrgangId)),
      m_pPerioden(KursOptDlgId(new QCheckBox(QtText(LinguaText(49050, 7)), this), kPeriodenId))
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QtText(LinguaText(11548, 1)));
    const CKursOptDialogWerte& w = m_Vorher;

    for (int i = 1; i <= 4; ++i) m_pArt->addItem(QtText(LinguaText(40600, i)));
    m_pArt->setCurrentIndex(w.m_nArt);
    m_pSchritte->setRange(CKursOptDialogWerte::kMinSchritte, CKursOptDialogWerte::kMaxSchritte);
    m_pSchritte->setValue(w.m_nSchritte);
    m_pJahrgang->Fill('=', CElementFilterCombo::kNurKursKlassen, kJahrgangId);
    m_pJahrgang->SelectNumber(w.m_nJahrgang);
    m_pKollision->setChecked(w.m_bKollision);
    for (QSpinBox* feld : {m_pMaxGesamt, m_pMaxBand}) feld->setRange(0, CKursOptDialogWerte::kOhneGrenze);
    m_pMaxGesamt->setValue(w.m_nMaxGesamt);
    m_pMaxBand->setValue(w.m_nMaxBand);
    m_pFeste->setChecked(w.m_bFesteErgaenzen);
    m_pJeJahrgang->setChecked(w.m_bBaenderJeJahrgang);
    m_pPerioden->setChecked(w.m_bPeriodenRein);
    // The total of band hours counts only while students may collide.
    auto gesamtSchalten = [this](bool an) {
        m_pMaxGesamt->setEnabled(an);
        m_pMaxGesamtLabel->setEnabled(an);
    };
    gesamtSchalten(w.m_bKollision);
    connect(m_pKollision, &QCheckBox::toggled, this, gesamtSchalten);

    auto* oben = new QGridLayout;
    int zeile = 0;
    auto feldZeile = [&](QLabel* label, QWidget* feld) {
        label->setBuddy(feld);
        oben->addWidget(label, zeile, 0);
        oben->addWidget(feld, zeile++, 1);
    };
    feldZeile(KursOptDlgLabel(49050, 1, this, 16363), m_pArt);
    feldZeile(KursOptDlgLabel(49050, 2, this, 16364), m_pSchritte);
    feldZeile(KursOptDlgLabel(11207, 3, this, 16361), m_pJahrgang);
    oben->addWidget(m_pKollision, zeile++, 0, 1, 2);
    feldZeile(m_pMaxGesamtLabel, m_pMaxGesamt);
    oben->addWidget(m_pFeste, zeile++, 0, 1, 2);
    feldZeile(KursOptDlgLabel(49050, 6, this, 16356), m_pMaxBand);
    oben->addWidget(m_pJeJahrgang, zeile++, 0, 1, 2);
    oben->addWidget(m_pPerioden, zeile++, 0, 1, 2);

    auto* gewichte = new QGridLayout;
    auto* skala = new QHBoxLayout;
    skala->addWidget(KursOptDlgLabel(2900, 2, this, 16230));
    skala->addStretch();
    skala->addWidget(KursOptDlgLabel(2900, 3, this, 16231));
    gewichte->addLayout(skala, 0, 1);
    const int werte[5] = {w.m_nGleich, w.m_nMin, w.m_nMax, w.m_nWunsch, w.m_nMarke};
    for (int i = 0; i < 5; ++i) {
        auto* slider = KursOptDlgId(new QSlider(Qt::Horizontal, this), kSliderIds[i]);
        slider->setRange(0, CKursOptDialogWerte::kSliderMax);
        slider->setTickInterval(10);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setValue(werte[i]);
        auto* wert = KursOptDlgId(new QLabel(QString::number(werte[i]), this), kWertIds[i]);
        wert->setMinimumWidth(wert->fontMetrics().horizontalAdvance(QStringLiteral("999")));
        connect(slider, &QSlider::valueChanged, wert, [wert](int pos) { wert->setText(QString::number(pos)); });
        auto* text = KursOptDlgLabel(49051, kSliderTextZeilen[i], this, kSliderTextIds[i]);
        text->setBuddy(slider);
        gewichte->addWidget(text, i + 1, 0);
        gewichte->addWidget(slider, i + 1, 1);
        gewichte->addWidget(wert, i + 1, 2);
        m_apSlider[i] = slider;
        m_apWert[i] = wert;
    }
    gewichte->setColumnMinimumWidth(1, 220);

    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(gewichte);
    layout->addWidget(knoepfe);
}

void CKursOptEinstDlg::Lesen()
{
    m_Werte.m_nArt = m_pArt->currentIndex();
    m_Werte.m_nSchritte = m_pSchritte->value();
    m_Werte.m_nJahrgang = m_pJahrgang->GetSelectedNumber();
    m_Werte.m_bKollision = m_pKollision->isChecked();
    m_Werte.m_nMaxGesamt = m_pMaxGesamt->value();
    m_Werte.m_bFesteErgaenzen = m_pFeste->isChecked();
    m_Werte.m_nMaxBand = m_pMaxBand->value();
    m_Werte.m_bBaenderJeJahrgang = m_pJeJahrgang->isChecked();
    m_Werte.m_bPeriodenRein = m_pPerioden->isChecked();
    int* ziele[5] = {&m_Werte.m_nGleich, &m_Werte.m_nMin, &m_Werte.m_nMax, &m_Werte.m_nWunsch, &m_Werte.m_nMarke};
    for (int i = 0; i < 5; ++i) *ziele[i] = m_apSlider[i]->value();
}

void CKursOptEinstDlg::accept()
{
    // The spin box keeps the steps within 1..9.
    Lesen();
    m_bGeaendert = m_Werte.Speichern(m_Planung, m_Vorher);
    if (m_bGeaendert) MarkDokumentGeaendert();
    QDialog::accept();
}

void CKursOptEinstDlg::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_F1) {
        const QWidget* fokus = focusWidget();
        const int id = fokus != nullptr ? fokus->objectName().toInt() : 0;
        TheDaten().m_nHilfeKontext = 0x20000 + (id != 0 ? id : kDialogId);
        return;
    }
    QDialog::keyPressEvent(ereignis);
}
