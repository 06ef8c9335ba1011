#include "optimiser/ui/gewichtseite.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/ui/zahlaustausch.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/opteinstellungen.h"

namespace {

// Control numbers of the page's further controls.
constexpr int kGewUnwichtig = 16230;
constexpr int kGewExtrem = 16231;
constexpr int kGewLetzteGruppe = 16229;
constexpr int kGewLetzteEdit = 16227;
constexpr int kGewLetzteLabel = 16228;
constexpr int kGewLetzteGewichtLabel = 16080;
constexpr int kGewGrenzGruppe = 16062;
constexpr int kGewGrenzEdit = 16057;
constexpr int kGewGrenzLabel = 16063;
constexpr int kGewZeitDialog = 4053;
constexpr int kGewReglerBreite = 140;

QString GewKontrollName(int nummer) { return QString::number(nummer); }

// The goals that stand in the page's group below the sliders: the weight
// of the last-morning rule, the two limit-period rules.
bool GewZielInGruppe(const SGewichtSeite& art, const SGewichtZiel& ziel)
{
    switch (art.zusatz) {
    case EGewichtZusatz::LetzteVormittag: return ziel.position == 31;
    case EGewichtZusatz::Grenzstunde: return ziel.position == 28 || ziel.position == 29;
    case EGewichtZusatz::Keiner: break;
    }
    return false;
}

const SGewichtSeite& GewSeiteOderLeer(std::string_view klasse)
{
    static const SGewichtSeite leer{"", 0, "", 0, {}, EGewichtZusatz::Keiner};
    const SGewichtSeite* art = GewichtSeiteArt(klasse);
    return art != nullptr ? *art : leer;
}

}  // namespace

const SGewichtSeite* GewichtSeiteArt(std::string_view klasse)
{
    for (const SGewichtSeite& art : GewichtungSeiten()) {
        if (art.klasse == klasse) return &art;
    }
    return nullptr;
}

CGewichtSeite::CGewichtSeite(std::string_view klasse, QWidget* parent)
    : QWidget(parent), m_Art(GewSeiteOderLeer(klasse))
{
    const SGewichtSeite& art = m_Art;
    setObjectName(QtText(art.klasse));
    setWindowTitle(QtText(art.titel));
    auto* layout = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    layout->addLayout(raster);

    auto* enden = new QHBoxLayout;
    auto* links = new QLabel(this);
    links->setObjectName(GewKontrollName(kGewUnwichtig));
    auto* rechts = new QLabel(this);
    rechts->setObjectName(GewKontrollName(kGewExtrem));
    enden->addWidget(links);
    enden->addStretch();
    enden->addWidget(rechts);
    raster->addLayout(enden, 0, 0);

    GruppeAnlegen();
    auto* gruppenRaster = m_pGruppe != nullptr ? static_cast<QGridLayout*>(m_pGruppe->layout()) : nullptr;
    int zeile = 1;
    for (const SGewichtZiel& ziel : art.ziele) {
        const bool inGruppe = gruppenRaster != nullptr && GewZielInGruppe(art, ziel);
        QWidget* eltern = inGruppe ? static_cast<QWidget*>(m_pGruppe) : this;
        auto* regler = new QSlider(Qt::Horizontal, eltern);
        regler->setObjectName(GewKontrollName(ziel.regler));
        regler->setRange(0, gewichtung::kStufen - 1);
        regler->setPageStep(1);
        regler->setTickPosition(QSlider::TicksBelow);
        regler->setMinimumWidth(kGewReglerBreite);
        auto* label = new QLabel(eltern);
        label->setWordWrap(true);
        if (inGruppe) {
            const int r = gruppenRaster->rowCount();
            gruppenRaster->addWidget(regler, r, 0);
            gruppenRaster->addWidget(label, r, 1);
            if (ziel.position == 31) label->setObjectName(GewKontrollName(kGewLetzteGewichtLabel));
        } else {
            raster->addWidget(regler, zeile, 0);
            raster->addWidget(label, zeile, 1);
            ++zeile;
        }
        m_aZeilen.push_back({&ziel, regler, label});
    }
    raster->setColumnStretch(1, 1);
    if (m_pGruppe != nullptr) layout->addWidget(m_pGruppe);
    layout->addStretch();
}

void CGewichtSeite::GruppeAnlegen()
{
    if (m_Art.zusatz == EGewichtZusatz::Keiner) return;
    const bool letzte = m_Art.zusatz == EGewichtZusatz::LetzteVormittag;
    m_pGruppe = new QGroupBox(this);
    m_pGruppe->setObjectName(GewKontrollName(letzte ? kGewLetzteGruppe : kGewGrenzGruppe));
    auto* raster = new QGridLayout(m_pGruppe);
    m_pEditLabel = new QLabel(m_pGruppe);
    m_pEditLabel->setObjectName(GewKontrollName(letzte ? kGewLetzteLabel : kGewGrenzLabel));
    m_pEdit = new QLineEdit(m_pGruppe);
    m_pEdit->setObjectName(GewKontrollName(letzte ? kGewLetzteEdit : kGewGrenzEdit));
    m_pEdit->setMaximumWidth(60);
    raster->addWidget(m_pEdit, 0, 0, Qt::AlignLeft);
    raster->addWidget(m_pEditLabel, 0, 1);
    raster->setColumnStretch(1, 1);
}

