// The offering pane of the band-condition window: a grade and a class, the
// courses offered there that the current condition lacks, and the arrows
// that move courses into and out of the condition.

#include "courses/ui/kbd_panes.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "base/texttabelle.h"
#include "base/ui/aktivierung.h"
#include "base/ui/qttext.h"
#include "courses/kopplung_fenster.h"
#include "courses/kursbestand.h"
#include "grid/bereich.h"
#include "grid/ui/elementcombos.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kKbdKlaFilter = CElementFilterCombo::kNurKursKlassen | CElementFilterCombo::kNurJahrgang;

QToolButton* KbdPfeil(QWidget* eltern, int id, QStyle::StandardPixmap bild)
{
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(QString::number(id));
    knopf->setIcon(eltern->style()->standardIcon(bild));
    knopf->setFixedSize(34, 30);
    return knopf;
}

}  // namespace

CDlgKbdKla::CDlgKbdKla(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(kDialogId));
    m_pJahrgangLabel = new QLabel(this);
    m_pJahrgangLabel->setObjectName(QString::number(kJahrgangLabelId));
    m_pKlasseLabel = new QLabel(this);
    m_pKlasseLabel->setObjectName(QString::number(kKlasseLabelId));
    m_pJahrgang = new CElementFilterCombo(this);
    m_pJahrgang->setObjectName(QString::number(kJahrgangId));
    m_pKlasse = new CElementFilterCombo(this);
    m_pKlasse->setObjectName(QString::number(kKlasseId));
    m_pLinks = KbdPfeil(this, kLinksId, QStyle::SP_ArrowLeft);
    m_pRechts = KbdPfeil(this, kRechtsId, QStyle::SP_ArrowRight);
    m_pGrid = new CFlexGridBh(this);
    m_pGrid->setObjectName(QString::number(kGridId));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(3, 0, 3, 3);
    layout->addWidget(m_pJahrgangLabel, 0, 0, 1, 2);
    layout->addWidget(m_pKlasseLabel, 0, 2);
    layout->addWidget(m_pJahrgang, 1, 0, 1, 2);
    layout->addWidget(m_pKlasse, 1, 2);
    auto* pfeile = new QVBoxLayout;
    pfeile->addWidget(m_pLinks);
    pfeile->addWidget(m_pRechts);
    pfeile->addStretch();
    layout->addLayout(pfeile, 2, 0);
    layout->addWidget(m_pGrid, 2, 1, 1, 3);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(2, 1);

    connect(m_pJahrgang, &QComboBox::currentIndexChanged, this, [this] { JahrgangGewaehlt(); });
    connect(m_pKlasse, &QComboBox::currentIndexChanged, this, [this] {
        if (m_bInitialisiert) AuswahlAuffrischen();
    });
    connect(m_pLinks, &QToolButton::clicked, this, [this] { Hinzufuegen(); });
    connect(m_pRechts, &QToolButton::clicked, this, [this] {
        if (m_pPanes != nullptr && m_pPanes->bedingungen != nullptr) m_pPanes->bedingungen->Entfernen();
    });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int, int) {
        if (!m_pGrid->m_bFuellen) m_pGrid->TrackCurrentCell();
    });
    BeiAktivierung(*this, [] {
        TheDaten().m_nHilfeKontext = kHilfe;
        TheKursBestand().EnsureKurse();
    });
}

void CDlgKbdKla::OnInitialUpdate()
{
    TheKursBestand().EnsureKurse();
    m_pKlasseLabel->setText(QtText(LinguaText(6020, 1) + ":"));
    m_pJahrgangLabel->setText(QtText(LinguaText(11207, 3) + ":"));
    m_pJahrgang->Fill('=', CElementFilterCombo::kNurKursKlassen, kJahrgangId);
    m_nJahrgang = m_pJahrgang->GetSelectedNumber();
    m_pKlasse->SetJahrgangFilter(static_cast<std::uint8_t>(m_nJahrgang));
    m_pKlasse->Fill('K', kKbdKlaFilter, kKlasseId);
    m_pGrid->InitGrid(nullptr, nullptr, 0, 1, kSpalten, CFlexGridBhLogik::kOptionNurLesen);
    m_pGrid->SetSize(kSpalten, 10);
    m_bInitialisiert = true;
    AuswahlAuffrischen();
}

void CDlgKbdKla::JahrgangGewaehlt()
{
    if (!m_bInitialisiert) return;
    const int jahrgang = m_pJahrgang->GetSelectedNumber();
    if (jahrgang != m_nJahrgang) {
        m_nJahrgang = jahrgang;
        m_pKlasse->SetJahrgangFilter(static_cast<std::uint8_t>(jahrgang));
        const QSignalBlocker still(m_pKlasse);
        m_pKlasse->Fill('K', kKbdKlaFilter | CElementFilterCombo::kNeuFuellen, kKlasseId);
    }
    AuswahlAuffrischen();
}

void CDlgKbdKla::OnUpdate(std::uint32_t hint)
{
    if ((hint & CKbdForm::kHintKurse) == 0 || !m_bInitialisiert) return;
    m_pGrid->SetRow(0);
    AuswahlAuffrischen();
}

void CDlgKbdKla::AuswahlAuffrischen()
{
    if (!m_bInitialisiert || m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    m_pPanes->fenster->FillAuswahl(static_cast<CKla*>(m_pKlasse->GetSelectedElement()), m_nJahrgang);
    GridFuellen();
}

void CDlgKbdKla::GridFuellen()
{
    if (!m_bInitialisiert || m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    CKbdFenster& fenster = *m_pPanes->fenster;
    if (!fenster.AngebotGueltig()) fenster.FillAuswahl(fenster.m_pKlasse, fenster.m_nJahrgang);
    fenster.MarkAngebot();
    m_apZeilen.assign(fenster.m_apAngebot.begin(), fenster.m_apAngebot.end());
    m_pGrid->m_pZeilen = &m_apZeilen;
    for (int z = m_pGrid->GetFixedRows(); z < m_pGrid->GetRows(); ++z) m_pGrid->SetIsSelected(z, false);
    // The courses the condition lists already stay out of the offer.
    m_pGrid->FillFromRowList(CFlexGridBhLogik::kOhneMarkierte);
}

std::vector<CKurs*> CDlgKbdKla::AusgewaehlteKurse() const
{
    std::vector<CKurs*> kurse;
    if (m_pPanes == nullptr || m_pPanes->fenster == nullptr || !m_pPanes->fenster->AngebotGueltig()) return kurse;
    for (int z = m_pGrid->GetFixedRows(); z < m_pGrid->GetRows(); ++z) {
        const void* kurs = m_pGrid->GetRowObject(z);
        if (kurs != nullptr && m_pGrid->GetIsSelected(z)) kurse.push_back(const_cast<CKurs*>(static_cast<const CKurs*>(kurs)));
    }
    return kurse;
}

void CDlgKbdKla::Hinzufuegen()
{
    if (m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    if (CDbTabUser::CheckEdit(nullptr, CDb::kAktionBandBed, 0, 0) == 0) return;
    const std::vector<CKurs*> kurse = AusgewaehlteKurse();
    if (kurse.empty() || !m_pPanes->fenster->AddKurse(kurse)) return;
    if (m_pPanes->bedingungen != nullptr) m_pPanes->bedingungen->FillGrid();
    KbdNebenPanesAuffrischen(*m_pPanes);
}
