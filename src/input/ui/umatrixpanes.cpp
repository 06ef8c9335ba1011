#include "input/ui/umatrixpanes.h"

#include <algorithm>
#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "base/datum.h"
#include "base/fensternachricht.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/fenster_untmatrix.h"
#include "grid/elementauswahl.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/elementauswahldlg.h"
#include "grid/ui/spinbuttonex.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrix.h"
#include "input/ui/umatrixgrid.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/fachauswahlliste.h"
#include "model/sttafel.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"

namespace {

// "Wenn nach dem Zellinhalt selektiert wird muß die Zelle ein Element enthalten."
constexpr int kFormZellFilterMeldung = 61046;
constexpr int kFormFilterText = 61012;
constexpr int kFormAuswahlText = 40193;
constexpr int kFormWocheText = 61035;
constexpr int kFormHilfeText = 8083;
constexpr int kFormUMatrixText = 16511;

// The kind letters of the three entries, in the order of their index.
constexpr std::array<char, 3> kFormArten{'F', 'K', 'L'};

// The entry text of a kind: "Fach", "Klasse(n)", "Lehrer".
std::string FormArtText(char art)
{
    switch (art) {
    case 'F': return LinguaText(1053, 2);
    case 'K': return LinguaText(1051, 2);
    default: return LinguaText(1052, 2);
    }
}

// "Fach" 0, "Klasse(n)" 1, anything else 2.
int FormArtIndex(const QString& text)
{
    if (text == QtText(FormArtText('F'))) return 0;
    if (text == QtText(FormArtText('K'))) return 1;
    return 2;
}

// The index that is neither x nor y.
int FormUebrigerIndex(int x, int y)
{
    if (x + y == 1) return 2;
    if (x + y == 2) return 1;
    return 0;
}

// The kind a selection of row (column) lines holds: classes grouped by
// curriculum or department are chosen by those.
char FormAuswahlArt(char art)
{
    const CUMatrixOptionen& o = CUMatrix::Opt();
    if (art == 'K' && o.m_bKlaStundentafel != 0) return 'S';
    if (art == 'K' && o.m_bKlaAbteilung != 0) return 'M';
    return art;
}

}  // namespace

CUMatrixFormView::CUMatrixFormView(QWidget* parent) : QWidget(parent)
{
    m_fnDialog = [](QDialog& dialog) { return dialog.exec(); };
    Aufbauen();
}

CUMatrixFormView::~CUMatrixFormView() = default;

