// The protocol every control form of a field editor follows.

#include "timetable/ui/einstformbasis.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/daten.h"

namespace {

constexpr std::array<int, 3> kEinstStilTexte{9023, 9027, 9025};  // "Fett", "Kursiv", "Unterstreichen"
constexpr std::array<int, 3> kEinstStilWas{1, 2, 4};

}  // namespace

CEinstFormBasis::CEinstFormBasis(int slot, const SIds& ids, QWidget* parent)
    : QWidget(parent), m_nSlot(slot), m_Ids(ids), m_pBlatt(GetAktEinstBlatt())
{
    auto* haupt = new QVBoxLayout(this);
    auto* knoepfe = new QHBoxLayout;
    const std::array<int, 4> knopfIds{ids.ok, ids.abbrechen, ids.uebernahme, ids.hilfe};
    for (const int id : knopfIds) {
        auto* knopf = Neu<QPushButton>(id);
        knoepfe->addWidget(knopf);
        connect(knopf, &QPushButton::clicked, this, [this, id] {
            if (id == m_Ids.hilfe) {
                // Gap: no rule describes a help viewer to open here.
                return;
            }
            if (m_pSicht == nullptr) return;
            if (id == m_Ids.ok) m_pSicht->OkAndClose();
            if (id == m_Ids.abbrechen) m_pSicht->CloseFormat();
            if (id == m_Ids.uebernahme) m_pSicht->Apply();
        });
    }
    haupt->addLayout(knoepfe);
    m_pBereich = new QGridLayout;
    haupt->addLayout(m_pBereich);
    auto* unten = new QHBoxLayout;
    for (std::size_t i = 0; i < m_apStil.size(); ++i) {
        m_apStil[i] = Neu<QCheckBox>(ids.stil[i]);
        unten->addWidget(m_apStil[i]);
        connect(m_apStil[i], &QCheckBox::clicked, this, [this, i] { OnStil(static_cast<int>(i)); });
    }
    unten->addWidget(Neu<QLabel>(kIdProzentLabel));
    m_pProzent = Neu<QLineEdit>(kIdProzent);
    if (ids.prozentZeichen > 0) m_pProzent->setMaxLength(ids.prozentZeichen);
    unten->addWidget(m_pProzent);
    connect(m_pProzent, &QLineEdit::textChanged, this, &CEinstFormBasis::OnProzent);
    if (ids.stellen) {
        unten->addWidget(Neu<QLabel>(kIdStellenLabel));
        m_pStellen = Neu<QLineEdit>(kIdStellen);
        unten->addWidget(m_pStellen);
        connect(m_pStellen, &QLineEdit::textChanged, this, &CEinstFormBasis::OnStellen);
    }
    unten->addWidget(Neu<QLabel>(kIdGroesse));
    unten->addWidget(Neu<QLabel>(kIdMassstab));
    haupt->addLayout(unten);
    if (m_pBlatt != nullptr) m_pBlatt->SetForm(m_nSlot, this);
}

CEinstFormBasis::~CEinstFormBasis()
{
    if (m_pBlatt != nullptr) m_pBlatt->SetForm(m_nSlot, nullptr);
}

CStp* CEinstFormBasis::Arbeitskopie() const { return m_pBlatt != nullptr ? &m_pBlatt->Arbeitskopie() : nullptr; }

void CEinstFormBasis::ProtokollInit(bool sichtVomBlatt)
{
    if (sichtVomBlatt && m_pBlatt != nullptr) m_pSicht = m_pBlatt->GetEditorSicht();
    Control<QPushButton>(m_Ids.ok)->setText(QtLinguaText(9002));
    Control<QPushButton>(m_Ids.abbrechen)->setText(QtLinguaText(9001));
    Control<QPushButton>(m_Ids.uebernahme)->setText(QtLinguaText(9000));
    Control<QPushButton>(m_Ids.hilfe)->setText(QtLinguaText(8083));
    for (std::size_t i = 0; i < m_apStil.size(); ++i) m_apStil[i]->setText(QtLinguaText(kEinstStilTexte[i]));
    Control<QLabel>(kIdProzentLabel)->setText(QtLinguaText(9011) + QStringLiteral(" (50-500%)"));
    // Every control activates the form and answers F1.
    for (QWidget* kind : findChildren<QWidget*>()) kind->installEventFilter(this);
}

