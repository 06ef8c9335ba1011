#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "model/zeitraster.h"
#include "settings/ui/zrseiten.h"
#include "settings/ui/zrseitenhilfe.h"
#include "settings/zrbearbeitung.h"
#include "settings/zrpruefung.h"

namespace {

constexpr int kPausenKopfZeilen = 3;  // name, start, end

}  // namespace

CZrPausenSeite::CZrPausenSeite(CZrBearbeitung& bearbeitung, QWidget* parent)
    : CDlgPropertyPage(parent), m_Bearbeitung(bearbeitung)
{
    auto* layout = new QVBoxLayout(this);
    auto* felder = new QGridLayout;
    m_pMittag = new QLineEdit(this);
    m_pMittag->setObjectName(QStringLiteral("Mittag"));
    m_pMittag->setMaxLength(5);
    m_pMittag->setMaximumWidth(80);
    m_pKlassen = new QLineEdit(this);
    m_pKlassen->setObjectName(QStringLiteral("Klassen"));
    m_pKlassen->setMaximumWidth(80);
    felder->addWidget(new QLabel(QtText(LinguaText(12705, 1)), this), 0, 0);
    felder->addWidget(m_pMittag, 0, 1);
    felder->addWidget(new QLabel(QtText(LinguaText(12706, 1)), this), 1, 0);
    felder->addWidget(m_pKlassen, 1, 1);
    felder->setColumnStretch(2, 1);
    layout->addLayout(felder);
    layout->addWidget(new QLabel(QtText(LinguaText(12710, 1)), this));
    layout->addWidget(new QLabel(QtText(LinguaText(12713, 1)), this));
    auto* plus = new QLabel(QtText(LinguaText(12712, 1)), this);
    plus->setVisible(!CProgModus::IsLightModus());
    layout->addWidget(plus);
    m_pRaster = new QTableWidget(this);
    m_pRaster->setObjectName(QStringLiteral("Raster"));
    m_pRaster->installEventFilter(this);
    if (!m_Bearbeitung.m_Pausen.m_bEditierbar) m_pRaster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_pRaster, 1);
    connect(m_pRaster, &QTableWidget::itemChanged, this, &CZrPausenSeite::ZelleGeaendert);
    for (QLineEdit* feld : {m_pMittag, m_pKlassen}) {
        connect(feld, &QLineEdit::editingFinished, this, [this] {
            if (!m_bFuellen) Anwenden();
        });
    }
    Fuellen();
}

void CZrPausenSeite::showEvent(QShowEvent* event)
{
    m_Bearbeitung.m_Pausen.m_bGeoeffnet = true;
    Fuellen();
    CDlgPropertyPage::showEvent(event);
}

void CZrPausenSeite::Fuellen()
{
    const CZeitraster& raster = m_Bearbeitung.Arbeit();
    const CZrPausen& pausen = m_Bearbeitung.m_Pausen;
    m_bFuellen = true;
    const QSignalBlocker sperre(m_pRaster);
    const bool mittag = pausen.m_bEditierbar && CZrPausen::HatMittag(raster);
    m_pMittag->setEnabled(mittag);
    m_pKlassen->setEnabled(mittag);
    m_pMittag->setText(mittag ? QtText(pausen.m_strMittag) : QString());
    m_pKlassen->setText(mittag ? QString::number(pausen.m_nKlassen) : QString());

    QStringList namen{QString(), QtText(LinguaText(16135, 5)), QtText(LinguaText(16135, 7))};
    for (int tag = 1; tag <= raster.m_nTage; ++tag) {
        const CZrTagDef* def = raster.GetTagDef(tag);
        namen << QtText(def != nullptr ? def->m_strName : std::to_string(tag));
    }
    const int pausenZahl = std::max(raster.m_nStundenProTag - 1, 0);
    zrseiten::RasterAnlegen(*m_pRaster, namen, pausenZahl);
    for (int a = 1; a <= pausenZahl; ++a) {
        const CZrStundenDef* vor = raster.GetStundenDef(a);
        const CZrStundenDef* nach = raster.GetStundenDef(a + 1);
        const QString name = QString::number(raster.m_nErsteNummer + a - 1) + "/" + QString::number(raster.m_nErsteNummer + a);
        m_pRaster->setItem(0, a - 1, zrseiten::Zelle(name, zrseiten::Weiss(), false));
        m_pRaster->setItem(1, a - 1, zrseiten::Zelle(vor != nullptr ? QtText(vor->m_strBis) : QString(), zrseiten::Weiss(), false));
        m_pRaster->setItem(2, a - 1, zrseiten::Zelle(nach != nullptr ? QtText(nach->m_strVon) : QString(), zrseiten::Weiss(), false));
        for (int tag = 1; tag <= raster.m_nTage; ++tag) {
            const CZrTagDef* def = raster.GetTagDef(tag);
            const bool slot = ZrTabellenStunde(raster, tag, a) != nullptr;
            QColor farbe = zrseiten::Leer();
            if (slot && def != nullptr) {
                if (a < def->m_nVmLetzte) {
                    farbe = zrseiten::Vormittag();
                } else if (def->m_nNmErste == a + 1 && a != def->m_nLetzte) {
                    farbe = zrseiten::Weiss();
                } else if (def->m_nNmErste != 0 && a <= def->m_nNmLetzte) {
                    farbe = zrseiten::Nachmittag();
                }
            }
            m_pRaster->setItem(kPausenKopfZeilen + tag - 1, a - 1,
                               zrseiten::Zelle(QtText(pausen.Marken(tag, a)), farbe, slot && pausen.m_bEditierbar));
        }
    }
    m_bFuellen = false;
}

void CZrPausenSeite::ZelleGeaendert(QTableWidgetItem* zelle)
{
    if (m_bFuellen || zelle == nullptr || zelle->row() < kPausenKopfZeilen) return;
    // The fields keep what the user typed there.
    FelderUebernehmen();
    m_Bearbeitung.m_Pausen.SetMarken(zelle->row() - kPausenKopfZeilen + 1, zelle->column() + 1,
                                     zelle->text().toStdString(), CProgModus::IsLightModus());
    Fuellen();
}

bool CZrPausenSeite::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == m_pRaster && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (QTableWidgetItem* zelle = m_pRaster->currentItem(); zelle != nullptr && (zelle->flags() & Qt::ItemIsEditable))
            zelle->setText(QString());
        return true;
    }
    return CDlgPropertyPage::eventFilter(objekt, event);
}

void CZrPausenSeite::FelderUebernehmen()
{
    CZrPausen& pausen = m_Bearbeitung.m_Pausen;
    if (!m_pMittag->isEnabled()) return;
    pausen.m_strMittag = m_pMittag->text().trimmed().toStdString();
    pausen.m_nKlassen = m_pKlassen->text().trimmed().toInt();
}

bool CZrPausenSeite::Anwenden()
{
    FelderUebernehmen();
    const bool gut = m_Bearbeitung.m_Pausen.Anwenden(m_Bearbeitung.Arbeit());
    if (gut) Fuellen();
    return gut;
}