void CUMatrixFormView::Aufbauen()
{
    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(6, 4, 6, 4);
    auto* arten = new QGridLayout();
    haupt->addLayout(arten);
    for (int b = 0; b < 3; ++b) {
        // "Zeilen", "Spalten", "Zellen"
        arten->addWidget(new QLabel(QtText(LinguaText(kFormUMatrixText, 2 + b)), this), 0, b);
        m_apArt[b] = new QComboBox(this);
        arten->addWidget(m_apArt[b], 1, b);
        m_apName[b] = new QLineEdit(this);
        m_apName[b]->setReadOnly(true);
        arten->addWidget(m_apName[b], 2, b);
        m_apFilter[b] = new QCheckBox(QtText(LinguaText(kFormFilterText, 1)), this);
        arten->addWidget(m_apFilter[b], 3, b);
        connect(m_apArt[b], &QComboBox::currentIndexChanged, this, [this, b](int) {
            if (!m_bFuellen) OnArtChange(b);
        });
    }
    arten->setRowStretch(4, 1);
    connect(m_apFilter[0], &QCheckBox::clicked, this, [this] { OnZeilenFilter(); });
    connect(m_apFilter[1], &QCheckBox::clicked, this, [this] { OnSpaltenFilter(); });
    connect(m_apFilter[2], &QCheckBox::clicked, this, [this] { OnZellFilter(); });

    auto* liste = new QVBoxLayout();
    haupt->addLayout(liste);
    liste->addWidget(new QLabel(QtText(LinguaText(kFormUMatrixText, 6)), this));  // "U-Nr/Std"
    m_pUntListe = new QListWidget(this);
    liste->addWidget(m_pUntListe);
    connect(m_pUntListe, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_bFuellen) OnSelchangeUntListe();
    });

    auto* rechts = new QVBoxLayout();
    haupt->addLayout(rechts);
    rechts->addWidget(new QLabel(QtText(LinguaText(kFormWocheText, 1)), this));  // "Auswahl der Woche"
    auto* woche = new QHBoxLayout();
    rechts->addLayout(woche);
    m_pWoche = new CDatumEdit(this);
    m_pWoche->SetOptionen(CDatumEdit::kWoche);
    m_pSpin = new CSpinButtonEx(this);
    m_pSpin->SetDatumEdit(m_pWoche);
    woche->addWidget(m_pWoche);
    woche->addWidget(m_pSpin);
    m_pWoche->hide();
    m_pSpin->hide();
    // The field sets its text once a typed or stepped date is taken.
    connect(m_pWoche, &QLineEdit::textChanged, this, [this] {
        if (!m_bFuellen && m_pWoche->IsTextSetzen()) OnWoche();
    });
    for (int i = 0; i < 2; ++i) {
        m_apRahmen[i] = new QGroupBox(this);
        auto* innen = new QVBoxLayout(m_apRahmen[i]);
        m_apKnopf[i] = new QPushButton(QtText(LinguaText(kFormAuswahlText, 1)), m_apRahmen[i]);  // "&Auswahl..."
        innen->addWidget(m_apKnopf[i]);
        rechts->addWidget(m_apRahmen[i]);
        connect(m_apKnopf[i], &QPushButton::clicked, this, [this, i] { OnAuswahl(i == 0); });
    }
    auto* hilfe = new QPushButton(QtText(LinguaText(kFormHilfeText, 1)), this);  // "Hilfe"
    rechts->addWidget(hilfe);
    rechts->addStretch();
    connect(hilfe, &QPushButton::clicked, this, [] {
        // Gap: no rule describes the help file, so Help only records its topic.
        TheDaten().m_nHilfeKontext = kHilfeThema;
    });
}

void CUMatrixFormView::SetPanes(CUMatrixGridView* grid, CUMatrixDetailView* detail)
{
    m_pGrid = grid;
    m_pDetail = detail;
}

void CUMatrixFormView::OnInitialUpdate()
{
    {
        const QScopedValueRollback<bool> fuellen(m_bFuellen, true);
        std::array<std::string, 3> texte{FormArtText('F'), FormArtText('K'), FormArtText('L')};
        std::sort(texte.begin(), texte.end());
        for (QComboBox* box : m_apArt) {
            box->clear();
            for (const std::string& text : texte) box->addItem(QtText(text));
        }
    }
    ArtenZeigen();
    FilterZeigen();
    CUMatrix& m = TheUMatrix();
    m.Build(false);
    UpdateWoche();
    UpdateAuswahl();
    if (m.IsLeer()) {
        ClearUntListe();
        return;
    }
    FillUntListe(0, 0, 0);
    ShowKoepfe(0, 0);
}

void CUMatrixFormView::ArtWaehlen(int box, char art)
{
    const QScopedValueRollback<bool> fuellen(m_bFuellen, true);
    m_apArt[box]->setCurrentIndex(m_apArt[box]->findText(QtText(FormArtText(art))));
}

void CUMatrixFormView::ArtenZeigen()
{
    const CUMatrixOptionen& o = CUMatrix::Opt();
    ArtWaehlen(0, o.m_cZeilenArt);
    ArtWaehlen(1, o.m_cSpaltenArt);
    ArtWaehlen(2, o.m_cZellArt);
}

void CUMatrixFormView::FilterZeigen()
{
    m_apFilter[0]->setChecked(GetZeilenFilter() != 0);
    m_apFilter[1]->setChecked(GetSpaltenFilter() != 0);
    m_apFilter[2]->setChecked(GetZellFilter() != 0);
}

// ---- the cell ----