void CEinstFormBasis::ProtokollRefresh(QWidget* schriftZiel)
{
    if (m_pSicht == nullptr) return;
    m_bFuellen = true;
    Control<QLabel>(kIdGroesse)->setText(QtText(m_pSicht->GetSizeText()));
    Control<QLabel>(kIdMassstab)->setText(QtText(m_pSicht->GetScaleText()));
    const SEinstSchriftText schrift = m_pSicht->GetFontText();
    if (auto* gruppe = qobject_cast<QGroupBox*>(schriftZiel)) gruppe->setTitle(QtText(schrift.text));
    if (auto* label = qobject_cast<QLabel*>(schriftZiel)) label->setText(QtText(schrift.text));
    m_apStil[0]->setChecked(schrift.fett);
    m_apStil[1]->setChecked(schrift.kursiv);
    m_apStil[2]->setChecked(schrift.unterstrichen);
    m_strProzent = QtText(m_pSicht->GetPercentText());
    m_pProzent->setText(m_strProzent);
    if (m_pStellen != nullptr) m_pStellen->setText(QtText(m_pSicht->GetPlacesText()));
    m_bFuellen = false;
}

void CEinstFormBasis::OnStil(int index)
{
    if (m_pSicht == nullptr) return;
    const auto i = static_cast<std::size_t>(index);
    m_pSicht->SetFieldStyle(m_apStil[i]->isChecked() ? 1 : 0, kEinstStilWas[i]);
}

void CEinstFormBasis::OnProzent(const QString& text)
{
    if (m_bFuellen || m_pSicht == nullptr) return;
    const QString vorher = m_strProzent;
    m_strProzent = text;
    m_pSicht->SetFieldPercent(vorher.toStdString(), text.toStdString());
}

void CEinstFormBasis::OnStellen(const QString& text)
{
    if (m_bFuellen || m_pSicht == nullptr) return;
    m_pSicht->SetFieldPlaces(text.toStdString());
}

void CEinstFormBasis::OnActivateView() { TheDaten().m_nHilfeKontext = GetHilfeThema(); }

bool CEinstFormBasis::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusIn) OnActivateView();
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_F1) {
        const int control = objekt->objectName().toInt();
        TheDaten().m_nHilfeKontext =
            m_pSicht != nullptr ? m_pSicht->GetHelpTopic(control, GetHilfeThema()) : GetHilfeThema();
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void CEinstFormBasis::AusrichtungAnlegen(int zeile, int spalte, bool senkrecht)
{
    for (const auto& [id, wort] : {std::pair{kIdLinks, 0}, std::pair{kIdRechts, 256}, std::pair{kIdZentriert, 128}}) {
        auto* radio = Neu<QRadioButton>(id);
        radio->setAutoExclusive(false);
        Bereich()->addWidget(radio, zeile, spalte);
        (senkrecht ? zeile : spalte)++;
        const auto ausrichtung = static_cast<std::uint16_t>(wort);
        connect(radio, &QRadioButton::clicked, this, [this, ausrichtung] {
            if (m_pSicht != nullptr) m_pSicht->SetFieldAlign(ausrichtung);
        });
    }
}

void CEinstFormBasis::AusrichtungBeschriften()
{
    Control<QRadioButton>(kIdLinks)->setText(QtLinguaText(9039, 1));
    Control<QRadioButton>(kIdRechts)->setText(QtLinguaText(9039, 2));
    Control<QRadioButton>(kIdZentriert)->setText(QtLinguaText(9039, 3));
}

void CEinstFormBasis::FeldZeigen(const std::optional<SEinstFeldInfo>& feld)
{
    const int ausrichtung = feld ? feld->ausrichtung : 0;
    Control<QRadioButton>(kIdRechts)->setChecked(ausrichtung == 256);
    Control<QRadioButton>(kIdZentriert)->setChecked(ausrichtung == 128);
    Control<QRadioButton>(kIdLinks)->setChecked(ausrichtung != 256 && ausrichtung != 128);
    QString art = QtLinguaText(19052, 1) + ": ";
    if (feld) {
        art += QtLinguaText(feld->nameText, 1);
        if ((feld->flags & SEinstFeldInfo::kElement) != 0) {
            art += " - " + QtLinguaText((feld->flags & SEinstFeldInfo::kLang) != 0 ? 1002 : 1001, 1);
        }
    }
    Control<QGroupBox>(kIdFeldart)->setTitle(art);
}

IEinstSicht* CEinstFormBasis::SichtZumLoeschen() const
{
    if (m_pSicht == nullptr) return nullptr;
    if (m_pSicht->GetDefinitionCount() < 2) {
        ShowMeldung(10001);
        return nullptr;
    }
    return m_pSicht;
}
