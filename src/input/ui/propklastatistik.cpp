#include "input/ui/propklastatistik.h"

#include <QComboBox>
#include <algorithm>
#include <QGridLayout>
#include <QLabel>

#include "base/ui/qttext.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/klammerfeld.h"
#include "model/landregeln.h"

namespace {

constexpr int kKatalogSchulart = 1;
constexpr int kKatalogJahrgang = 2;

// The descriptions with the attribute letter, by long name, sorted.
void BeschreibungenFuellen(QComboBox& combo, char merkmal)
{
    combo.clear();
    const CElListe* liste = TheDaten().GetListe('=');
    if (liste == nullptr) return;
    for (const auto& el : liste->Elemente()) {
        if (el->IsGeloescht()) continue;
        const auto& merkmale = el->m_aMerkmale;
        if (std::find(merkmale.begin(), merkmale.end(), static_cast<std::uint8_t>(merkmal)) == merkmale.end()) continue;
        const std::string& text = el->m_strLangname.empty() ? el->m_strName : el->m_strLangname;
        combo.addItem(QtText(text), QtText(el->m_strName));
    }
    combo.model()->sort(0);
}

}  // namespace

// ---- CPropBrandenburg -----------------------------------------------------

CPropBrandenburg::CPropBrandenburg(CMaske* maske, QWidget* parent)
    : CStatistikSeite(maske, 'K', QStringLiteral("Brandenburg"), parent)
{
    auto* raster = new QGridLayout(this);
    m_pBildungsgang = NeueCombo(18379, 400);
    m_pZeitform = NeueCombo(18381, 200);
    raster->addWidget(new QLabel(QStringLiteral("Bildungsgang"), this), 0, 0);
    raster->addWidget(m_pBildungsgang, 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Zeitform"), this), 1, 0);
    raster->addWidget(m_pZeitform, 1, 1);
    raster->setRowStretch(2, 1);
    BeschreibungenFuellen(*m_pBildungsgang, '2');
    BeschreibungenFuellen(*m_pZeitform, '5');
    connect(m_pBildungsgang, &QComboBox::activated, this, [this](int) { Gewaehlt(*m_pBildungsgang, 1); });
    connect(m_pZeitform, &QComboBox::activated, this, [this](int) { Gewaehlt(*m_pZeitform, 2); });
    Lesen();
}

void CPropBrandenburg::Lesen()
{
    const CElement* kla = Element();
    m_pGelesen = kla;
    const std::string text = kla != nullptr ? kla->m_strFremddaten : std::string();
    for (const auto& [combo, feld] : {std::pair{m_pBildungsgang, 1}, std::pair{m_pZeitform, 2}}) {
        const QSignalBlocker sperre(combo);
        combo->setCurrentIndex(combo->findData(QtText(GetKlammerFeld(text, feld))));
    }
}

void CPropBrandenburg::Laden()
{
    if (m_pGelesen != nullptr || Element() != nullptr) Lesen();
}

void CPropBrandenburg::Gewaehlt(QComboBox& combo, int feld)
{
    // A list of one entry never changes the stored value.
    if (Element() == nullptr || combo.currentIndex() < 0 || combo.count() < 2) return;
    const std::string wert = combo.currentData().toString().toStdString();
    TextSpeichern(ZweiFelderErsetzen(Element()->m_strFremddaten, feld, wert, Kopf()));
    NeuLaden();
}

// ---- CPropKlaStatistik ----------------------------------------------------

CPropKlaStatistik::CPropKlaStatistik(CMaske* maske, QWidget* parent)
    : CStatistikSeite(maske, 'K', QStringLiteral("Statistik"), parent)
{
    auto* raster = new QGridLayout(this);
    m_pSchulart = NeueCombo(16835, 250);
    m_pJahrgang = NeueCombo(16837, 200);
    raster->addWidget(new QLabel(QStringLiteral("Schulart"), this), 0, 0);
    raster->addWidget(m_pSchulart, 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Jahrgangsstufe"), this), 1, 0);
    raster->addWidget(m_pJahrgang, 1, 1);
    raster->setRowStretch(2, 1);
    for (const auto& [combo, katalog] : {std::pair{m_pSchulart, kKatalogSchulart}, std::pair{m_pJahrgang, kKatalogJahrgang}}) {
        for (int i = 0; i < RegionalGetKatalogAnz(katalog); ++i) {
            if (const CKatalogZeile* zeile = RegionalGetKatalogEintrag(katalog, i)) combo->addItem(QtText(zeile->text), i);
        }
    }
    connect(m_pSchulart, &QComboBox::activated, this, [this](int) { Gewaehlt(*m_pSchulart, kKatalogSchulart, 1); });
    connect(m_pJahrgang, &QComboBox::activated, this, [this](int) { Gewaehlt(*m_pJahrgang, kKatalogJahrgang, 2); });
    Lesen();
}

void CPropKlaStatistik::Lesen()
{
    const CElement* kla = Element();
    m_pGelesen = kla;
    const std::string text = kla != nullptr ? kla->m_strFremddaten : std::string();
    for (const auto& [combo, feld] : {std::pair{m_pSchulart, 1}, std::pair{m_pJahrgang, 2}}) {
        const QSignalBlocker sperre(combo);
        combo->setCurrentIndex(RegionalFindKatalogEintrag(feld, GetKlammerFeld(text, feld)));
    }
}

void CPropKlaStatistik::Laden()
{
    if (m_pGelesen != nullptr || Element() != nullptr) Lesen();
}

void CPropKlaStatistik::Gewaehlt(QComboBox& combo, int katalog, int feld)
{
    if (Element() == nullptr || combo.count() < 2 || combo.currentIndex() < 0) return;
    const CKatalogZeile* zeile = RegionalGetKatalogEintrag(katalog, combo.currentData().toInt());
    if (zeile == nullptr) return;
    TextSpeichern(ZweiFelderErsetzen(Element()->m_strFremddaten, feld, std::to_string(zeile->nr), Kopf()));
    NeuLaden();
}