void CUMatrixFormView::FillUntListe(int zeile, int spalte, int partner)
{
    if (zeile < 0 || spalte < 0) return;
    CUMatrix& m = TheUMatrix();
    CUMatrixZelle* zelle = m.GetZelle(zeile, spalte, partner != 0);
    const QScopedValueRollback<bool> fuellen(m_bFuellen, true);
    m_pUntListe->clear();
    if (zelle == nullptr || zelle->m_Unr.empty()) return;
    zelle->SortUnt();
    for (const std::string& text : zelle->m_StdTexte) m_pUntListe->addItem(QtText(text));
    const int index = m.TakeAktIndex();
    m_pUntListe->setCurrentRow(index < m_pUntListe->count() ? index : 0);
}

void CUMatrixFormView::ClearUntListe()
{
    const QScopedValueRollback<bool> fuellen(m_bFuellen, true);
    m_pUntListe->clear();
}

int CUMatrixFormView::GetUntIndex() const { return m_pUntListe->currentRow(); }

void CUMatrixFormView::ShowKoepfe(int zeile, int spalte)
{
    std::array<std::string, 3> texte;
    TheUMatrix().GetZellKoepfe(zeile, spalte, std::max(GetUntIndex(), 0), texte[0], texte[1], texte[2]);
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const std::array<char, 3> arten{o.m_cZeilenArt, o.m_cSpaltenArt, o.m_cZellArt};
    for (std::size_t b = 0; b < 3; ++b) {
        m_apName[b]->setText(QtText(texte[b]));
        if (arten[b] == 'L') m_strAktLehrer = texte[b];
    }
}

void CUMatrixFormView::OnSelchangeUntListe()
{
    CUMatrix& m = TheUMatrix();
    if (m_pGrid == nullptr) return;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const int gridZeile = m_pGrid->GetZeile();
    const int gridSpalte = m_pGrid->GetSpalte();
    const int zeile = gridZeile - o.m_nKopfZeilen;
    const int spalte = gridSpalte - o.m_nKopfSpalten;
    const int s = GetUntIndex();
    if (zeile < 0 || spalte < 0 || s < 0) return;
    if (m.m_bVergleich != 0) {
        VergleichWahl(gridZeile, gridSpalte, spalte, s);
        return;
    }
    CUnt* unt = nullptr;
    m.GetZellUnt(zeile, s, spalte, unt, GetSpaltenFilter() != 0);
    ShowKoepfe(zeile, spalte);
    m_pGrid->SetZellText(gridZeile, gridSpalte, zeile, spalte, s);
    m_pGrid->MarkUnt(unt);
    if (m_pDetail != nullptr) m_pDetail->ShowUnt(unt, 0, m.GetZellText(zeile, spalte, s));
    m_pGrid->VorschlagNachfuehren(zeile, spalte, s, unt);
}

// ---- kinds ----

void CUMatrixFormView::OnArtChange(int box)
{
    int r = FormArtIndex(m_apArt[0]->currentText());
    int c = FormArtIndex(m_apArt[1]->currentText());
    int z = FormArtIndex(m_apArt[2]->currentText());
    // The box the user changed keeps its choice; the box that held the
    // same kind takes the kind left over.
    if (r == c) {
        if (box == 0) {
            c = FormUebrigerIndex(r, z);
        } else {
            r = FormUebrigerIndex(c, z);
        }
    }
    if (r == z) {
        if (box == 0) {
            z = FormUebrigerIndex(r, c);
        } else {
            r = FormUebrigerIndex(z, c);
        }
    }
    if (c == z) {
        if (box == 1) {
            z = FormUebrigerIndex(r, c);
        } else {
            c = FormUebrigerIndex(z, r);
        }
    }
    CUMatrixOptionen& o = CUMatrix::Opt();
    o.m_cZeilenArt = kFormArten[static_cast<std::size_t>(r)];
    o.m_cSpaltenArt = kFormArten[static_cast<std::size_t>(c)];
    o.m_cZellArt = kFormArten[static_cast<std::size_t>(z)];
    ArtenZeigen();
    // The element window shows the kind of the cells.
    NachrichtAnAlle(CDaten::kArtZeigenNachricht, static_cast<unsigned char>(o.m_cZellArt), 0);
    UpdateAuswahl();
    CUMatrix& m = TheUMatrix();
    if (m.m_bVergleich == 0) {
        m.Clear();
        m.Build(false);
    }
    ErsteZelle();
    if (m.m_bVergleich != 0) {
        VergleichNeuBauen();
    } else if (m_pGrid != nullptr) {
        m_pGrid->Refresh();
        m_pGrid->ClearDruckListen();
    }
    MarkDokumentGeaendert();
}

