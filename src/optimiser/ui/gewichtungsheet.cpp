#include "optimiser/ui/gewichtungsheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/land.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/untdatenbank.h"
#include "optimiser/optimierung.h"
#include "optimiser/ui/gewdiagramm.h"
#include "optimiser/ui/gewichtseite.h"

namespace {

// The database action that brackets the conversion of the weights.
constexpr int kGewichtungAktion = 12;

CGewichtSeite* GewSeiteAnlegen(std::string_view klasse, QWidget* eltern)
{
    if (klasse == "CGewLehrer") return new CGewLehrer(eltern);
    if (klasse == "CGewLehrer2") return new CGewLehrer2(eltern);
    if (klasse == "CGewKlasse") return new CGewKlasse(eltern);
    if (klasse == "CGewFach") return new CGewFach(eltern);
    if (klasse == "CGewHauptfach") return new CGewHauptfach(eltern);
    if (klasse == "CGewRaum") return new CGewRaum(eltern);
    if (klasse == "CGewUnterricht") return new CGewUnterricht(eltern);
    if (klasse == "CGewZeit") return new CGewZeit(eltern);
    return nullptr;
}

}  // namespace

CGewichtungPropSheet::CGewichtungPropSheet(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_pSeiten = new QTabWidget(this);
    // Every tab stays in sight: the window grows to show them all.
    m_pSeiten->setUsesScrollButtons(false);
    layout->addWidget(m_pSeiten);

    const bool light = CProgModus::IsLightModus();
    for (const SGewichtSeite& art : GewichtungSeiten()) {
        if (!GewichtSeiteDa(art, light, GetLandKz())) continue;
        if (CGewichtSeite* seite = GewSeiteAnlegen(art.klasse, m_pSeiten)) {
            m_aSeiten.push_back(seite);
            m_pSeiten->addTab(seite, seite->windowTitle());
        } else {
            auto* diagramm = new CGewDiagramm(m_pSeiten);
            m_pSeiten->addTab(diagramm, diagramm->windowTitle());
        }
    }

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    const auto knopf = [this, knoepfe](int nummer, const std::string& text) {
        auto* k = new QPushButton(QtText(text), this);
        k->setObjectName(QString::number(nummer));
        k->setVisible(true);
        k->setEnabled(true);
        knoepfe->addWidget(k);
        return k;
    };
    m_pOk = knopf(kOk, LinguaText(9002, 1));
    m_pAbbrechen = knopf(kAbbrechen, LinguaText(9001, 1));
    m_pUebernehmen = knopf(kUebernehmen, LinguaText(9004, 1));
    m_pHilfe = knopf(kHilfe, LinguaText(8083, 1));
    m_pOk->setDefault(true);
    layout->addLayout(knoepfe);
    connect(m_pOk, &QPushButton::clicked, this, &CGewichtungPropSheet::OnOk);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CGewichtungPropSheet::OnCancel);
    connect(m_pUebernehmen, &QPushButton::clicked, this, [this] { Apply(); });
    connect(m_pHilfe, &QPushButton::clicked, this, &CGewichtungPropSheet::OnHelp);
}

CGewichtSeite* CGewichtungPropSheet::Seite(std::string_view klasse) const
{
    for (CGewichtSeite* seite : m_aSeiten) {
        if (seite->Art().klasse == klasse) return seite;
    }
    return nullptr;
}

QPushButton* CGewichtungPropSheet::Knopf(int nummer) const
{
    switch (nummer) {
    case kOk: return m_pOk;
    case kAbbrechen: return m_pAbbrechen;
    case kUebernehmen: return m_pUebernehmen;
    case kHilfe: return m_pHilfe;
    default: return nullptr;
    }
}

bool CGewichtungPropSheet::Apply()
{
    for (CGewichtSeite* seite : m_aSeiten) {
        if (!seite->Pruefen()) {
            m_pSeiten->setCurrentWidget(seite);
            return false;
        }
    }
    for (CGewichtSeite* seite : m_aSeiten) seite->Uebertragen();
    MarkDokumentGeaendert();
    const CDbAktionsKlammer aktion(kGewichtungAktion);
    TheOptimierung().ApplyWeights();
    return true;
}

void CGewichtungPropSheet::OnOk()
{
    if (Apply()) emit schliessen();
}

void CGewichtungPropSheet::OnCancel() { emit schliessen(); }

int CGewichtungPropSheet::GetActiveHelpId() const
{
    if (const auto* seite = qobject_cast<const CGewichtSeite*>(m_pSeiten->currentWidget())) {
        return GewichtSeiteHilfe(seite->Art());
    }
    const SGewichtSeite& diagramm = GewichtungSeiten().back();
    return GewichtSeiteHilfe(diagramm);
}

void CGewichtungPropSheet::OnHelp()
{
    // Gap: no rule describes a help viewer; the topic is only recorded.
    TheDaten().m_nHilfeKontext = GetActiveHelpId();
}
