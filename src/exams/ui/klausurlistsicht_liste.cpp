#include "exams/ui/klausurlistsicht_liste.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <string>

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "exams/ui/klausurkonflikt_ansicht.h"
#include "base/happ.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "exams/klausur.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/vsflexgridex.h"

namespace {

constexpr const char* kPlanAbschnitt = "Klausurplanung";
constexpr int kPlanAnsichten = 3;  // the views file
constexpr int kPlanListe = 200;    // the exam list of the print choice

struct SPlanKopf {
    int nr;
    int zeile;
};
// The headings of the ten logical columns.
constexpr std::array<SPlanKopf, kKlausurSpalten> kPlanKoepfe{
    {{9031, 2}, {6054, 1}, {6054, 2}, {6520, 1}, {1003, 2}, {6082, 2}, {6521, 3}, {6031, 1}, {6032, 1}, {1051, 2}}};

int SjBeginn() { return AktuellesSchuljahr().GetBeginn().GetTag(); }
int SjEnde() { return AktuellesSchuljahr().GetEnde().GetTag(); }

}  // namespace

CKlausurListeView::CKlausurListeView(CKlausurListe& liste, QWidget* parent) : CReportView(parent), m_Liste(liste)
{
    setObjectName("4138");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* zeile = new QHBoxLayout;
    m_pVon = new CDatumEdit(this);
    m_pVon->setObjectName("16707");
    m_pBis = new CDatumEdit(this);
    m_pBis->setObjectName("16708");
    m_pJahr = new QToolButton(this);
    m_pJahr->setObjectName("16709");
    m_pJahr->setCheckable(true);
    m_pJahr->setText(QStringLiteral("..."));
    m_pJahr->setToolTip(QString::fromUtf8("Zeitraum oder ganzes Schuljahr"));
    zeile->addWidget(m_pVon);
    zeile->addWidget(m_pBis);
    zeile->addWidget(m_pJahr);
    zeile->addStretch(1);
    layout->addLayout(zeile);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName("16554");
    m_pGrid->InitStandardStyle();
    layout->addWidget(m_pGrid, 1);

    std::iota(m_aSpalten.begin(), m_aSpalten.end(), 0);
    CSpaltenLayout(kPlanAbschnitt).Load(kSpalten, m_aSpalten, m_aBreiten, 0);
    const CHApp* app = CHApp::Get();
    const int flag = app != nullptr ? app->GetSettingInt(kPlanAbschnitt, "DateFlag", 0, kPlanAnsichten) : 0;
    const std::string datum = app != nullptr ? app->GetSettingString(kPlanAbschnitt, "Date", "", kPlanAnsichten) : "";
    m_Zeitraum.Lesen(flag, datum, SjBeginn(), SjEnde());
    ZeitraumUebergeben();

    m_fnMenue = [](QMenu& menue, const QPoint& punkt) {
        const QAction* gewaehlt = menue.exec(punkt);
        return gewaehlt != nullptr ? gewaehlt->data().toInt() : 0;
    };
    connect(m_pGrid, &CVSFlexGrid::vorZellwechsel, this, [this](int alt, int, int neu, int, bool& abbrechen) {
        if (m_bFuellt || alt == neu || neu < 1) return;
        if (KlausurBei(neu) == m_Liste.m_pAktuell) return;
        if (m_Liste.FrageSpeichern() == 2) abbrechen = true;
    });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int alt, int, int neu, int) {
        if (m_bFuellt || alt == neu || neu < 1) return;
        ZeileWaehlen(neu);
    });
    connect(m_pGrid, &CVSFlexGrid::nachSpaltenZug, this, [this](int spalte, int& position) {
        SpalteVerschoben(std::span<int>(m_aSpalten), kSpalten, spalte, position);
    });
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, [this](int, int) { BreitenMerken(); });
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, [this](short taste, short, float, float) {
        if (taste != 2 || m_pGrid->GetMouseRow() != 0) return;
        if (const int befehl = SpaltenMenue(QCursor::pos()); befehl != 0) BefehlAusfuehren(befehl);
    });
    connect(m_pJahr, &QToolButton::clicked, this, [this] { GanzesJahrUmschalten(); });
    connect(m_pVon, &QLineEdit::editingFinished, this, [this] { VonGeaendert(); });
    connect(m_pBis, &QLineEdit::editingFinished, this, [this] { BisGeaendert(); });
}

CKlausurListeView::~CKlausurListeView()
{
    BreitenMerken();
    CSpaltenLayout(kPlanAbschnitt).Save(kSpalten, m_aSpalten, m_aBreiten);
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(kPlanAbschnitt, "Date", m_Zeitraum.DatumText(), kPlanAnsichten);
        app->WriteSettingInt(kPlanAbschnitt, "DateFlag", m_Zeitraum.Flag(), kPlanAnsichten);
    }
}

