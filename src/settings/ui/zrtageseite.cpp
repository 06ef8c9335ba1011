#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "model/zeitraster.h"
#include "settings/ui/zrseiten.h"
#include "settings/ui/zrseitenhilfe.h"
#include "settings/zrbearbeitung.h"
#include "settings/zrpruefung.h"

namespace {

constexpr int kFrageZeitenAusRaster = 40085;

}  // namespace

CZrTageSeite::CZrTageSeite(CZrBearbeitung& bearbeitung, QWidget* parent)
    : CDlgPropertyPage(parent), m_Bearbeitung(bearbeitung)
{
    CZrTage& tage = m_Bearbeitung.TageAnlegen();
    auto* layout = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(new QLabel(QtText(LinguaText(9031, 1)), this));
    m_pTag = new QComboBox(this);
    m_pTag->setObjectName(QStringLiteral("Tag"));
    oben->addWidget(m_pTag);
    m_pAusRaster = new QPushButton(QtText(LinguaText(40322, 1)), this);
    m_pAusRaster->setObjectName(QStringLiteral("ZeitenAusZeitraster"));
    m_pAusRaster->setEnabled(tage.m_bEditierbar);
    oben->addWidget(m_pAusRaster);
    oben->addStretch(1);
    layout->addLayout(oben);
    m_pRaster = new QTableWidget(this);
    m_pRaster->setObjectName(QStringLiteral("Raster"));
    if (!tage.m_bEditierbar) m_pRaster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_pRaster, 1);
    connect(m_pRaster, &QTableWidget::itemChanged, this, &CZrTageSeite::ZelleGeaendert);
    connect(m_pTag, &QComboBox::currentIndexChanged, this, &CZrTageSeite::TagGewaehlt);
    connect(m_pAusRaster, &QPushButton::clicked, this, &CZrTageSeite::ZeitenAusZeitraster);
    Fuellen();
}

void CZrTageSeite::Fuellen()
{
    const CZeitraster& raster = m_Bearbeitung.Arbeit();
    const CZrTage& tage = *m_Bearbeitung.Tage();
    m_bFuellen = true;
    {
        const QSignalBlocker sperre(m_pTag);
        m_pTag->clear();
        for (int tag = 1; tag <= raster.m_nTage; ++tag) m_pTag->addItem(QtText(raster.GetWochentagText(tag, 0)));
        m_pTag->setCurrentIndex(tage.m_nTag - 1);
    }
    const QSignalBlocker sperre(m_pRaster);
    const CZrTagDef* def = raster.GetTagDef(tage.m_nTag);
    const int letzte = def != nullptr ? def->m_nLetzte : 0;
    zrseiten::RasterAnlegen(*m_pRaster,
                            {QtText(LinguaText(9035, 2)), QtText(LinguaText(16135, 5)), QtText(LinguaText(16135, 7))},
                            letzte);
    for (int p = 1; p <= letzte; ++p) {
        const CZrStunde* stunde = ZrTabellenStunde(raster, tage.m_nTag, p);
        QColor farbe = zrseiten::Leer();
        if (stunde != nullptr) {
            farbe = p <= def->m_nVmLetzte                                ? zrseiten::Vormittag()
                    : def->m_nNmErste != 0 && p <= def->m_nNmLetzte ? zrseiten::Nachmittag()
                                                                       : zrseiten::Weiss();
        }
        const bool editierbar = stunde != nullptr && tage.m_bEditierbar;
        m_pRaster->setItem(0, p - 1, zrseiten::Zelle(QString::number(raster.m_nErsteNummer + p - 1), farbe, false));
        m_pRaster->setItem(1, p - 1, zrseiten::Zelle(stunde ? QtText(stunde->m_strVon) : QString(), farbe, editierbar));
        m_pRaster->setItem(2, p - 1, zrseiten::Zelle(stunde ? QtText(stunde->m_strBis) : QString(), farbe, editierbar));
    }
    m_bFuellen = false;
}

void CZrTageSeite::ZelleGeaendert(QTableWidgetItem* zelle)
{
    if (m_bFuellen || zelle == nullptr || zelle->row() < 1) return;
    // A refused text puts the slot's time back.
    m_Bearbeitung.Tage()->SetZeit(m_Bearbeitung.Arbeit(), zelle->column() + 1, zelle->row() == 2,
                                  zelle->text().trimmed().toStdString());
    Fuellen();
}

void CZrTageSeite::TagGewaehlt(int index)
{
    if (m_bFuellen) return;
    m_Bearbeitung.Tage()->TagWaehlen(m_Bearbeitung.Arbeit(), index + 1);
    Fuellen();
}

void CZrTageSeite::Kopieren() { m_Bearbeitung.Tage()->Kopieren(); }

void CZrTageSeite::Einfuegen()
{
    if (m_Bearbeitung.Tage()->Einfuegen(m_Bearbeitung.Arbeit())) Fuellen();
}

void CZrTageSeite::ZeitenAusZeitraster()
{
    if (ShowMeldung(kFrageZeitenAusRaster, {}, 0, {}, 0, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    m_Bearbeitung.Tage()->ZeitenAusZeitraster(m_Bearbeitung.Arbeit());
    Fuellen();
}

bool CZrTageSeite::Anwenden() { return PruefeZeitraster(m_Bearbeitung.Tage()->m_nTag, m_Bearbeitung.Arbeit()) == 0; }
