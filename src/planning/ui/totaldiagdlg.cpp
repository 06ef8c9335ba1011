#include "grid/gridfuellung.h"
#include "grid/ui/datumfeld.h"
#include "planning/ui/totaldiagdlg.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QScreen>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/ui/broadcast.h"
#include "base/ui/qttext.h"
#include "base/zeitbereich.h"
#include "document/fenster.h"
#include "document/fensterliste.h"
#include "document/fenster_statisch.h"
#include "document/hdoc.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/griddruck.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/untdatenbank.h"
#include "model/stpel.h"
#include "planning/totaldiag.h"
#include "planning/totaldiag_anzeige.h"
#include "planning/diagfenster.h"

namespace {

QPointer<CTotalDiagDlg>& TotalDiagZeiger()
{
    static QPointer<CTotalDiagDlg> dialog;
    return dialog;
}

CFenster* TotalDiagFenster() { return FindStatischesFenster(FensterTyp("TD")); }

QDate TotalDiagQDate(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    return QDate(ymd / 10000, ymd / 100 % 100, ymd % 100);
}

int TotalDiagTag(const QDate& datum) { return TagFromParts(datum.day(), datum.month(), datum.year(), 0); }

// The descriptor's placement, or the default 10/100 and 300 x 300.
void TotalDiagPlatzieren(QWidget& dialog)
{
    const CFenster* fenster = TotalDiagFenster();
    if (fenster != nullptr && fenster->m_nBreite > 0 && fenster->m_nHoehe > 0) {
        dialog.setGeometry(fenster->m_nX, fenster->m_nY, fenster->m_nBreite, fenster->m_nHoehe);
    } else {
        dialog.setGeometry(10, 100, 300, 300);
    }
}

// A dialog smaller than its content likes (every column of the grid and
// its rows) grows to it, as far as the screen allows.
void TotalDiagWachsen(QWidget& dialog)
{
    QSize ziel = dialog.size().expandedTo(dialog.sizeHint());
    if (const QScreen* schirm = dialog.screen()) ziel = ziel.boundedTo(schirm->availableGeometry().size().expandedTo(dialog.size()));
    if (ziel != dialog.size()) dialog.resize(ziel);
}

void TotalDiagPlatzMerken(const QWidget& dialog)
{
    CFenster* fenster = TotalDiagFenster();
    if (fenster == nullptr) return;
    const QRect r = dialog.geometry();
    fenster->m_nX = r.x();
    fenster->m_nY = r.y();
    fenster->m_nBreite = r.width();
    fenster->m_nHoehe = r.height();
}

QLabel* TotalDiagLabel(QWidget* parent, int id)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(id));
    return label;
}

}  // namespace

CTotalDiagDlg::CTotalDiagDlg(QWidget* parent) : QDialog(parent)
{
    m_pZurueck = new QToolButton(this);
    m_pZurueck->setArrowType(Qt::LeftArrow);
    m_pVor = new QToolButton(this);
    m_pVor->setArrowType(Qt::RightArrow);
    auto* spin = new QWidget(this);
    spin->setObjectName(QString::number(kSpin));
    auto* spinLayout = new QHBoxLayout(spin);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->addWidget(m_pZurueck);
    spinLayout->addWidget(m_pVor);
    m_pDatum = new CDatumFeld(this);
    m_pDatum->setObjectName(QString::number(kDatum));
    m_pDatum->setCalendarPopup(true);
    m_pDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_pArt = new CElementArtCombo(this);
    m_pArt->setObjectName(QString::number(kArt));
    m_pKalenderwoche = TotalDiagLabel(this, kKalenderwoche);
    m_pSchulwoche = TotalDiagLabel(this, kSchulwoche);
    m_pPunkte = TotalDiagLabel(this, kPunkte);
    m_pOffen = TotalDiagLabel(this, kOffen);
    m_pAktualisieren = new QPushButton(this);
    m_pAktualisieren->setObjectName(QString::number(kAktualisieren));
    m_pDruck = new QPushButton(this);
    m_pDruck->setObjectName(QString::number(kDruck));
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QString::number(kGrid));
    m_pGrid->SetGroesseNachInhalt(true);  // every column and element in sight

    auto* oben = new QGridLayout;
    oben->addWidget(spin, 0, 0);
    oben->addWidget(m_pDatum, 0, 1);
    oben->addWidget(m_pKalenderwoche, 0, 2);
    oben->addWidget(m_pSchulwoche, 0, 3);
    oben->addWidget(m_pArt, 1, 0, 1, 2);
    oben->addWidget(m_pPunkte, 1, 2);
    oben->addWidget(m_pOffen, 1, 3);
    oben->addWidget(m_pAktualisieren, 0, 4);
    oben->addWidget(m_pDruck, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(m_pGrid, 1);

    connect(m_pZurueck, &QToolButton::clicked, this, [this] { OnSpin(-1); });
    connect(m_pVor, &QToolButton::clicked, this, [this] { OnSpin(1); });
    connect(m_pDatum, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
        if (!m_bBeschaeftigt) SetWeek(TotalDiagTag(datum));
    });
    connect(m_pArt, &CElementArtCombo::benachrichtigt, this, [this](int /*id*/, int code) {
        if (code != kComboArtGewaehlt || m_bBeschaeftigt) return;
        TheTotalDiag().m_cArt = m_pArt->GetArt();
        Neu();
    });
    connect(m_pAktualisieren, &QPushButton::clicked, this, &CTotalDiagDlg::Neu);
    connect(m_pDruck, &QPushButton::clicked, this, [this] { GridPrint(*m_pGrid, LinguaText(50284, 1)); });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this,
            [this](int, int, int zeile, int spalte) { OnCellChange(zeile, spalte); });
}

