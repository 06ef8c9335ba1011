#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/zahlaustausch.h"
#include "model/zeitraster.h"
#include "settings/ui/zrseiten.h"
#include "settings/ui/zrseitenhilfe.h"
#include "settings/zrbearbeitung.h"
#include "settings/zrpruefung.h"

namespace {

constexpr int kWochentagText = 6001;

QLineEdit* ZahlFeld(QWidget* parent, const char* name)
{
    auto* feld = new QLineEdit(parent);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMaximumWidth(60);
    return feld;
}

}  // namespace

CZrAllgSeite::CZrAllgSeite(CZrBearbeitung& bearbeitung, QWidget* parent)
    : CPropertyPageHorix(parent), m_Bearbeitung(bearbeitung)
{
    const bool light = CProgModus::IsLightModus();
    const bool recht = m_Bearbeitung.m_Allg.m_bEditierbar;
    auto* layout = new QVBoxLayout(this);
    auto* felder = new QGridLayout;
    m_pTage = ZahlFeld(this, "Tage");
    m_pStunden = ZahlFeld(this, "Stunden");
    m_pErste = ZahlFeld(this, "ErsteNummer");
    m_pErsterTag = new QComboBox(this);
    m_pErsterTag->setObjectName(QStringLiteral("ErsterTag"));
    for (int t = 0; t < 7; ++t) {
        const std::string text = LinguaText(kWochentagText + t, 1);
        m_pErsterTag->addItem(QtText(text.size() > 3 ? text.substr(3) : text));
    }
    felder->addWidget(new QLabel(QtText(LinguaText(12701, 1)), this), 0, 0);
    felder->addWidget(m_pTage, 0, 1);
    felder->addWidget(new QLabel(QtText(LinguaText(12702, 1)), this), 1, 0);
    felder->addWidget(m_pStunden, 1, 1);
    auto* ersteLabel = new QLabel(QtText(LinguaText(12704, 1)), this);
    felder->addWidget(ersteLabel, 2, 0);
    felder->addWidget(m_pErste, 2, 1);
    auto* tagLabel = new QLabel(QtText(LinguaText(12707, 1)), this);
    felder->addWidget(tagLabel, 3, 0);
    felder->addWidget(m_pErsterTag, 3, 1);
    felder->setColumnStretch(2, 1);
    layout->addLayout(felder);
    if (light) {
        for (QWidget* w : std::initializer_list<QWidget*>{ersteLabel, m_pErste, tagLabel, m_pErsterTag}) w->setVisible(false);
    }

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(new QLabel(QtText(LinguaText(12710, 1)), this));
    for (const auto& [zeile, art, name] : {std::tuple{1, CZrAllg::kVormittag, "Vormittag"},
                                           std::tuple{2, CZrAllg::kNachmittag, "Nachmittag"},
                                           std::tuple{4, CZrAllg::kLeer, "Leer"}}) {
        auto* knopf = new QPushButton(QtText(LinguaText(1012, zeile)), this);
        knopf->setObjectName(QString::fromLatin1(name));
        knopf->setEnabled(recht);
        connect(knopf, &QPushButton::clicked, this, [this, a = art] { SetAuswahlArt(a); });
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch(1);
    layout->addLayout(knoepfe);

    m_pRaster = new QTableWidget(this);
    m_pRaster->setObjectName(QStringLiteral("Raster"));
    m_pRaster->installEventFilter(this);
    if (!recht) m_pRaster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_pRaster, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pTage, m_pStunden, m_pErste, m_pErsterTag}) w->setEnabled(recht);

    connect(m_pRaster, &QTableWidget::itemChanged, this, &CZrAllgSeite::ZelleGeaendert);
    connect(m_pRaster, &QTableWidget::cellDoubleClicked, this, &CZrAllgSeite::Doppelklick);
    for (QLineEdit* feld : {m_pTage, m_pStunden, m_pErste})
        connect(feld, &QLineEdit::editingFinished, this, &CZrAllgSeite::UpdateGrunddaten);
    Fuellen();
}

int CZrAllgSeite::ErsteTagesZeile() const { return CProgModus::IsLightModus() ? 3 : 4; }

