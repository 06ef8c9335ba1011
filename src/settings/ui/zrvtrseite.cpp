#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "model/zeitraster.h"
#include "settings/ui/zrseiten.h"
#include "settings/ui/zrseitenhilfe.h"
#include "settings/zrbearbeitung.h"
#include "settings/zrpruefung.h"

namespace {

constexpr int kVtrKopfZeilen = 3;  // label, start, end

}  // namespace

CZrVtrSeite::CZrVtrSeite(CZrBearbeitung& bearbeitung, QWidget* parent)
    : CDlgPropertyPage(parent), m_Bearbeitung(bearbeitung)
{
    auto* layout = new QVBoxLayout(this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(new QLabel(QtText(LinguaText(12710, 1)), this));
    for (const auto& [zeile, wert, name] : {std::tuple{5, 1, "Vertretung"}, std::tuple{6, 0, "Entfall"}}) {
        auto* knopf = new QPushButton(QtText(LinguaText(1012, zeile)), this);
        knopf->setObjectName(QString::fromLatin1(name));
        knopf->setEnabled(m_Bearbeitung.m_Vtr.m_bEditierbar);
        connect(knopf, &QPushButton::clicked, this, [this, w = wert] { AuswahlSetzen(w); });
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch(1);
    layout->addLayout(knoepfe);
    m_pRaster = new QTableWidget(this);
    m_pRaster->setObjectName(QStringLiteral("Raster"));
    m_pRaster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pRaster->installEventFilter(this);
    layout->addWidget(m_pRaster, 1);
    connect(m_pRaster, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int spalte) {
        if (m_Bearbeitung.m_Vtr.SetVtrFlag(m_Bearbeitung.Arbeit(), zeile - kVtrKopfZeilen + 1, spalte + 1,
                                           CZrVtr::kUmschalten))
            Fuellen();
    });
    Fuellen();
}

void CZrVtrSeite::Fuellen()
{
    const CZeitraster& raster = m_Bearbeitung.Arbeit();
    CZrVtr& vtr = m_Bearbeitung.m_Vtr;
    QStringList namen{QString(), QtText(LinguaText(16135, 5)), QtText(LinguaText(16135, 7))};
    for (int tag = 1; tag <= raster.m_nTage; ++tag) {
        const CZrTagDef* def = raster.GetTagDef(tag);
        namen << QtText(def != nullptr ? def->m_strName : std::to_string(tag));
    }
    const int perioden = raster.m_nStundenProTag;
    zrseiten::RasterAnlegen(*m_pRaster, namen, perioden);
    for (int tag = 1; tag <= raster.m_nTage; ++tag) vtr.OhneStundeLeeren(raster, tag);
    for (int p = 1; p <= perioden; ++p) {
        const CZrStundenDef* def = raster.GetStundenDef(p);
        m_pRaster->setItem(0, p - 1, zrseiten::Zelle(QString::number(raster.m_nErsteNummer + p - 1), zrseiten::Weiss(), false));
        m_pRaster->setItem(1, p - 1, zrseiten::Zelle(def ? QtText(def->m_strVon) : QString(), zrseiten::Weiss(), false));
        m_pRaster->setItem(2, p - 1, zrseiten::Zelle(def ? QtText(def->m_strBis) : QString(), zrseiten::Weiss(), false));
        for (int tag = 1; tag <= raster.m_nTage; ++tag) {
            const bool slot = ZrTabellenStunde(raster, tag, p) != nullptr;
            const bool an = vtr.Flag(tag, p);
            const QColor farbe = !slot ? zrseiten::Leer() : an ? zrseiten::VertretungAn() : zrseiten::Weiss();
            m_pRaster->setItem(kVtrKopfZeilen + tag - 1, p - 1, zrseiten::Zelle(an ? QStringLiteral("*") : QString(), farbe, false));
        }
    }
}

void CZrVtrSeite::AuswahlSetzen(int wert)
{
    bool geaendert = false;
    for (const QTableWidgetSelectionRange& bereich : m_pRaster->selectedRanges()) {
        for (int zeile = std::max(bereich.topRow(), kVtrKopfZeilen); zeile <= bereich.bottomRow(); ++zeile) {
            for (int spalte = bereich.leftColumn(); spalte <= bereich.rightColumn(); ++spalte)
                geaendert = m_Bearbeitung.m_Vtr.SetVtrFlag(m_Bearbeitung.Arbeit(), zeile - kVtrKopfZeilen + 1, spalte + 1, wert) ||
                            geaendert;
        }
    }
    if (geaendert) Fuellen();
}

bool CZrVtrSeite::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == m_pRaster && event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        const QString text = taste->text();
        if (text == QLatin1String("*") || text == QLatin1String("+")) {
            AuswahlSetzen(1);
            return true;
        }
        if (text == QLatin1String(" ") || text == QLatin1String("-") || taste->key() == Qt::Key_Delete) {
            AuswahlSetzen(0);
            return true;
        }
    }
    return CDlgPropertyPage::eventFilter(objekt, event);
}