void CTotalDiagDlg::Init()
{
    m_bBeschaeftigt = true;
    m_pArt->Reset();
    m_pArt->AddArt('K');
    m_pArt->AddArt('L');
    m_pArt->SelectArt('K');
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    m_pDatum->setDateRange(TotalDiagQDate(jahr.GetBeginn()), TotalDiagQDate(jahr.m_Ende));
    m_bBeschaeftigt = false;
    ShowWeek();
    m_pAktualisieren->setText(QtText(LinguaText(50288, 1)));
    m_pDruck->setText(QtText(LinguaText(8087, 1)));
    TheTotalDiag().m_cArt = m_pArt->GetArt();
    TheTotalDiag().Recompute();
    SetupGrid();
    setWindowTitle(QtText(LinguaText(50284, 1)));
    FillTexts();
    AktuelleWocheMelden();
}

void CTotalDiagDlg::ShowWeek()
{
    CDiagFenster& diagnose = TheDiagFenster();
    diagnose.FitWeek();
    const CZeitbereich& woche = diagnose.m_Woche;
    m_pKalenderwoche->setText(QtText(TotalDiagKalenderwoche(woche)));
    m_pSchulwoche->setText(QtText(TotalDiagSchulwoche(woche)));
    m_bBeschaeftigt = true;
    m_pDatum->setDate(TotalDiagQDate(woche.m_Von));
    m_bBeschaeftigt = false;
}

void CTotalDiagDlg::AktuelleWocheMelden()
{
    AktuellesSchuljahr().m_Heute = TheDiagFenster().m_Woche.m_Von;
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, 0x2200);
}

void CTotalDiagDlg::SetWeek(int tag)
{
    if (tag == 0 || !TheDiagFenster().ChooseWeek(tag)) {
        ShowWeek();
        return;
    }
    ShowWeek();
    Neu();
    AktuelleWocheMelden();
}

void CTotalDiagDlg::OnSpin(int delta)
{
    if (!TheDiagFenster().ShiftWeek(delta)) return;
    ShowWeek();
    Neu();
    AktuelleWocheMelden();
}

void CTotalDiagDlg::Neu()
{
    TheTotalDiag().Recompute();
    SetupGrid();
    FillTexts();
}

void CTotalDiagDlg::SetupGrid()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.InitStandardStyle();
    g.SetEditable(0);
    g.SetCols(kTotalDiagSpalten);
    g.SetFixedCols(1);
    g.SetFixedRows(2);
    g.SetRows(static_cast<int>(TheTotalDiag().Eintraege().size()) + 2);
    const auto kopf = TotalDiagUeberschriften();
    for (int z = 0; z < 2; ++z) {
        for (int s = 0; s < kTotalDiagSpalten; ++s) {
            g.SetTextMatrix(z, s, kopf[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]);
        }
    }
    g.SetColAlignment(-1, 1);
    g.SetMergeCells(1);
    g.SetMergeRow(0, true);
    g.SetMergeCol(0, true);
    g.setToolTip(QtText(LinguaText(50284, 2)));
    g.AutoSize(0, kTotalDiagSpalten - 1);
}

void CTotalDiagDlg::FillTexts()
{
    const CTotalDiag& diagnose = TheTotalDiag();
    m_pPunkte->setText(QtText(TotalDiagPunkteText(diagnose)));
    m_pOffen->setText(QtText(TotalDiagOffenText(diagnose)));
    FillRows();
}

