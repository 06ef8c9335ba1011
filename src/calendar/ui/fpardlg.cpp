#include "calendar/ui/fpardlg.h"

#include <algorithm>
#include <string>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/anzeigefarben.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/fensterfpa.h"
#include "grid/bereich.h"
#include "grid/gridcodes.h"
#include "grid/ui/gridbh.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace {

constexpr int kFpaRLinks = 1;  // column alignment: left

int FpaRZahl(const QLineEdit& feld) { return feld.text().trimmed().toInt(); }

}  // namespace

CFpaRDlg::CFpaRDlg(CFensterFpa& fpa, QWidget* parent) : QWidget(parent), m_Fpa(fpa)
{
    setObjectName(QString::number(kDialogId));
    auto* layout = new QVBoxLayout(this);
    m_pTitel = new QLabel(this);
    m_pTitel->setObjectName(QString::number(kTitelId));
    m_pGruppe = new QGroupBox(this);
    m_pGruppe->setObjectName(QString::number(kGruppeId));
    auto* felder = new QGridLayout(m_pGruppe);
    m_pTageText = new QLabel(m_pGruppe);
    m_pTageText->setObjectName(QString::number(kTageTextId));
    m_pTage = new QLineEdit(m_pGruppe);
    m_pTage->setObjectName(QString::number(kTageId));
    m_pStundenText = new QLabel(m_pGruppe);
    m_pStundenText->setObjectName(QString::number(kStundenTextId));
    m_pStunden = new QLineEdit(m_pGruppe);
    m_pStunden->setObjectName(QString::number(kStundenId));
    for (QLineEdit* feld : {m_pTage, m_pStunden}) feld->setMaximumWidth(60);
    felder->addWidget(m_pTageText, 0, 0);
    felder->addWidget(m_pTage, 0, 1);
    felder->addWidget(m_pStundenText, 1, 0);
    felder->addWidget(m_pStunden, 1, 1);
    felder->setColumnStretch(2, 1);
    auto* knoepfe = new QHBoxLayout;
    m_pPeriode = new QLabel(this);
    m_pPeriode->setObjectName(QString::number(kPeriodeId));
    m_pZuordnen = new QPushButton(this);
    m_pZuordnen->setObjectName(QString::number(kZuordnenId));
    m_pLoeschen = new QPushButton(this);
    m_pLoeschen->setObjectName(QString::number(kLoeschenId));
    knoepfe->addWidget(m_pPeriode);
    knoepfe->addWidget(m_pZuordnen);
    knoepfe->addWidget(m_pLoeschen);
    knoepfe->addStretch(1);
    m_pGrid = new CFlexGridBh(this);
    m_pGrid->setObjectName(QString::number(kGridId));
    layout->addWidget(m_pTitel);
    layout->addWidget(m_pGruppe);
    layout->addLayout(knoepfe);
    layout->addWidget(m_pGrid, 1);

    m_pZuordnen->setToolTip(QtText("Zeit zuordnen"));
    m_pZuordnen->setStatusTip(QtText("Zuordnung der markierten Zeiten im Stundenplan zu aktueller Zeit im Ausgangsplan"));
    m_pLoeschen->setToolTip(QtText("Zeit zuordnen löschen"));
    m_pLoeschen->setStatusTip(QtText("Zuordnung löschen für markierte Zeiten im Stundenplan"));
    connect(m_pZuordnen, &QPushButton::clicked, this, &CFpaRDlg::OnZuordnen);
    connect(m_pLoeschen, &QPushButton::clicked, this, &CFpaRDlg::OnLoeschen);
    connect(m_pTage, &QLineEdit::editingFinished, this, &CFpaRDlg::RasterUebernehmen);
    connect(m_pStunden, &QLineEdit::editingFinished, this, &CFpaRDlg::RasterUebernehmen);
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, &CFpaRDlg::OnDoppelklick);
}

void CFpaRDlg::OnInitialUpdate()
{
    m_pTitel->setText(QtText(LinguaText(16306, 4)));
    m_pGruppe->setTitle(QtText(LinguaText(16306, 5)));
    m_pTageText->setText(QtText(LinguaText(12701, 1)));
    m_pStundenText->setText(QtText(LinguaText(12702, 1)));
    m_pLoeschen->setText(QtText(LinguaText(9036, 3)));
    m_pZuordnen->setText(QtText("Zeit zuordnen"));
    m_pTage->setText(QString::number(m_Fpa.m_nTage));
    m_pStunden->setText(QString::number(m_Fpa.m_nStunden));
    const bool frei = m_Fpa.m_nEditErlaubt != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pZuordnen, m_pLoeschen, m_pTage, m_pStunden}) w->setEnabled(frei);
    Fuellen();
}