void CKlausurListeView::OnInitialUpdate()
{
    PickerSetzen();
    m_pGrid->SetEditable(0);
    m_pGrid->SetCols(kSpalten);
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetRows(1);
    m_pGrid->SetFixedRows(1);
    m_pGrid->SetSelectionMode(grid::kAuswahlListe);
    m_pGrid->SetExplorerBar(grid::kKopfSortieren | grid::kKopfSpaltenZiehen | grid::kKopfSortMarke);
    m_pGrid->SetAllowUserResizing(1);
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        const SPlanKopf& kopf = kPlanKoepfe[static_cast<std::size_t>(spalte)];
        m_pGrid->SetTextMatrix(0, GS(spalte), LinguaText(kopf.nr, kopf.zeile));
    }
    m_pGrid->SetColAlignment(GS(9), grid::kLinks);
    const bool gespeichert = std::accumulate(m_aBreiten.begin(), m_aBreiten.end(), 0) != 0;
    if (gespeichert) {
        for (int spalte = 0; spalte < kSpalten; ++spalte) {
            m_pGrid->SetColWidth(GS(spalte), m_aBreiten[static_cast<std::size_t>(spalte)]);
            if (m_aBreiten[static_cast<std::size_t>(spalte)] == 0) m_pGrid->SetColHidden(GS(spalte), true);
        }
    }
    Fuellen();
    ErsteZeileAktuell();
    if (!gespeichert) {
        m_pGrid->AutoSize(0, kSpalten - 1);
        BreitenMerken();
    }
}

void CKlausurListeView::OnUpdate(std::uint32_t hint)
{
    if (hint == kHintNeu) {
        Fuellen();
        m_bFuellt = true;
        m_pGrid->SetRow(m_pGrid->GetRows() - 1);
        m_pGrid->SetCol(0);
        m_bFuellt = false;
    } else if (hint == kHintGeaendert) {
        Fuellen();
    }
}

void CKlausurListeView::ZeitraumUebergeben()
{
    m_Liste.m_ZeitraumVon = CDatum::FromTag(m_Zeitraum.nVon);
    m_Liste.m_ZeitraumBis = CDatum::FromTag(m_Zeitraum.nBis);
}

void CKlausurListeView::PickerSetzen()
{
    m_pVon->SetDatum(CDatum::FromTag(m_Zeitraum.nVon));
    m_pBis->SetDatum(CDatum::FromTag(m_Zeitraum.nBis));
    m_pVon->UpdateText();
    m_pBis->UpdateText();
    m_pJahr->setChecked(!m_Zeitraum.bGanzesJahr);
    ZeitraumUebergeben();
}

void CKlausurListeView::Fuellen()
{
    m_bFuellt = true;
    m_pGrid->SetRedraw(0);
    m_pGrid->SetRows(1);
    m_pGrid->SetRows(static_cast<int>(m_Liste.m_apKlausuren.size()) + 2);
    int flags = 0;
    if (m_Liste.GetKlasse() != nullptr) flags |= CKlausurIter::kKlasse;
    if (m_Liste.GetJahrgang() > 0) flags |= CKlausurIter::kJahrgang;
    CKlausurIter iter(m_Liste, flags, m_Liste.GetKlasse(), m_Liste.GetJahrgang());
    if (!m_Zeitraum.bGanzesJahr) {
        const CDatum von = CDatum::FromTag(m_Zeitraum.nVon);
        const CDatum bis = CDatum::FromTag(m_Zeitraum.nBis);
        iter.SetZeitraum(&von, &bis);
    }
    int zeile = 0;
    int aktuell = -1;
    while (CKlausur* klausur = iter.Next()) {
        ++zeile;
        m_pGrid->SetRowDataPtr(zeile, klausur);
        ZeileSchreiben(zeile, *klausur);
        if (klausur == m_Liste.m_pAktuell) aktuell = zeile;
    }
    m_pGrid->SetRows(zeile + 2);
    m_pGrid->SetRowDataPtr(zeile + 1, nullptr);
    const int auswahl = aktuell > 0 ? aktuell : zeile + 1;
    if (m_Liste.m_pAktuell == nullptr || aktuell > 0) {
        m_pGrid->SetRow(auswahl);
        m_pGrid->SetIsSelected(auswahl, true);
    }
    m_pGrid->SetRedraw(1);
    m_bFuellt = false;
}

void CKlausurListeView::ZeileSchreiben(int zeile, const CKlausur& klausur)
{
    const auto texte = KlausurZeilenTexte(klausur);
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        m_pGrid->SetTextMatrix(zeile, GS(spalte), texte[static_cast<std::size_t>(spalte)]);
    }
}

void CKlausurListeView::ZeileZeigen(const CKlausur& kopie)
{
    const int zeile = ZeileVon(m_Liste.m_pAktuell);
    if (m_Liste.m_pAktuell != nullptr && zeile > 0) ZeileSchreiben(zeile, kopie);
}

int CKlausurListeView::ZeileVon(const CKlausur* klausur) const
{
    if (klausur == nullptr) return -1;
    for (int zeile = 1; zeile < m_pGrid->GetRows(); ++zeile) {
        if (m_pGrid->GetRowDataPtr(zeile) == klausur) return zeile;
    }
    return -1;
}