void CTotalDiagDlg::FillRows()
{
    m_bBeschaeftigt = true;
    CVSFlexGridEx& g = *m_pGrid;
    const std::vector<CTotalDiagZeile> zeilen = TotalDiagZeilen(TheTotalDiag());
    const CGridFuellung fuellung(g);
    g.SetRows(static_cast<int>(zeilen.size()) + 2);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const int z = static_cast<int>(i) + 2;
        g.SetRowDataPtr(z, zeilen[i].eintrag);
        for (int s = 0; s < kTotalDiagSpalten; ++s) {
            g.SetTextMatrix(z, s, zeilen[i].zellen[static_cast<std::size_t>(s)]);
        }
    }
    g.AutoSize(0, kTotalDiagSpalten - 1);
    m_bBeschaeftigt = false;
}

void CTotalDiagDlg::OnCellChange(int zeile, int spalte)
{
    if (spalte >= 0 && spalte < kTotalDiagSpalten) {
        m_pGrid->setStatusTip(QtText(TotalDiagStatusTexte()[static_cast<std::size_t>(spalte)]));
    }
    if (m_bBeschaeftigt || zeile < 2 || zeile >= m_pGrid->GetRows()) return;
    const auto* eintrag = static_cast<const CTotalDiagEintrag*>(m_pGrid->GetRowDataPtr(zeile));
    // the entry must still be one of the diagnosis's
    const auto& eintraege = TheTotalDiag().Eintraege();
    if (eintrag == nullptr || eintraege.empty() || eintrag < eintraege.data() ||
        eintrag >= eintraege.data() + eintraege.size()) {
        return;
    }
    CDaten& daten = TheDaten();
    std::uint32_t hint = 0;
    if (eintrag->element != nullptr && daten.GetAktElement(eintrag->element->m_cArt) != eintrag->element) {
        daten.SetAktElement(eintrag->element);
        hint |= 4;
    }
    const int stunde = TotalDiagSpaltenStunde(*eintrag, spalte);
    if (stunde > 0) {
        m_pGrid->SetTextMatrix(zeile, 9, TotalDiagGrund(*eintrag, stunde));
        daten.m_nAktStunde = stunde;
        if (eintrag->element != nullptr) {
            if (CUnt* unt = eintrag->element->m_aSlots.GetUnt(stunde)) daten.m_pAktUnt = unt;
        }
        hint |= 1 | 2;
    }
    if (CHDoc* doc = CHDoc::GetAktuell(); doc != nullptr && hint != 0) doc->UpdateAllViews(nullptr, hint);
}

bool CTotalDiagDlg::event(QEvent* ereignis)
{
    if (CFensterNachricht* nachricht = CFensterNachricht::Als(ereignis, CDaten::kUpdateNachricht)) {
        if (isVisible()) {
            if ((nachricht->LParam() & 0x40) != 0) {
                if (CFenster* fenster = TotalDiagFenster()) fenster->m_nFlags |= CFenster::kOffen;
                TotalDiagPlatzMerken(*this);
            }
            if ((nachricht->LParam() & 0x2000000) != 0) {
                QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
            }
        }
        return true;
    }
    return QDialog::event(ereignis);
}

void CTotalDiagDlg::closeEvent(QCloseEvent* ereignis)
{
    TheTotalDiag().Close();
    if (isVisible()) {
        if (CFenster* fenster = TotalDiagFenster()) fenster->m_nFlags |= CFenster::kOffen;
        TotalDiagPlatzMerken(*this);
    }
    QDialog::closeEvent(ereignis);
}

CTotalDiagDlg* TotalDiagOeffnen(QWidget* owner)
{
    QPointer<CTotalDiagDlg>& dialog = TotalDiagZeiger();
    if (dialog != nullptr) {
        TotalDiagPlatzieren(*dialog);
        dialog->showNormal();
        dialog->activateWindow();
        dialog->Init();
        TotalDiagWachsen(*dialog);
        return dialog;
    }
    dialog = new CTotalDiagDlg(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    TotalDiagPlatzieren(*dialog);
    dialog->Init();
    TotalDiagWachsen(*dialog);
    dialog->show();
    return dialog;
}

void TotalDiagSchliessen()
{
    QPointer<CTotalDiagDlg>& dialog = TotalDiagZeiger();
    if (dialog != nullptr) {
        TotalDiagPlatzMerken(*dialog);
        delete dialog.data();
    }
    TheTotalDiag().Close();
}

CTotalDiagDlg* TotalDiagDialog() { return TotalDiagZeiger().data(); }