void CFpaRDlg::Fuellen()
{
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* akt = m_Fpa.m_nAktTag != 0 ? raster.FindStunde(m_Fpa.m_nAktTag, m_Fpa.m_nAktStunde) : nullptr;
    if (akt != nullptr) {
        m_pZuordnen->setText(QtText(akt->m_strName));
        m_pPeriode->setText(QtText(std::to_string(akt->m_nTag) + ". " + LinguaText(6018, 1) + ":"));
    }
    const int tage = m_Fpa.m_nTage;
    const int stunden = m_Fpa.m_nStunden;
    CFlexGridBh& g = *m_pGrid;
    GridSetRedraw(g, 0);
    g.SetRows(1);
    g.SetCols(1);
    g.SetCols(tage + 1);
    g.SetRows(stunden + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    GridSetAllColAlignment(g, kFpaRLinks);
    if (akt != nullptr) {
        for (int j = 1; j <= tage; ++j) g.SetTextMatrix(0, j, raster.GetWochentagText(j, 0).substr(0, 2));
        for (int i = 1; i <= stunden; ++i) {
            g.SetTextMatrix(i, 0, raster.GetStundenLabel(i));
            for (int j = 1; j <= tage; ++j) {
                g.SetTextMatrix(i, j, m_Fpa.GetZuordnungsText(akt->m_nTag, j, i));
                const CFpaZuordnung* z = m_Fpa.FindZuordnungMitZiel(akt->m_nTag, j, i);
                if (z != nullptr && z->m_nStunde == akt->m_nPeriode) {
                    g.SetCell(grid::Zelle::Hintergrund, i, j, i, j, CGridWert(static_cast<int>(AnzeigeFarben().m_nFpaAktuell)));
                }
            }
        }
    }
    GridAutoSizeCol(g, 0, g.GetCols() - 1, false);
    GridSetRedraw(g, 1);
    m_pTage->setText(QString::number(tage));
    m_pStunden->setText(QString::number(stunden));
}

void CFpaRDlg::MarkierteZeiten(const std::function<void(int tag, int stunde)>& fn) const
{
    int ersteSpalte = 0;
    int letzteSpalte = 0;
    int ersteZeile = 0;
    int letzteZeile = 0;
    GridSelectedCols(*m_pGrid, ersteSpalte, letzteSpalte);
    GridSelectedRows(*m_pGrid, ersteZeile, letzteZeile);
    for (int a = std::max(ersteSpalte, 1); a <= std::min(letzteSpalte, m_Fpa.m_nTage); ++a) {
        for (int b = std::max(ersteZeile, 1); b <= std::min(letzteZeile, m_Fpa.m_nStunden); ++b) fn(a, b);
    }
}

void CFpaRDlg::NachAenderung()
{
    Fuellen();
    if (m_fnGeaendert) m_fnGeaendert();
    MarkDokumentGeaendert();
}

void CFpaRDlg::OnZuordnen()
{
    if (m_Fpa.m_nAktTag == 0) return;
    MarkierteZeiten([this](int tag, int stunde) { m_Fpa.ZielZuordnen(tag, stunde); });
    NachAenderung();
}

void CFpaRDlg::OnLoeschen()
{
    if (m_Fpa.m_nAktTag == 0) return;
    MarkierteZeiten([this](int tag, int stunde) { m_Fpa.ZielLoeschen(tag, stunde); });
    NachAenderung();
}

void CFpaRDlg::OnDoppelklick()
{
    if (m_Fpa.m_nEditErlaubt == 0 || m_Fpa.m_nAktTag == 0) return;
    if (m_Fpa.FindZuordnungMitZiel(m_Fpa.m_nAktTag, m_pGrid->GetCol(), m_pGrid->GetRow()) != nullptr) {
        OnLoeschen();
    } else {
        OnZuordnen();
    }
}

void CFpaRDlg::RasterUebernehmen()
{
    if (m_Fpa.SetRaster(FpaRZahl(*m_pTage), FpaRZahl(*m_pStunden))) {
        Fuellen();
    } else {
        m_pTage->setText(QString::number(m_Fpa.m_nTage));
        m_pStunden->setText(QString::number(m_Fpa.m_nStunden));
    }
}

bool CFpaRDlg::BefehlAusfuehren(int id)
{
    switch (id) {
    case kZuordnenId: OnZuordnen(); return true;
    case kLoeschenId: OnLoeschen(); return true;
    case kDrucken: m_pGrid->PrintGrid(LinguaText(16306, 1), true, 1, 1440, 1440); return true;
    default: return false;
    }
}

std::optional<bool> CFpaRDlg::BefehlFrei(int id) const
{
    switch (id) {
    case kZuordnenId:
    case kLoeschenId: return m_Fpa.m_nEditErlaubt != 0 && m_Fpa.m_nAktTag != 0;
    case kDrucken: return true;
    default: return std::nullopt;
    }
}

void CFpaRDlg::focusInEvent(QFocusEvent* ereignis)
{
    TheDaten().m_nHilfeKontext = kHilfe;
    QWidget::focusInEvent(ereignis);
}
