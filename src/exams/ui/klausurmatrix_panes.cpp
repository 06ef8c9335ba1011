#include "exams/ui/klausurmatrix_panes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursliste_auswahl.h"
#include "courses/ui/kursdruck_dlg.h"
#include "document/hdoc.h"
#include "document/klausurmatrix_fenster.h"
#include "exams/klausur.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/student.h"
#include "model/zeitraster.h"

namespace {

// Hints of the current slot and the current element.
constexpr std::uint32_t kKmHintStunde = 2;
constexpr std::uint32_t kKmHintElement = 4;

CVSFlexGridEx* KmGitter(QWidget& pane, const char* name)
{
    auto* layout = new QVBoxLayout(&pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new CVSFlexGridEx(&pane);
    grid->setObjectName(name);
    grid->InitStandardStyle();
    grid->SetEditable(0);
    grid->SetFixedCols(0);
    layout->addWidget(grid);
    return grid;
}

}  // namespace

// ---- CKlausurMatrixStundenView -------------------------------------------

CKlausurMatrixStundenView::CKlausurMatrixStundenView(QWidget* parent) : QWidget(parent)
{
    setObjectName("4175");
    m_pGrid = KmGitter(*this, "16713");
    m_pGrid->SetSelectionMode(grid::kAuswahlZeilen);
    m_pGrid->SetCols(6);
    m_pGrid->SetRows(1);
    m_pGrid->SetFixedRows(1);
    const std::array<std::pair<int, int>, 6> koepfe{{{9035, 2}, {11206, 7}, {40220, 1}, {40221, 1}, {40215, 1}, {40220, 2}}};
    for (int s = 0; s < 6; ++s) {
        m_pGrid->SetTextMatrix(0, s, LinguaText(koepfe[static_cast<std::size_t>(s)].first, koepfe[static_cast<std::size_t>(s)].second));
    }
    m_pGrid->AutoSize(0, 5);
    connect(m_pGrid, &CVSFlexGrid::klick, this, [this] { ZeileGewaehlt(m_pGrid->GetMouseRow()); });
}

CKlausurMatrixStundenView::~CKlausurMatrixStundenView() = default;

void CKlausurMatrixStundenView::Neu(CKlausur* klausur, const std::vector<CKurs*>& kurse)
{
    m_pGrid->SetRedraw(0);
    m_pGrid->SetRows(1);
    m_aSlots.clear();
    if (klausur != nullptr) m_aSlots = BerechneKandidaten(*klausur, kurse, KlausurMatrixWoche(klausur->m_nTag));
    m_pGrid->SetRows(static_cast<int>(m_aSlots.size()) + 1);
    const CZeitraster& raster = TheZeitraster();
    int zeile = 1;
    for (const CKlausurMatrixSlot& slot : m_aSlots) {
        m_pGrid->SetTextMatrix(zeile, 0, raster.GetStundenText(slot.nWochentag, slot.nStunde));
        m_pGrid->SetTextMatrix(zeile, 1, std::to_string(slot.nGesamt));
        m_pGrid->SetTextMatrix(zeile, 2, std::to_string(slot.nFehlend));
        m_pGrid->SetTextMatrix(zeile, 3, std::to_string(slot.nGesamt - slot.nFehlend));
        m_pGrid->SetTextMatrix(zeile, 4, std::to_string(slot.nUnterricht));
        m_pGrid->SetTextMatrix(zeile, 5, std::to_string(slot.nKlausurKurse));
        ++zeile;
    }
    m_pGrid->AutoSize(0, 5);
    m_pGrid->SetRedraw(1);
}

void CKlausurMatrixStundenView::ZeileGewaehlt(int zeile)
{
    if (zeile < 1 || zeile > static_cast<int>(m_aSlots.size())) return;
    const CKlausurMatrixSlot& slot = m_aSlots[static_cast<std::size_t>(zeile - 1)];
    if (m_fnSlot) m_fnSlot(slot.nWochentag, slot.nStunde);
    TheDaten().m_nAktStunde = TheZeitraster().GetStundenNr(slot.nWochentag, slot.nStunde);
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kKmHintStunde);
}

// ---- CKlausurMatrixDetailView --------------------------------------------

CKlausurMatrixDetailView::CKlausurMatrixDetailView(QWidget* parent) : QWidget(parent)
{
    setObjectName("4175");
    m_pGrid = KmGitter(*this, "16713");
    m_pGrid->SetSelectionMode(grid::kAuswahlZeilen);
    m_pGrid->SetCols(5);
    m_pGrid->SetRows(1);
    m_pGrid->SetFixedRows(1);
    m_pGrid->SetTextMatrix(0, 0, LinguaText(6019, 1));
    m_pGrid->SetTextMatrix(0, 1, LinguaText(6020, 2));
    m_pGrid->SetTextMatrix(0, 2, LinguaText(6023, 3));
    m_pGrid->SetTextMatrix(0, 3, LinguaText(6024, 2));
    for (int s = 0; s < 3; ++s) m_pGrid->SetColAlignment(s, grid::kLinks);
    m_pGrid->AutoSize(0, 4);
    connect(m_pGrid, &CVSFlexGrid::klick, this, [this] { ZeileGewaehlt(m_pGrid->GetMouseRow()); });
}

CKlausurMatrixDetailView::~CKlausurMatrixDetailView() = default;