CKlausur* CKlausurListeView::KlausurBei(int zeile) const
{
    if (zeile < 1 || zeile >= m_pGrid->GetRows()) return nullptr;
    // The rows hold the list's own exams.
    return const_cast<CKlausur*>(static_cast<const CKlausur*>(m_pGrid->GetRowDataPtr(zeile)));
}

void CKlausurListeView::ErsteZeileAktuell()
{
    CKlausur* erste = KlausurBei(1);
    m_bFuellt = true;
    m_pGrid->SetRow(1);
    m_bFuellt = false;
    if (erste == m_Liste.m_pAktuell) return;
    m_Liste.m_pAktuell = erste;
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kHintGeaendert);
}

bool CKlausurListeView::ZeileWaehlen(int zeile)
{
    CKlausur* klausur = KlausurBei(zeile);
    if (klausur == m_Liste.m_pAktuell) return true;
    m_Liste.m_pAktuell = klausur;
    if (klausur == nullptr) m_pGrid->SetCol(0);
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kHintGeaendert);
    SammleAuswahl();
    if (m_fnAuswahlGewechselt) m_fnAuswahlGewechselt();
    return true;
}

void CKlausurListeView::SammleAuswahl()
{
    m_Liste.m_apAuswahl.clear();
    for (int i = 0; i < m_pGrid->GetSelectedRows(); ++i) {
        if (CKlausur* klausur = KlausurBei(m_pGrid->GetSelectedRow(i))) m_Liste.m_apAuswahl.push_back(klausur);
    }
}

void CKlausurListeView::GanzesJahrUmschalten()
{
    m_Zeitraum.GanzesJahrUmschalten(SjBeginn(), SjEnde());
    PickerSetzen();
    Fuellen();
    ErsteZeileAktuell();
}

void CKlausurListeView::VonGeaendert()
{
    m_pVon->Parse(1);
    if (m_pVon->GetDatum().GetTag() == m_Zeitraum.nVon && !m_Zeitraum.bGanzesJahr) return;
    m_Zeitraum.VonSetzen(m_pVon->GetDatum().GetTag());
    PickerSetzen();
    Fuellen();
    ErsteZeileAktuell();
}

void CKlausurListeView::BisGeaendert()
{
    m_pBis->Parse(1);
    if (m_pBis->GetDatum().GetTag() == m_Zeitraum.nBis && !m_Zeitraum.bGanzesJahr) return;
    m_Zeitraum.BisSetzen(m_pBis->GetDatum().GetTag());
    PickerSetzen();
    Fuellen();
    ErsteZeileAktuell();
}

void CKlausurListeView::BreitenMerken()
{
    if (m_pGrid->GetCols() == kSpalten) KlausurBreitenMerken(*m_pGrid, m_aSpalten, m_aBreiten);
}

bool CKlausurListeView::SpalteSichtbar(int spalte) const { return KlausurSpalteSichtbar(*m_pGrid, GS(spalte)); }

void CKlausurListeView::SpalteUmschalten(int spalte)
{
    if (spalte < 0 || spalte >= kSpalten) return;
    KlausurSpalteUmschalten(*m_pGrid, GS(spalte));
    BreitenMerken();
}

int CKlausurListeView::SpaltenMenue(const QPoint& punkt)
{
    // The popup names the columns as the print lists do: "Datum" first.
    constexpr std::array<SPlanKopf, kSpalten> kMenue{
        {{6056, 1}, {6054, 1}, {6054, 2}, {6520, 1}, {1003, 2}, {6082, 2}, {6521, 3}, {6031, 1}, {6032, 1}, {1051, 2}}};
    QMenu menue(this);
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        const SPlanKopf& kopf = kMenue[static_cast<std::size_t>(spalte)];
        QAction* eintrag = menue.addAction(QtText(LinguaText(kopf.nr, kopf.zeile)));
        eintrag->setData(kSpalteErste + spalte);
        eintrag->setCheckable(true);
        eintrag->setChecked(SpalteSichtbar(spalte));
    }
    return m_fnMenue ? m_fnMenue(menue, punkt) : 0;
}

std::string CKlausurListeView::KopierText() const { return GridCopyText(*m_pGrid, '\t', false); }

bool CKlausurListeView::BefehlAusfuehren(int id)
{
    if (id >= kSpalteErste && id < kSpalteErste + kSpalten) {
        SpalteUmschalten(id - kSpalteErste);
        return true;
    }
    if (id == kKopieren) {
        CopyToClipboard(KopierText(), 0);
        return true;
    }
    return CReportView::BefehlAusfuehren(id);
}

std::optional<bool> CKlausurListeView::BefehlFrei(int id) const
{
    if (id == kKopieren || (id >= kSpalteErste && id < kSpalteErste + kSpalten)) return true;
    return CReportView::BefehlFrei(id);
}

void CKlausurListeView::FilePrint()
{
    SammleAuswahl();
    KlausurListeDrucken(this, kPlanListe, false, IsDruckAusVorschau() != 0);
}

void CKlausurListeView::FilePrintPreview()
{
    SammleAuswahl();
    KlausurListeDrucken(this, kPlanListe, true, false);
}