void CGewichtSeite::Anlegen()
{
    m_bAngelegt = true;
    const COptEinstellungen& opt = TheOptEinstellungen();
    const bool light = CProgModus::IsLightModus();
    if (auto* links = findChild<QLabel*>(GewKontrollName(kGewUnwichtig))) {
        links->setText(QtText(LinguaText(gewichtung::kLinksText, 2)));
    }
    if (auto* rechts = findChild<QLabel*>(GewKontrollName(kGewExtrem))) {
        rechts->setText(QtText(LinguaText(gewichtung::kLinksText, 3)));
    }
    for (const SReglerZeile& z : m_aZeilen) {
        z.label->setText(QtText(LinguaText(z.ziel->textNr, z.ziel->textZeile)));
        z.regler->setValue(std::clamp(GewichtStufe(opt.m_strGewichte, z.ziel->position), 0, gewichtung::kStufen - 1));
        const bool sichtbar = GewichtZielSichtbar(*z.ziel, light);
        z.regler->setVisible(sichtbar);
        z.label->setVisible(sichtbar);
    }
    if (m_pGruppe == nullptr) return;
    if (m_Art.zusatz == EGewichtZusatz::LetzteVormittag) {
        m_pGruppe->setTitle(QtText(LinguaText(gewichtung::kLetzteVormittagText, 1)));
        m_pEditLabel->setText(QtText(LinguaText(gewichtung::kLetzteVormittagText, 2)));
        m_nEditWert = opt.m_nMaxLetzteVormittag;
    } else {
        m_pGruppe->setTitle(QtText(LinguaText(gewichtung::kGrenzstundeText, 2)));
        m_pEditLabel->setText(QtText(LinguaText(gewichtung::kGrenzstundeText, 1)));
        m_nEditWert = opt.m_nGrenzstunde;
    }
    m_pGruppe->setVisible(!light);
    m_pEdit->setText(QString::number(m_nEditWert));
}

bool CGewichtSeite::Pruefen()
{
    if (m_pEdit == nullptr || !m_bAngelegt) return true;
    if (m_Art.zusatz == EGewichtZusatz::Grenzstunde) {
        const std::optional<int> wert = ZahlAusEdit(*m_pEdit, 0, COptEinstellungen::kGrenzstundeMax);
        if (!wert) return false;
        m_nEditWert = *wert;
        return true;
    }
    // The data file keeps the maximum in two digits: a larger or negative
    // entry is held at the nearest value it can keep.
    const std::optional<int> wert = ZahlAusEdit(*m_pEdit);
    if (!wert) return false;
    m_nEditWert = std::clamp(*wert, 0, COptEinstellungen::kMaxLetzteVormittagMax);
    m_pEdit->setText(QString::number(m_nEditWert));
    return true;
}

void CGewichtSeite::Uebertragen()
{
    if (!m_bAngelegt) return;
    COptEinstellungen& opt = TheOptEinstellungen();
    const bool light = CProgModus::IsLightModus();
    for (const SReglerZeile& z : m_aZeilen) {
        // A hidden goal keeps its stored level as it is.
        if (!GewichtZielSichtbar(*z.ziel, light)) continue;
        SetGewichtStufe(opt.m_strGewichte, z.ziel->position, z.regler->value());
    }
    if (m_Art.zusatz == EGewichtZusatz::LetzteVormittag) opt.m_nMaxLetzteVormittag = m_nEditWert;
    if (m_Art.zusatz == EGewichtZusatz::Grenzstunde) opt.m_nGrenzstunde = m_nEditWert;
    MarkDokumentGeaendert();
}

QSlider* CGewichtSeite::Regler(int position) const
{
    const auto it = std::find_if(m_aZeilen.begin(), m_aZeilen.end(),
                                 [position](const SReglerZeile& z) { return z.ziel->position == position; });
    return it != m_aZeilen.end() ? it->regler : nullptr;
}

int CGewichtSeite::HilfeKontext(const QWidget* kontrolle) const
{
    const int seite = GewichtSeiteHilfe(m_Art);
    if (m_Art.dialog == kGewZeitDialog || kontrolle == nullptr) return seite;
    for (const SReglerZeile& z : m_aZeilen) {
        if (z.regler == kontrolle) return gewichtung::kHilfeBasis + z.ziel->regler;
    }
    if (kontrolle == m_pEdit) return gewichtung::kHilfeBasis + m_pEdit->objectName().toInt();
    return seite;
}

void CGewichtSeite::showEvent(QShowEvent* event)
{
    if (!m_bAngelegt) Anlegen();
    QWidget::showEvent(event);
}

void CGewichtSeite::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_F1) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Gap: no rule describes a help viewer; the topic is only recorded.
    TheDaten().m_nHilfeKontext = HilfeKontext(focusWidget());
    event->accept();
}