void CKlausurMatrixDetailView::Zeigen(std::vector<CKlausurMatrixDetail> zeilen)
{
    m_aZeilen = std::move(zeilen);
    m_pGrid->SetRedraw(0);
    m_pGrid->SetRows(static_cast<int>(m_aZeilen.size()) + 1);
    int zeile = 1;
    for (const CKlausurMatrixDetail& d : m_aZeilen) {
        m_pGrid->SetRowDataPtr(zeile, d.pStudent);
        m_pGrid->SetTextMatrix(zeile, 0, d.strStudent);
        m_pGrid->SetTextMatrix(zeile, 1, d.strKlasse);
        m_pGrid->SetTextMatrix(zeile, 2, d.strFach);
        m_pGrid->SetTextMatrix(zeile, 3, d.strUnt);
        m_pGrid->SetTextMatrix(zeile, 4, d.strStatistik);
        ++zeile;
    }
    m_pGrid->AutoSize(0, 4);
    m_pGrid->SetRedraw(1);
}

void CKlausurMatrixDetailView::ZeileGewaehlt(int zeile)
{
    if (zeile < 1 || zeile > static_cast<int>(m_aZeilen.size())) return;
    CStudent* student = m_aZeilen[static_cast<std::size_t>(zeile - 1)].pStudent;
    if (student == nullptr) return;
    TheDaten().SetAktElement(student);
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kKmHintElement);
}

// ---- CDlgKlausurName -----------------------------------------------------

CDlgKlausurName::CDlgKlausurName(QWidget* parent) : QDialog(parent)
{
    setObjectName("18378");
    setWindowTitle(QtLinguaText(61641, 1));
    auto* layout = new QVBoxLayout(this);
    auto* hinweis = new QLabel(QtLinguaText(61640, 1), this);
    hinweis->setObjectName("18376");
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);
    auto* felder = new QGridLayout;
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("18370");
    m_pText = new QLineEdit(this);
    m_pText->setObjectName("18371");
    felder->addWidget(new QLabel(QtLinguaText(6520, 1), this), 0, 0);
    felder->addWidget(m_pName, 0, 1);
    felder->addWidget(new QLabel(QtLinguaText(1003, 2), this), 1, 0);
    felder->addWidget(m_pText, 1, 1);
    layout->addLayout(felder);
    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QtLinguaText(9002, 1), this);
    ok->setObjectName("IDOK");
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    abbrechen->setObjectName("IDCANCEL");
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &CDlgKlausurName::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    m_pName->setFocus();
}

void CDlgKlausurName::accept()
{
    if (m_pName->text().trimmed().isEmpty()) {
        ShowMeldung(-6164201, "\n", -6164202);
        m_pName->setFocus();
        return;
    }
    QDialog::accept();
}

std::string CDlgKlausurName::Name() const { return m_pName->text().trimmed().toStdString(); }
std::string CDlgKlausurName::Text() const { return m_pText->text().toStdString(); }

// ---- CKlausurMatrixDruckDlg ----------------------------------------------

CKlausurMatrixDruckDlg::CKlausurMatrixDruckDlg(CFensterKlausurMatrix& fenster, std::vector<CKurs*> angeboten,
                                               QWidget* parent)
    : QDialog(parent), m_rFenster(fenster), m_apAngeboten(std::move(angeboten))
{
    setObjectName("4112");
    setWindowTitle(QtLinguaText(35014, 1));
    m_aWerte = m_rFenster.m_aDruckWerte;
    auto* haupt = new QVBoxLayout(this);
    m_pGruppe = new QGroupBox(this);
    auto* gruppe = new QHBoxLayout(m_pGruppe);
    auto* auswahl = new QPushButton(QtLinguaText(40193, 1), m_pGruppe);
    auswahl->setObjectName("16507");
    gruppe->addStretch(1);
    gruppe->addWidget(auswahl);
    haupt->addWidget(m_pGruppe);
    auto* knoepfe = new QGridLayout;
    auto* layoutKnopf = new QPushButton(QtLinguaText(61770, 1), this);
    layoutKnopf->setObjectName("16156");
    auto* seite = new QPushButton(QtLinguaText(9087, 1), this);
    seite->setObjectName("16161");
    auto* ok = new QPushButton(QtLinguaText(9002, 1), this);
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    knoepfe->addWidget(layoutKnopf, 0, 0);
    knoepfe->addWidget(seite, 0, 1);
    knoepfe->addWidget(ok, 1, 0);
    knoepfe->addWidget(abbrechen, 1, 1);
    haupt->addLayout(knoepfe);
    connect(auswahl, &QPushButton::clicked, this, &CKlausurMatrixDruckDlg::OnAuswahl);
    connect(layoutKnopf, &QPushButton::clicked, this, &CKlausurMatrixDruckDlg::OnLayout);
    connect(seite, &QPushButton::clicked, this, &CKlausurMatrixDruckDlg::OnSeite);
    connect(ok, &QPushButton::clicked, this, &CKlausurMatrixDruckDlg::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    UpdateAuswahl();
}

void CKlausurMatrixDruckDlg::UpdateAuswahl()
{
    m_apKurse = KursDruckAbgleichen(m_rFenster.m_aDruckAuswahl, m_apAngeboten);
    m_pGruppe->setTitle(QtText(KursDruckAuswahlText('c', m_apKurse.size(), m_apAngeboten.size())));
}

void CKlausurMatrixDruckDlg::OnAuswahl()
{
    if (KursDruckKurseWaehlen(m_apAngeboten, m_apKurse, m_rFenster.m_aDruckAuswahl, this)) UpdateAuswahl();
}

void CKlausurMatrixDruckDlg::OnLayout() { KursDruckLayout(m_aWerte[1], m_aWerte[0], this); }

void CKlausurMatrixDruckDlg::OnSeite() { KursDruckSeite(m_rFenster.m_Layout, &m_rFenster.m_Schrift, nullptr, this); }

void CKlausurMatrixDruckDlg::accept()
{
    m_rFenster.m_aDruckWerte = m_aWerte;
    QDialog::accept();
}