void CUMatrixFormView::ErsteZelle()
{
    if (m_pGrid == nullptr) return;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const CVSFlexGridEx& g = m_pGrid->Grid();
    if (!TheUMatrix().IsLeer() && g.GetRows() > o.m_nKopfZeilen && g.GetCols() > o.m_nKopfSpalten) {
        m_pGrid->SetAktuell(o.m_nKopfZeilen, o.m_nKopfSpalten);
    } else {
        m_pGrid->SetAktuell(0, 0);
    }
}

// ---- filters ----

int CUMatrixFormView::GetZeilenFilter() const { return TheUntMatrixFenster().m_bZeilenFilter; }

int CUMatrixFormView::GetSpaltenFilter() const { return TheUntMatrixFenster().m_bSpaltenFilter; }

int CUMatrixFormView::GetZellFilter() const { return TheUntMatrixFenster().m_bZellFilter; }

void CUMatrixFormView::OnZeilenFilter() { FilterUmschalten(TheUntMatrixFenster().m_bZeilenFilter, 0); }

void CUMatrixFormView::OnSpaltenFilter() { FilterUmschalten(TheUntMatrixFenster().m_bSpaltenFilter, 1); }

void CUMatrixFormView::FilterUmschalten(int& schalter, int modus)
{
    schalter = schalter != 0 ? 0 : 1;
    FilterZeigen();
    if (m_pGrid != nullptr) m_pGrid->FilterLeere(modus, schalter != 0);
    MarkDokumentGeaendert();
}

void CUMatrixFormView::OnZellFilter()
{
    CFensterUntMatrix& f = TheUntMatrixFenster();
    CUMatrix& m = TheUMatrix();
    if (f.m_bZellFilter == 0 && m.GetAktElement() == nullptr) {
        ShowMeldung(kFormZellFilterMeldung);
        FilterZeigen();
        return;
    }
    f.m_bZellFilter = f.m_bZellFilter != 0 ? 0 : 1;
    if (f.m_bZellFilter != 0) {
        f.m_bZeilenFilter = 0;
        f.m_bSpaltenFilter = 0;
        ArtenZeigen();
    }
    FilterZeigen();
    m.Clear();
    m.Build(f.m_bZellFilter != 0);
    if (m_pGrid != nullptr) {
        m_pGrid->BuildGrid(f.m_bZellFilter != 0);
        const CUMatrixOptionen& o = CUMatrix::Opt();
        FillUntListe(m_pGrid->GetZeile() - o.m_nKopfZeilen, m_pGrid->GetSpalte() - o.m_nKopfSpalten, 0);
    }
    MarkDokumentGeaendert();
}

// ---- week ----

void CUMatrixFormView::UpdateWoche()
{
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const QScopedValueRollback<bool> fuellen(m_bFuellen, true);
    m_pWoche->show();
    m_pSpin->show();
    if (o.m_nWoche != 0) m_pWoche->SetDatum(CDatum::FromTag(o.m_nWoche));
    m_pWoche->UpdateText();
    m_pWoche->setEnabled(o.m_bWoche != 0);
    m_pSpin->setEnabled(o.m_bWoche != 0);
}

void CUMatrixFormView::OnWoche()
{
    CUMatrix::Opt().m_nWoche = m_pWoche->GetDatum().GetTag();
    if (TheUMatrix().m_bVergleich != 0) {
        VergleichNeuBauen();
    } else if (m_pGrid != nullptr) {
        m_pGrid->Refresh();
    }
    MarkDokumentGeaendert();
}