void CZrAllgSeite::Fuellen()
{
    const CZrAllg& allg = m_Bearbeitung.m_Allg;
    const CZeitraster& raster = m_Bearbeitung.Arbeit();
    const QSignalBlocker sperre(m_pRaster);
    m_bFuellen = true;
    m_pTage->setText(QString::number(allg.m_nTage));
    m_pStunden->setText(QString::number(allg.m_nStunden));
    m_pErste->setText(QString::number(allg.m_nErsteNummer));
    m_pErsterTag->setCurrentIndex(allg.m_nErsterTag - 1);

    const bool light = CProgModus::IsLightModus();
    QStringList namen{QtText(LinguaText(19035, 2))};
    if (!light) namen << QtText(LinguaText(19035, 3));
    namen << QtText(LinguaText(16135, 5)) << QtText(LinguaText(16135, 7));
    for (int tag = 1; tag <= raster.m_nTage; ++tag) {
        const CZrTagDef* def = raster.GetTagDef(tag);
        namen << QtText(def != nullptr ? def->m_strName : std::to_string(tag));
    }
    const int perioden = raster.m_nStundenProTag;
    zrseiten::RasterAnlegen(*m_pRaster, namen, perioden);
    const bool recht = allg.m_bEditierbar;
    for (int p = 1; p <= perioden; ++p) {
        // Missing definitions repeat the last one.
        const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(p), raster.m_aStundenDefs.size() - 1);
        const CZrStundenDef& def = raster.m_aStundenDefs[index];
        int zeile = 0;
        m_pRaster->setItem(zeile++, p - 1,
                           zrseiten::Zelle(QString::number(raster.m_nErsteNummer + p - 1), zrseiten::Weiss(), false));
        if (!light) m_pRaster->setItem(zeile++, p - 1, zrseiten::Zelle(QtText(def.m_aTexte[0]), zrseiten::Weiss(), recht));
        m_pRaster->setItem(zeile++, p - 1, zrseiten::Zelle(QtText(def.m_strVon), zrseiten::Weiss(), recht));
        m_pRaster->setItem(zeile++, p - 1, zrseiten::Zelle(QtText(def.m_strBis), zrseiten::Weiss(), recht));
        for (int tag = 1; tag <= raster.m_nTage; ++tag) {
            const int art = allg.Art(tag, p);
            const QColor farbe = art == CZrAllg::kVormittag    ? zrseiten::Vormittag()
                                 : art == CZrAllg::kNachmittag ? zrseiten::Nachmittag()
                                                               : zrseiten::Leer();
            const QString text = art == CZrAllg::kLeer ? QString() : QtText(LinguaText(1012, art));
            m_pRaster->setItem(zeile++, p - 1, zrseiten::Zelle(text, farbe, false));
        }
    }
    m_bFuellen = false;
}

void CZrAllgSeite::ZelleGeaendert(QTableWidgetItem* zelle)
{
    if (m_bFuellen || zelle == nullptr) return;
    const bool light = CProgModus::IsLightModus();
    const int zeile = zelle->row() - (light ? 0 : 1);
    const std::string text = zelle->text().toStdString();
    const int periode = zelle->column() + 1;
    if (!light && zelle->row() == 1) {
        m_Bearbeitung.m_Allg.SetZellText(CZrAllg::Zeile::Bezeichnung, periode, text);
    } else if (zeile == 1) {
        m_Bearbeitung.m_Allg.SetZellText(CZrAllg::Zeile::Beginn, periode, text);
    } else if (zeile == 2) {
        m_Bearbeitung.m_Allg.SetZellText(CZrAllg::Zeile::Ende, periode, text);
    }
    Fuellen();
}

void CZrAllgSeite::Doppelklick(int zeile, int spalte)
{
    const int tag = zeile - ErsteTagesZeile() + 1;
    if (tag < 1 || !m_Bearbeitung.m_Allg.m_bEditierbar) return;
    if (m_Bearbeitung.m_Allg.SetStundenArt(CZrAllg::kUmschalten, tag, spalte + 1, spalte + 1)) Fuellen();
}

void CZrAllgSeite::SetAuswahlArt(int art)
{
    if (!m_Bearbeitung.m_Allg.m_bEditierbar) return;
    bool geaendert = false;
    for (const QTableWidgetSelectionRange& bereich : m_pRaster->selectedRanges()) {
        const int tagVon = std::max(bereich.topRow() - ErsteTagesZeile() + 1, 1);
        const int tagBis = bereich.bottomRow() - ErsteTagesZeile() + 1;
        geaendert = m_Bearbeitung.m_Allg.SetAuswahlArt(art, tagVon, tagBis, bereich.leftColumn() + 1,
                                                       bereich.rightColumn() + 1) ||
                    geaendert;
    }
    if (geaendert) Fuellen();
}

bool CZrAllgSeite::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == m_pRaster && event->type() == QEvent::KeyPress && m_Bearbeitung.m_Allg.m_bEditierbar) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        const int zeile = m_pRaster->currentRow();
        if (zeile >= ErsteTagesZeile()) {
            int art = -1;
            if (taste->key() == Qt::Key_Delete) {
                art = CZrAllg::kLeer;
            } else if (!taste->text().isEmpty()) {
                art = CZrAllg::ArtZuZeichen(taste->text().at(0).toLatin1());
            }
            if (art >= 0) {
                SetAuswahlArt(art);
                return true;
            }
        }
    }
    return CPropertyPageHorix::eventFilter(objekt, event);
}

void CZrAllgSeite::UpdateGrunddaten()
{
    if (m_bFuellen) return;
    CZrAllg& allg = m_Bearbeitung.m_Allg;
    const auto tage = ZahlAusEdit(*m_pTage, 1, 7);
    const auto stunden = ZahlAusEdit(*m_pStunden, 1, 50);
    const auto erste = ZahlAusEdit(*m_pErste, 0, 50);
    if (!tage || !stunden || !erste) {
        // A field that fails gets its previous value back.
        Fuellen();
        return;
    }
    if (!m_Bearbeitung.FeldAenderung()) {
        Fuellen();
        return;
    }
    allg.m_nTage = *tage;
    allg.m_nStunden = *stunden;
    allg.m_nErsteNummer = *erste;
    allg.m_nErsterTag = m_pErsterTag->currentIndex() + 1;
    if (allg.ApplyGrunddaten() == 1) allg.m_bModified = true;
    Fuellen();
}

bool CZrAllgSeite::Anwenden()
{
    UpdateGrunddaten();
    return PruefeZeitraster(0, m_Bearbeitung.Arbeit()) == 0;
}
