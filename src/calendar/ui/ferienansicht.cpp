// The holiday list pane of the holidays window.

#include "calendar/ui/ferienansicht.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/aktivierung.h"
#include "base/ui/qttext.h"
#include "base/winstil.h"
#include "calendar/ui/schuljkalender_ferien.h"
#include "calendar/fenster_ferien.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/ferien.h"
#include "model/untdatenbank.h"
#include "views/ferienbericht.h"

namespace {

constexpr int kFerienRecht = 240;

// Edit box and label of each column: control numbers and label texts.
struct FerienFeld {
    int edit;
    int textNr;
    int unterNr;
};
constexpr std::array<FerienFeld, CFerienListe::kSpalten> kFerienFelder{{
    {18015, 1001, 2}, {18014, 1002, 2}, {18065, 6054, 1}, {18066, 6054, 2}, {18067, 1015, 3},
}};

bool FerienRecht() { return CDbTabUser::HatRecht(kFerienRecht, 0, 130) != 0; }

}  // namespace

CViewFerien::CViewFerien(QWidget* parent)
    : CReportView(parent), m_pGrid(new CVSFlexGridEx(this)), m_Liste(*m_pGrid, *this)
{
    setObjectName(QStringLiteral("CViewFerien"));
    auto* layout = new QGridLayout(this);
    for (int s = 0; s < CFerienListe::kSpalten; ++s) {
        const FerienFeld& feld = kFerienFelder[static_cast<std::size_t>(s)];
        layout->addWidget(new QLabel(QtText(LinguaText(feld.textNr, feld.unterNr)), this), 0, s);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(feld.edit));
        layout->addWidget(edit, 1, s);
        m_aFelder[static_cast<std::size_t>(s)] = edit;
        connect(edit, &QLineEdit::editingFinished, this, [this, s] { OnFeldVerlassen(s); });
    }
    m_pLoeschen = new QPushButton(QtText(LinguaText(9036, 3)), this);
    m_pLoeschen->setObjectName(QString::number(kIdLoeschen));
    layout->addWidget(m_pLoeschen, 1, CFerienListe::kSpalten);
    layout->addWidget(m_pGrid, 2, 0, 1, CFerienListe::kSpalten + 1);
    layout->setRowStretch(2, 1);
    connect(m_pLoeschen, &QPushButton::clicked, this, [this] { OnLoeschen(); });

    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) {
        m_Liste.ZelleBearbeitet(zeile, spalte);
        FelderZeigen();
    });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int, int) {
        m_Liste.ZeileLaden();
        FelderZeigen();
    });
    connect(m_pGrid, &CVSFlexGrid::nachSortieren, this, [this](int, short&) { m_Liste.Sortiert(); });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) {
        if (taste == kTasteEntf && m_pLoeschen->isEnabled()) OnLoeschen();
    });
    BeiAktivierung(*this, [this] { OnActivateView(); });
}

CViewFerien::~CViewFerien()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
}

void CViewFerien::SetDokument(CHDoc* doc)
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = doc;
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

void CViewFerien::OnInitialUpdate()
{
    setWindowTitle(QtText(LinguaText(6026, 1)));
    const bool recht = FerienRecht();
    m_pLoeschen->setEnabled(recht);
    for (QLineEdit* edit : m_aFelder) edit->setEnabled(recht);
    m_pGrid->InitStandardStyle();
    m_Liste.Einrichten();
    FelderZeigen();
}

void CViewFerien::FelderZeigen()
{
    for (int s = 0; s < CFerienListe::kSpalten; ++s) {
        const std::string* text = nullptr;
        switch (s) {
        case CFerienListe::kKurzname: text = &m_Liste.m_strKurzname; break;
        case CFerienListe::kLangname: text = &m_Liste.m_strLangname; break;
        case CFerienListe::kVon: text = &m_Liste.m_strVon; break;
        case CFerienListe::kBis: text = &m_Liste.m_strBis; break;
        default: text = &m_Liste.m_strWoche; break;
        }
        Feld(s)->setText(QtText(*text));
    }
}

void CViewFerien::OnFeldVerlassen(int spalte)
{
    if (m_pKalender == nullptr) return;
    m_Liste.FeldUebernehmen(spalte, Feld(spalte)->text().toStdString());
    FelderZeigen();
}

void CViewFerien::OnLoeschen()
{
    if (m_pKalender == nullptr) return;
    m_Liste.Loeschen();
    FelderZeigen();
}

void CViewFerien::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & CSchuljKalenderFerien::kHintFerien) != 0 && sender != nullptr &&
        sender == static_cast<IHDocAnsicht*>(m_pKalender)) {
        m_Liste.PaneGeaendert();
        FelderZeigen();
    }
    if (m_fnLayoutHint) m_fnLayoutHint(hint);
}

void CViewFerien::NeuKopieren()
{
    if (m_pKalender == nullptr) return;
    m_pKalender->FerienNeuKopieren();
    m_Liste.NeuKopiert();
    FelderZeigen();
}

void CViewFerien::OnActivateView()
{
    TheDaten().m_nHilfeKontext = kHilfeKontext;
    int zaehler = 0;
    if (CDb::QueueElement(&TheFerienFenster(), zaehler, kDbTabelle) == 1) NeuKopieren();
}

void CViewFerien::SchliessenFragen()
{
    if (!m_Liste.Geaendert() || m_bSchliessen || m_pKalender == nullptr || !FerienRecht()) return;
    const std::string frage = LinguaText(8097, 1) + ": " + LinguaText(8007, 1) + "?";
    if (ShowMeldungText(frage, MB_YESNO) == IDYES) m_pKalender->UebernahmeFerien();
}

void CViewFerien::Drucken(bool vorschau)
{
    SetBericht(std::make_unique<CFerienBericht>(*m_pGrid));
    if (vorschau) {
        CReportView::FilePrintPreview();
    } else {
        CReportView::FilePrint();
    }
}

void CViewFerien::FilePrint() { Drucken(false); }

void CViewFerien::FilePrintPreview() { Drucken(true); }

std::vector<const CFerien*> CViewFerien::FerienSammeln() const
{
    if (m_pKalender == nullptr) return {};
    return m_pKalender->FerienSammeln();
}

CFerien* CViewFerien::FerienBearbeiten(const CFerien* ferien)
{
    return m_pKalender != nullptr ? m_pKalender->FerienBearbeiten(ferien) : nullptr;
}

void CViewFerien::FerienEntfernen(const CFerien* ferien)
{
    if (m_pKalender != nullptr) m_pKalender->FerienEntfernen(ferien);
}

void CViewFerien::FerienAnhaengen(std::unique_ptr<CFerien> ferien)
{
    if (m_pKalender != nullptr) m_pKalender->FerienAnhaengen(std::move(ferien));
}

void CViewFerien::FerienGeaendert()
{
    if (m_pDoc == nullptr) return;
    m_pDoc->SetModifiedFlag();
    m_pDoc->UpdateAllViews(this, CSchuljKalenderFerien::kHintFerien);
}