// ---- element selections ----

void CUMatrixFormView::AuswahlFuellen(bool zeilen, bool behalten)
{
    CElementPtrListe& auswahl = zeilen ? m_ZeilenAuswahl : m_SpaltenAuswahl;
    CElementAuswahl fuellen(auswahl, 0);
    fuellen.FillListe(behalten ? CElementAuswahl::kBehalten : CElementAuswahl::kAlle);
    m_apRahmen[zeilen ? 0 : 1]->setTitle(QtText(fuellen.GetAuswahlText()));
}

void CUMatrixFormView::UpdateAuswahl()
{
    const CUMatrixOptionen& o = CUMatrix::Opt();
    for (const bool zeilen : {true, false}) {
        CElementPtrListe& auswahl = zeilen ? m_ZeilenAuswahl : m_SpaltenAuswahl;
        const char art = FormAuswahlArt(zeilen ? o.m_cZeilenArt : o.m_cSpaltenArt);
        const bool behalten = !auswahl.m_apElemente.empty() && auswahl.GetArt() == art;
        auswahl.SetArt(art);
        // Subject groups are no elements to choose.
        m_apKnopf[zeilen ? 0 : 1]->setEnabled(!(art == 'F' && o.m_bFachgruppen != 0));
        AuswahlFuellen(zeilen, behalten);
    }
}

void CUMatrixFormView::OnAuswahl(bool zeilen)
{
    CElementPtrListe& auswahl = zeilen ? m_ZeilenAuswahl : m_SpaltenAuswahl;
    {
        CElementAuswahlDlg dialog(auswahl, 0, this);
        dialog.Vorbereiten();
        m_fnDialog(dialog);
    }
    // Whatever the dialog answered, the summary and the grid show the
    // selection as it stands.
    CElementAuswahl zaehlen(auswahl, 0);
    zaehlen.FillListe(CElementAuswahl::kBehalten);
    m_apRahmen[zeilen ? 0 : 1]->setTitle(QtText(zaehlen.GetAuswahlText()));
    if (m_pGrid != nullptr) m_pGrid->Refresh();
}

bool CUMatrixFormView::IstGewaehlt(bool zeilen, int n) const
{
    const CElementPtrListe& auswahl = zeilen ? m_ZeilenAuswahl : m_SpaltenAuswahl;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    // A selection not yet set up for the kind chooses everything.
    if (auswahl.GetArt() != FormAuswahlArt(zeilen ? o.m_cZeilenArt : o.m_cSpaltenArt)) return true;
    CElement* element = nullptr;
    CFachAuswahl* fachgruppe = nullptr;
    CUMatrixGruppe* gruppe = nullptr;
    const CUMatrix& m = TheUMatrix();
    if (zeilen) {
        m.GetZeilenElement(n, element, fachgruppe, gruppe);
    } else {
        m.GetSpaltenElement(n, element, fachgruppe, gruppe);
    }
    if (fachgruppe != nullptr) return true;
    if (gruppe != nullptr) {
        // A group stands for its curriculum or its department, as the
        // selection's kind chooses them.
        const CElement* steht = auswahl.GetArt() == 'S' ? static_cast<const CElement*>(gruppe->m_pStundentafel)
                                                        : static_cast<const CElement*>(gruppe->m_pAbteilung);
        return steht == nullptr || auswahl.Contains(steht);
    }
    return element == nullptr || auswahl.Contains(element);
}

// ---- named settings ----

void CUMatrixFormView::ResetAnzeige()
{
    FilterZeigen();
    UpdateWoche();
    FillUntListe(0, 0, 0);
    ShowKoepfe(0, 0);
    UpdateAuswahl();
    CUMatrix& m = TheUMatrix();
    CUnt* unt = nullptr;
    m.GetZellUnt(0, 0, 0, unt, false);
    if (m_pDetail != nullptr) m_pDetail->ShowUnt(unt, 1, m.GetZellText(0, 0, 0));
    ArtenZeigen();
}

