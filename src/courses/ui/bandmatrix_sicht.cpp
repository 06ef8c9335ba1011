// The course band matrix and its lower pane.

#include "courses/ui/bandmatrix_sicht.h"

#include <algorithm>
#include <string>

#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/anzeigefarben.h"
#include "base/meldung.h"
#include "base/winstil.h"
#include "base/texttabelle.h"
#include "base/ui/aktivierung.h"
#include "base/ui/fortschrittdlg.h"
#include "base/ui/qttext.h"
#include "courses/bandmatrix_fenster.h"
#include "courses/bandmatrix_kopplung.h"
#include "courses/kursbestand.h"
#include "courses/ui/band_ansichtdlg.h"
#include "courses/ui/bandmatrix_teilungdlg.h"
#include "courses/ui/bandmatrix_diagview.h"
#include "courses/ui/matrixsicht.h"
#include "document/hdoc.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/bereich.h"
#include "grid/spaltenlayout.h"
#include "grid/gridcodes.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"

namespace {

constexpr const char* kBmAbschnitt = "KURSKOPPLUNG";
constexpr std::uint32_t kBmRot = 0x0000FF;
constexpr int kBmKlasseId = 16253;
constexpr int kBmJahrgangId = 16254;
constexpr int kBmNurOffeneId = 16255;

// The form's labels.
constexpr SMatrixLabel kBmLabels[] = {{16244, 6020, 1},  {16251, 11207, 3}, {16256, 0, 0},     {16241, 40211, 1},
                                 {16246, 0, 0},     {16250, 6019, 3},  {16257, 1000, 1},  {16258, 1655, 1},
                                 {16240, 0, 0},     {16242, 0, 0},     {16243, 0, 0},     {16245, 0, 0},
                                 {16247, 0, 0},     {16248, 0, 0},     {16249, 0, 0},     {16252, 0, 0}};

std::string BmText(int nr, int zeile) { return LinguaText(nr, zeile); }

}  // namespace

// ---- lower pane ----

CKursKopplungKollView::CKursKopplungKollView(QWidget* parent) : QWidget(parent), m_pGrid(new CVSFlexGrid(this))
{
    setObjectName(QString::number(kDialogId));
    m_pGrid->setObjectName(QString::number(kGridId));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGrid);
    // A heading click sorts the rows by its column, ascending and descending in turn.
    m_pGrid->SetExplorerBar(grid::kKopfSortieren | grid::kKopfSortMarke);
    ZeigeKollisionen(nullptr);
}

void CKursKopplungKollView::ZeigeKollisionen(const CKursKollisionen* kollisionen)
{
    CVSFlexGrid& grid = *m_pGrid;
    grid.SetCols(5);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    const int koepfe[5][2] = {{6023, 3}, {6024, 2}, {6504, 1}, {1001, 2}, {1010, 2}};
    for (int s = 0; s < 5; ++s) grid.SetTextMatrix(0, s, BmText(koepfe[s][0], koepfe[s][1]));
    grid.SetColAlignment(0, 1);
    if (kollisionen != nullptr) {
        for (const auto& eintrag : kollisionen->Eintraege()) {
            const CKurs* kurs = eintrag->m_pKurs;
            const std::string fach = kurs != nullptr ? kurs->GetFachName() : std::string();
            const std::string nummer = eintrag->m_pUnt != nullptr ? std::to_string(eintrag->m_pUnt->m_nNummer) : "";
            const auto zeile = [&](const std::string& art, const std::string& name) {
                const int z = grid.GetRows();
                grid.SetRows(z + 1);
                grid.SetTextMatrix(z, 0, fach);
                grid.SetTextMatrix(z, 1, nummer);
                grid.SetTextMatrix(z, 2, art);
                grid.SetTextMatrix(z, 3, name);
            };
            if (eintrag->m_pLe != nullptr) zeile(BmText(6021, 2), eintrag->m_pLe->m_strName);
            for (const CStudent* student : eintrag->m_apStudenten) {
                if (student != nullptr) zeile(BmText(6019, 2), student->m_strName);
            }
        }
    }
    grid.AutoSize(0, 4);
}

void CKursKopplungKollView::ZeigeStudenten(int inhalt, const std::vector<CStudent*>& studenten)
{
    CVSFlexGrid& grid = *m_pGrid;
    grid.SetCols(5);
    grid.SetRows(1 + static_cast<int>(studenten.size()));
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    for (int s = 0; s < 5; ++s) grid.SetTextMatrix(0, s, "");
    grid.SetTextMatrix(0, 2, BmText(6504, 1));
    grid.SetTextMatrix(0, 3, BmText(40270, inhalt + 5));
    grid.SetTextMatrix(0, 4, BmText(6020, 2));
    for (std::size_t i = 0; i < studenten.size(); ++i) {
        const int z = static_cast<int>(i) + 1;
        grid.SetTextMatrix(z, 0, "");
        grid.SetTextMatrix(z, 1, "");
        grid.SetTextMatrix(z, 2, BmText(6019, 2));
        grid.SetTextMatrix(z, 3, studenten[i]->m_strName);
        grid.SetTextMatrix(z, 4, studenten[i]->m_pKlasse != nullptr ? studenten[i]->m_pKlasse->m_strName : "");
    }
    grid.AutoSize(0, 4);
    grid.SetColWidth(0, 0);
    grid.SetColWidth(1, 0);
}

// ---- matrix ----

CKursKopplungView::CKursKopplungView(CKursKopplungFenster& fenster, QWidget* parent)
    : QWidget(parent), m_rFenster(fenster), m_pGrid(new CVSFlexGrid(this)), m_pJahrgang(new CElementFilterCombo(this)),
      m_pKlasse(new CElementFilterCombo(this)), m_pNurOffene(new QCheckBox(this)), m_pForm(new QWidget(this)),
      m_pFormKnopf(new QToolButton(this))
{
    setObjectName(QString::number(kDialogId));
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pJahrgang->setObjectName(QString::number(kBmJahrgangId));
    m_pKlasse->setObjectName(QString::number(kBmKlasseId));
    m_pNurOffene->setObjectName(QString::number(kBmNurOffeneId));
    m_pNurOffene->setText(QtText(BmText(40212, 1)));
    m_Matrix.m_pUndo = &fenster.m_Undo;
    m_Matrix.m_nBandSort = AnsichtZahl(kBmAbschnitt, "BandSort", fenster.m_nBandSort);
    m_nDetail = AnsichtZahl(kBmAbschnitt, "DetailContents", 0);
    fenster.m_nBandSort = m_Matrix.m_nBandSort;

    MatrixLabelsAnlegen(*this, kBmLabels);
    Label(16256)->setText(QtText(BmText(6023, 3) + "/" + BmText(6024, 2) + ":"));
    Label(16246)->setText(QtText(BmText(1000, 2) + " (" + BmText(2915, 1) + "):"));
    // The form strip: grade and class, the current course and band. The
    // line above it (check box, band hours, collisions and the form
    // button) stays when the strip is hidden.
    auto* form = new QGridLayout(m_pForm);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(Label(16251), 0, 0);
    form->addWidget(m_pJahrgang, 0, 1);
    form->addWidget(Label(16244), 0, 2);
    form->addWidget(m_pKlasse, 0, 3);
    const int zeilen[2][6] = {{16256, 16240, 16241, 16242, 16246, 16243}, {16250, 16248, 16249, -1, 16245, -1}};
    for (int z = 0; z < 2; ++z) {
        for (int s = 0; s < 6; ++s) {
            if (zeilen[z][s] > 0) form->addWidget(Label(zeilen[z][s]), z + 1, s);
        }
    }
    for (int s : {1, 3, 5}) form->setColumnMinimumWidth(s, 80);
    form->setColumnStretch(6, 1);
    m_pFormKnopf->setObjectName(QString::number(kFormKnopf));
    m_pFormKnopf->setAutoRaise(true);
    m_pFormKnopf->setFixedSize(16, 16);
    auto* oben = new QHBoxLayout;
    oben->addWidget(m_pNurOffene);
    for (int id : {16257, 16247, 16258, 16252}) {
        if (id == 16257 || id == 16258) oben->addSpacing(12);
        oben->addWidget(Label(id));
    }
    oben->addStretch(1);
    oben->addWidget(m_pFormKnopf);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(oben);
    layout->addWidget(m_pForm);
    layout->addWidget(m_pGrid, 1);
    connect(m_pFormKnopf, &QToolButton::clicked, this, [this] { ZeigeForm(!m_bFormZeigen); });
    ZeigeForm(true);

    // The fixed columns' order and widths; the course column stays first.
    CSpaltenLayout spalten(kBmAbschnitt);
    spalten.Load(kFesteSpalten, m_aPosition, m_aBreite, kStandardBreite);
    if (m_aPosition[0] != 0) {
        for (int i = 0; i < kFesteSpalten; ++i) m_aPosition[static_cast<std::size_t>(i)] = i;
    }
    m_nBandBreite = AnsichtZahl(kBmAbschnitt, "BandColWidth", 0);

    connect(m_pJahrgang, &QComboBox::currentIndexChanged, this, [this] { JahrgangGewaehlt(); });
    connect(m_pKlasse, &QComboBox::currentIndexChanged, this, [this] { KlasseGewaehlt(); });
    connect(m_pNurOffene, &QCheckBox::toggled, this, [this](bool an) {
        m_Matrix.m_bNurOffene = an;
        FillGrid();
    });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this,
            [this](int, int, int zeile, int spalte) { ZelleGewechselt(zeile, spalte); });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] {
        if (Erlaubt() && HatRecht()) Aktion(m_pGrid->GetRow(), m_pGrid->GetCol(), CBandMatrix::kUmschalten, 0);
    });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short shift) {
        if (Taste(taste, (shift & 2) != 0)) taste = 0;
    });
    // Fixed columns may be dragged among the fixed columns, band columns
    // among the bands while the band sorting is off; the model's band
    // order follows.
    m_pGrid->SetExplorerBar(grid::kKopfSpaltenZiehen);
    connect(m_pGrid, &CVSFlexGrid::vorSpaltenZug, this, [this](int spalte, int& position) {
        if ((spalte < kFesteSpalten) != (position < kFesteSpalten)) {
            position = -1;
        } else if (spalte >= kFesteSpalten && m_Matrix.m_nBandSort != CBandMatrix::kSortKeine) {
            ShowMeldung(-4008801);
            position = -1;
        }
    });
    connect(m_pGrid, &CVSFlexGrid::nachSpaltenZug, this,
            [this](int spalte, int& position) { SpalteVerschoben(spalte, position); });
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, [this](int zeile, int spalte) {
        if (zeile < 0) SpaltenBreiteGeaendert(spalte);
    });
    connect(m_pGrid, &CVSFlexGrid::klick, this, [this] { KopfKlick(m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol()); });
    connect(m_pGrid, &CVSFlexGrid::mausRunter, this, [this](short taste, short, float, float) {
        if (taste != grid::kTasteRechts) return;
        if (std::unique_ptr<QMenu> menue = Kontextmenue(m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol())) {
            if (const QAction* gewaehlt = menue->exec(QCursor::pos())) Befehl(gewaehlt->data().toInt());
        }
    });
    BeiAktivierung(*this, [this] {
        TheDaten().m_nHilfeKontext = kHilfe;
        // In database mode a new registration for the bands' or the
        // students' course tables reloads the matrix.
        int zaehler = 0;
        const int baender = CDb::QueueElement(&m_rFenster, zaehler, CDb::kAktionUntGruppe);
        const int kurse = CDb::QueueElement(&m_rFenster, zaehler, CDb::kUnterStudentKurse);
        if ((baender | kurse) != 0 && m_bInitialisiert) Aktualisieren();
    });
}

CKursKopplungView::~CKursKopplungView()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    EinstellungenSchreiben();
}

void CKursKopplungView::FensterSchliesst()
{
    // A band left without periods gets two.
    for (int b = 0; b < m_Matrix.BandAnzahl(); ++b) {
        CUntFolg* band = m_Matrix.GetBand(b);
        if (band->m_nGleichzeitig != 0 || band->IsGeloescht()) continue;
        band->m_nGleichzeitig = 2;
        MarkDokumentGeaendert();
    }
}

QLabel* CKursKopplungView::Label(int id) const { return findChild<QLabel*>(QString::number(id)); }

void CKursKopplungView::LabelText(int id, const QString& text) const
{
    if (QLabel* label = Label(id)) label->setText(text);
}

void CKursKopplungView::EinstellungenSchreiben()
{
    CVSFlexGrid& grid = *m_pGrid;
    for (int i = 0; i < kFesteSpalten; ++i) {
        const int s = Spalte(i);
        if (s < grid.GetCols()) m_aBreite[static_cast<std::size_t>(i)] = grid.GetColHidden(s) ? 0 : grid.GetColWidth(s);
    }
    CSpaltenLayout(kBmAbschnitt).Save(kFesteSpalten, m_aPosition, m_aBreite);
    std::string hoehen;
    for (int z = 0; z < kKopfZeilen; ++z) {
        hoehen += std::to_string(grid.GetRowHidden(z) ? 0 : grid.GetRowHeight(z)) + ",";
    }
    AnsichtSchreiben(kBmAbschnitt, "RowHeights", hoehen);
    AnsichtSchreibenZahl(kBmAbschnitt, "BandColWidth", m_nBandBreite);
    AnsichtSchreibenZahl(kBmAbschnitt, "ShowForm", m_bFormZeigen ? 1 : 0);
    AnsichtSchreibenZahl(kBmAbschnitt, "BandSort", m_Matrix.m_nBandSort);
    AnsichtSchreibenZahl(kBmAbschnitt, "DetailContents", m_nDetail);
}

void CKursKopplungView::ZeigeForm(bool zeigen)
{
    m_bFormZeigen = zeigen;
    m_pForm->setVisible(zeigen);
    m_pFormKnopf->setArrowType(zeigen ? Qt::UpArrow : Qt::DownArrow);
}

void CKursKopplungView::ZelleGewechselt(int zeile, int spalte)
{
    if (m_bFuellen) return;
    UpdateDetail(zeile, spalte);
    Raender(false);
    m_nRandZeile = zeile;
    m_nRandSpalte = spalte;
    Raender(true);
    // A band column makes its band the current band, a course row its
    // lesson the current lesson.
    CKursPlanung& planung = TheKursPlanung();
    CUntFolg* band = m_Matrix.GetBand(BandIndex(spalte));
    if (band != nullptr && band != planung.GetAktBand()) {
        planung.SetAktBand(band);
        if (m_pDoc != nullptr && !m_bImUpdate) m_pDoc->UpdateAllViews(this, kHintBand);
    }
    const CKurs* kurs = m_Matrix.GetKurs(KursIndex(zeile));
    if (kurs != nullptr && kurs->m_pUnt != nullptr && kurs->m_pUnt != TheDaten().m_pAktUnt) {
        TheDaten().m_pAktUnt = kurs->m_pUnt;
        if (m_pDoc != nullptr && !m_bImUpdate) m_pDoc->UpdateAllViews(this, kHintUnt);
    }
}

void CKursKopplungView::Raender(bool zeigen)
{
    const int zeile = m_nRandZeile >= kKopfZeilen ? m_nRandZeile : -1;
    const int spalte = m_Matrix.GetBand(BandIndex(m_nRandSpalte)) != nullptr ? m_nRandSpalte : -1;
    GridKreuzRand(*m_pGrid, zeile, spalte, kRandFarbe, zeigen);
}

void CKursKopplungView::SpalteVerschoben(int spalte, int position)
{
    if (spalte < kFesteSpalten) {
        ::SpalteVerschoben(m_aPosition, kFesteSpalten, spalte, position);
        FillGrid();
        return;
    }
    m_Matrix.BandVerschieben(BandIndex(spalte), BandIndex(position));
    FillGrid();
    if (m_pDoc != nullptr) m_pDoc->SetModifiedFlag();
}

void CKursKopplungView::SpaltenBreiteGeaendert(int spalte)
{
    CVSFlexGrid& grid = *m_pGrid;
    if (spalte == Spalte(0) && grid.GetColWidth(spalte) < kKursMindestBreite) {
        grid.SetColWidth(spalte, kKursMindestBreite);
    } else if (spalte == kFesteSpalten) {
        // The first band column sets the width of them all.
        m_nBandBreite = grid.GetColWidth(spalte);
        for (int s = kFesteSpalten + 1; s < grid.GetCols(); ++s) grid.SetColWidth(s, m_nBandBreite);
    }
}

void CKursKopplungView::SetDokument(CHDoc* doc)
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = doc;
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

bool CKursKopplungView::Erlaubt() const { return !m_fnErlaubt || m_fnErlaubt(); }

bool CKursKopplungView::HatRecht() const { return CDbTabUser::HatRecht(kRecht) != 0; }

void CKursKopplungView::OnInitialUpdate()
{
    TheKursBestand().EnsureKurse();
    const CKursPlanung& planung = TheKursPlanung();
    m_Matrix.m_nJahrgang = planung.GetJahrgang();
    m_Matrix.m_pKlasse = planung.GetKlasse();
    {
        const QSignalBlocker still1(m_pJahrgang);
        const QSignalBlocker still2(m_pKlasse);
        m_pJahrgang->Fill('=', CElementFilterCombo::kNurKursKlassen, kBmJahrgangId);
        m_pJahrgang->SelectNumber(m_Matrix.m_nJahrgang);
        m_pKlasse->SetJahrgangFilter(static_cast<std::uint8_t>(std::max(0, m_Matrix.m_nJahrgang)));
        m_pKlasse->Fill('K', CElementFilterCombo::kNurKursKlassen | CElementFilterCombo::kNurJahrgang |
                                 CElementFilterCombo::kLeerEintrag, kBmKlasseId);
        m_pKlasse->SelectElement(m_Matrix.m_pKlasse);
    }
    m_bInitialisiert = true;
    m_pGrid->SetRows(std::max(m_pGrid->GetRows(), kKopfZeilen));
    // The stored heading rows: 0 (or below 16) hides one; with none left
    // visible row 0 is shown.
    const std::string hoehen = AnsichtText(kBmAbschnitt, "RowHeights");
    std::size_t anfang = 0;
    bool sichtbar = false;
    for (int z = 0; z < kKopfZeilen; ++z) {
        const std::size_t ende = hoehen.find(',', anfang);
        const std::string teil = anfang < hoehen.size() ? hoehen.substr(anfang, ende - anfang) : std::string();
        anfang = ende == std::string::npos ? hoehen.size() : ende + 1;
        const bool leer = teil.empty() || teil.find_first_not_of("-0123456789") != std::string::npos;
        const long wert = leer ? -1 : AnsichtTextAlsZahl(teil);
        m_pGrid->SetRowHidden(z, wert >= 0 && wert < 16);
        if (wert >= 16) m_pGrid->SetRowHeight(z, static_cast<int>(std::min(wert, 2000L)));
        sichtbar = sichtbar || !m_pGrid->GetRowHidden(z);
    }
    if (!sichtbar) m_pGrid->SetRowHidden(0, false);
    // The fixed columns' stored widths; with none stored they fit their contents.
    m_pGrid->SetCols(std::max(m_pGrid->GetCols(), kFesteSpalten));
    int summe = 0;
    for (int i = 0; i < kFesteSpalten; ++i) {
        const int breite = std::max(0, m_aBreite[static_cast<std::size_t>(i)]);
        m_pGrid->SetColWidth(Spalte(i), breite);
        summe += breite;
    }
    Aktualisieren();
    if (summe == 0) m_pGrid->AutoSize(0, kFesteSpalten - 1);
}

void CKursKopplungView::JahrgangGewaehlt()
{
    if (!m_bInitialisiert) return;
    const int jahrgang = m_pJahrgang->GetSelectedNumber();
    TheKursPlanung().SetJahrgang(jahrgang);
    m_Matrix.m_nJahrgang = jahrgang;
    {
        const QSignalBlocker still(m_pKlasse);
        m_pKlasse->SetJahrgangFilter(static_cast<std::uint8_t>(std::max(0, jahrgang)));
        m_pKlasse->Fill('K', CElementFilterCombo::kNurKursKlassen | CElementFilterCombo::kNurJahrgang |
                                 CElementFilterCombo::kLeerEintrag | CElementFilterCombo::kNeuFuellen, kBmKlasseId);
    }
    KlasseGewaehlt();
}

void CKursKopplungView::KlasseGewaehlt()
{
    if (!m_bInitialisiert) return;
    auto* klasse = static_cast<CKla*>(m_pKlasse->GetSelectedElement());
    TheKursPlanung().SetKlasseElement(klasse);
    m_Matrix.m_pKlasse = klasse;
    Aktualisieren();
    UpdateDetail(-1, -1);
}

void CKursKopplungView::Aktualisieren()
{
    m_Matrix.m_bZeitPruefung = CKursPlanung::IsZeitPruefung();
    m_nSortCode = 0;
    m_Matrix.FillKurse();
    m_Matrix.FillBaender();
    FillGrid();
    UpdateDetail(m_pGrid->GetRow(), m_pGrid->GetCol());
}

void CKursKopplungView::FillGrid()
{
    m_bFuellen = true;
    CVSFlexGrid& grid = *m_pGrid;
    const int zeile = grid.GetRow();
    const int spalte = grid.GetCol();
    const int baender = m_Matrix.BandAnzahl();
    const int kurse = m_Matrix.KursAnzahl();
    grid.SetRedraw(0);
    Raender(false);
    grid.SetCols(kFesteSpalten + baender);
    grid.SetRows(kKopfZeilen + kurse);
    grid.SetFixedRows(kKopfZeilen);
    grid.SetFixedCols(1);
    grid.SetFrozenCols(kFesteSpalten - 1);
    const int koepfe[kFesteSpalten][2] = {{6023, 3}, {6024, 2}, {1000, 2}, {2915, 1},
                                          {1052, 2}, {1051, 2}, {11207, 6}, {6019, 2}};
    int kopf = kKopfZeilen - 1;
    while (kopf > 0 && grid.GetRowHidden(kopf)) --kopf;
    for (int i = 0; i < kFesteSpalten; ++i) {
        for (int z = 0; z < kKopfZeilen; ++z) {
            grid.SetTextMatrix(z, Spalte(i), z == kopf ? BmText(koepfe[i][0], koepfe[i][1]) : "");
        }
    }
    for (int b = 0; b < baender; ++b) {
        const CUntFolg& band = *m_Matrix.GetBand(b);
        const int s = kFesteSpalten + b;
        grid.SetTextMatrix(0, s, m_Matrix.BandNummerText(b));
        grid.SetTextMatrix(1, s, band.m_strName);
        grid.SetTextMatrix(2, s, std::to_string(band.m_nGleichzeitig));
        grid.SetTextMatrix(3, s, std::to_string(band.m_nListenSchueler));
        grid.SetTextMatrix(4, s, grid.GetRowHidden(4) ? std::string()
                                                    : std::to_string(BandStudenten(band, m_Matrix.m_pKlasse,
                                                                                   m_Matrix.m_nJahrgang).size()));
        grid.SetColAlignment(s, 4);
    }
    for (int r = 0; r < kurse; ++r) {
        const CKurs& kurs = *m_Matrix.GetKurs(r);
        const int z = kKopfZeilen + r;
        const CUnt* unt = kurs.m_pUnt;
        grid.SetRowData(z, CGridWert(static_cast<std::int32_t>(r)));
        grid.SetTextMatrix(z, Spalte(0), kurs.GetFachName());
        grid.SetTextMatrix(z, Spalte(1), unt != nullptr ? std::to_string(unt->m_nNummer) : "");
        grid.SetTextMatrix(z, Spalte(2), unt != nullptr ? std::to_string(unt->m_nStunden) : "");
        grid.SetTextMatrix(z, Spalte(3), std::to_string(m_Matrix.Offen(r)));
        grid.SetTextMatrix(z, Spalte(4), kurs.GetLehrerName());
        grid.SetTextMatrix(z, Spalte(5), kurs.m_strName);
        grid.SetTextMatrix(z, Spalte(6), unt != nullptr ? unt->GetJahrgangText(0) : "");
        grid.SetTextMatrix(z, Spalte(7), std::to_string(kurs.CountZugeordnete()));
        GridSetCellColours(grid, z, Spalte(3), 0x000000,
                           m_Matrix.Offen(r) < 0 ? CBandMatrix::kFarbeKonflikt : AnzeigeFarben().m_nZelle);
        for (int b = 0; b < baender; ++b) {
            const std::uint32_t farbe = m_Matrix.ZellenFarbe(r, b);
            grid.SetTextMatrix(z, kFesteSpalten + b, m_Matrix.ZellenText(r, b));
            GridSetCellColours(grid, z, kFesteSpalten + b, 0x000000,
                               farbe == CBandMatrix::kKeineFarbe ? AnzeigeFarben().m_nZelle : farbe);
        }
        grid.SetRowHidden(z, !m_Matrix.ZeileSichtbar(r));
    }
    grid.SetColAlignment(Spalte(5), 1);
    grid.SetColAlignment(Spalte(6), 1);
    // Band columns fit their contents unless one width is stored for all.
    MatrixFuellungAbschliessen(grid, {zeile, spalte, kKopfZeilen, kFesteSpalten, baender, m_nBandBreite},
                               [this] { SortierungAnwenden(); });
    m_nRandZeile = grid.GetRow();
    m_nRandSpalte = grid.GetCol();
    Raender(true);
    grid.SetRedraw(1);
    m_bFuellen = false;
}

int CKursKopplungView::KursIndex(int zeile) const
{
    if (zeile < kKopfZeilen || zeile >= m_pGrid->GetRows()) return -1;
    const CGridWert wert = m_pGrid->GetRowData(zeile);
    return wert.IsLeer() ? zeile - kKopfZeilen : wert.AlsInt();
}

void CKursKopplungView::SortierungAnwenden()
{
    CVSFlexGrid& grid = *m_pGrid;
    if (m_nSortCode == 0) return;
    if (m_nSortSpalte < 0 || m_nSortSpalte >= grid.GetCols()) {
        m_nSortCode = 0;
        return;
    }
    GridSortierenAb(grid, kKopfZeilen, m_nSortSpalte, m_nSortCode, 1);
}

void CKursKopplungView::KopfKlick(int zeile, int spalte)
{
    if (spalte != 0 || zeile < 1 || zeile >= kKopfZeilen) return;
    const bool vorher = m_bFuellen;
    m_bFuellen = true;
    m_nSortCode = m_nSortCode == 7 && m_nSortSpalte == m_pGrid->GetCol() ? 8 : 7;
    m_nSortSpalte = m_pGrid->GetCol();
    Raender(false);
    SortierungAnwenden();
    Raender(true);
    m_bFuellen = vorher;
    UpdateDetail(m_pGrid->GetRow(), m_pGrid->GetCol());
}

void CKursKopplungView::UpdateDetail(int zeile, int spalte)
{
    if (QLabel* summe = Label(16247)) summe->setText(QString::number(m_Matrix.BandStundenSumme()));
    const CKurs* kurs = m_Matrix.GetKurs(KursIndex(zeile));
    const CUntFolg* band = m_Matrix.GetBand(BandIndex(spalte));
    m_Kollisionen.DeleteAll();
    CVSFlexGrid& grid = *m_pGrid;
    for (int z = kKopfZeilen; z < grid.GetRows(); ++z) {
        for (int s : {Spalte(0), Spalte(4)}) GridSetCellColours(grid, z, s, 0x000000, AnzeigeFarben().m_nZelle);
    }
    if (kurs == nullptr || band == nullptr || kurs->m_pUnt == nullptr) {
        for (int id : {16240, 16242, 16243, 16245, 16248, 16249, 16252}) LabelText(id, {});
        if (m_pUnten != nullptr) m_pUnten->ZeigeKollisionen(nullptr);
        return;
    }
    LabelText(16242, QtText(band->m_strName));
    LabelText(16245, QString::number(band->m_nGleichzeitig));
    LabelText(16249, QString::number(band->m_nListenSchueler));
    LabelText(16240, QtText(kurs->GetFachName() + " / " + std::to_string(kurs->m_pUnt->m_nNummer)));
    LabelText(16243, QStringLiteral("%1 (%2)").arg(kurs->m_pUnt->m_nStunden).arg(m_Matrix.Offen(KursIndex(zeile))));
    LabelText(16248, QString::number(kurs->CountZugeordnete()));
    TheKursBestand().FindKollisionen(&band->m_apUnterrichte, kurs, m_Kollisionen);
    LabelText(16252, QString::number(m_Kollisionen.Summe(CKursKollisionen::kStudenten)));
    // The colliding courses in red: the teacher for a common teacher, the
    // course for common students.
    for (const auto& eintrag : m_Kollisionen.Eintraege()) {
        for (int r = 0; r < m_Matrix.KursAnzahl(); ++r) {
            if (m_Matrix.GetKurs(r) != eintrag->m_pKurs) continue;
            if (eintrag->m_pLe != nullptr) GridSetCellColours(grid, kKopfZeilen + r, Spalte(4), 0x000000, kBmRot);
            if (!eintrag->m_apStudenten.empty()) GridSetCellColours(grid, kKopfZeilen + r, Spalte(0), 0x000000, kBmRot);
        }
    }
    if (m_pUnten == nullptr) return;
    if (m_nDetail == 1) {
        m_pUnten->ZeigeStudenten(1, BandStudenten(*band, m_Matrix.m_pKlasse, m_Matrix.m_nJahrgang));
    } else if (m_nDetail == 2) {
        m_pUnten->ZeigeStudenten(2, BandOhneStudenten(*band, m_Matrix.m_pKlasse, m_Matrix.m_nJahrgang));
    } else {
        m_pUnten->ZeigeKollisionen(&m_Kollisionen);
    }
}

int CKursKopplungView::Aktion(int zeile, int spalte, int aktion, int flags)
{
    const int ergebnis = m_Matrix.BandAktion(KursIndex(zeile), BandIndex(spalte), aktion, flags);
    if ((flags & CBandMatrix::kSerie) == 0) NachAenderung();
    return ergebnis;
}

void CKursKopplungView::NachAenderung()
{
    FillGrid();
    UpdateDetail(m_pGrid->GetRow(), m_pGrid->GetCol());
    if (m_pDoc != nullptr && !m_bImUpdate) m_pDoc->UpdateAllViews(this, kHintBaender);
}

void CKursKopplungView::AuswahlAktion(int aktion)
{
    int z1 = 0, s1 = 0, z2 = 0, s2 = 0;
    m_pGrid->GetSelection(z1, s1, z2, s2);
    z1 = std::max(z1, kKopfZeilen);
    s1 = std::max(s1, kFesteSpalten);
    // Bands go from the list while they are deleted: from the back.
    std::vector<std::pair<int, int>> zellen;
    for (int z = z1; z <= z2; ++z) {
        for (int s = s1; s <= s2; ++s) {
            if (aktion == CBandMatrix::kLoeschen || aktion == CBandMatrix::kFixieren) {
                if (z == z1) zellen.emplace_back(kKopfZeilen, s);
            } else {
                zellen.emplace_back(z, s);
            }
        }
    }
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        const bool letzte = i + 1 == zellen.size();
        m_Matrix.BandAktion(KursIndex(zellen[i].first), BandIndex(zellen[i].second), aktion, letzte ? 0 : CBandMatrix::kSerie);
    }
    NachAenderung();
}

void CKursKopplungView::ZeigeKollisionszahlen()
{
    int z1 = 0, s1 = 0, z2 = 0, s2 = 0;
    m_pGrid->GetSelection(z1, s1, z2, s2);
    for (int z = std::max(z1, kKopfZeilen); z <= z2; ++z) {
        const CKurs* kurs = m_Matrix.GetKurs(KursIndex(z));
        if (kurs == nullptr) continue;
        for (int b = 0; b < m_Matrix.BandAnzahl(); ++b) {
            CKursKollisionen kollisionen;
            TheKursBestand().FindKollisionen(&m_Matrix.GetBand(b)->m_apUnterrichte, kurs, kollisionen);
            const bool lehrer = std::any_of(kollisionen.Eintraege().begin(), kollisionen.Eintraege().end(),
                                            [](const auto& e) { return e->m_pLe != nullptr; });
            const std::string text = lehrer ? "-" : std::to_string(kollisionen.Summe(CKursKollisionen::kStudenten));
            m_pGrid->SetTextMatrix(z, kFesteSpalten + b, text);
        }
    }
}

std::vector<int> CKursKopplungView::AuswahlBaender() const
{
    int z1 = 0, s1 = 0, z2 = 0, s2 = 0;
    m_pGrid->GetSelection(z1, s1, z2, s2);
    std::vector<int> baender;
    for (int s = std::max(std::min(s1, s2), kFesteSpalten); s <= std::max(s1, s2); ++s) {
        if (m_Matrix.GetBand(BandIndex(s)) != nullptr) baender.push_back(BandIndex(s));
    }
    return baender;
}

void CKursKopplungView::Bandteilung()
{
    const int band = BandIndex(m_pGrid->GetCol());
    const CUntFolg* b = m_Matrix.GetBand(band);
    if (b == nullptr || b->m_nGleichzeitig < 2) return;
    CBandteilungDlg dlg(b->m_nGleichzeitig - 1, this);
    if (dlg.exec() != QDialog::Accepted) return;
    m_Matrix.Bandteilung(band, dlg.Stunden(), dlg.Kopien());
    NachAenderung();
}

void CKursKopplungView::BandInKopplung()
{
    const std::vector<int> baender = AuswahlBaender();
    if (baender.empty()) return;
    const std::string frage = LinguaText(40467, 1) + "\n" + LinguaText(42010, 3);
    if (ShowMeldungText(frage, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
    {
        const CDbAktionsKlammer aktion(38);
        std::vector<CUntFolg*> auswahl;
        for (int b : baender) auswahl.push_back(m_Matrix.GetBand(b));
        CFortschrittDlg fortschritt(this, 0);
        fortschritt.SetRange(0, static_cast<int>(auswahl.size()), 1);
        for (std::size_t i = 0; i < auswahl.size(); ++i) {
            CUntFolg& band = *auswahl[i];
            fortschritt.StepIt(QStringLiteral("%1 - %2").arg(baender[i]).arg(QtText(band.m_strName)));
            BandZuKopplung(band, m_Matrix.m_pKlasse, m_Matrix.m_nJahrgang, false);
            if (fortschritt.PumpMessages()) break;
        }
        fortschritt.Zerstoeren();
    }
    TheKursBestand().RebuildKurse();
    MarkDokumentGeaendert();
    Aktualisieren();
    UpdateDetail(-1, -1);
}

std::unique_ptr<QMenu> CKursKopplungView::Kontextmenue(int zeile, int spalte)
{
    if (zeile < 0 || spalte < 0 || zeile >= m_pGrid->GetRows() || spalte >= m_pGrid->GetCols()) return nullptr;
    m_nMenueZeile = zeile;
    m_nMenueSpalte = spalte;
    auto menue = std::make_unique<QMenu>(this);
    const auto eintrag = [&menue, this](int id, const std::string& text, std::optional<bool> haken = std::nullopt) {
        MatrixMenueEintrag(*menue, id, text, BefehlFrei(id).value_or(true), haken);
    };
    if (spalte >= kFesteSpalten && zeile >= kKopfZeilen) {
        eintrag(kHinzu, BmText(49020, 1));
        eintrag(kEntfernen, BmText(49021, 1));
        menue->addSeparator();
        eintrag(kNeu, BmText(49022, 1));
        eintrag(kLoeschen, BmText(49023, 1));
        eintrag(kTeilen, BmText(49044, 1));
        eintrag(kInKopplung, BmText(40466, 1));
        eintrag(kFixieren, BmText(49024, 1));
        menue->addSeparator();
        eintrag(kZusammenfassen, BmText(49025, 1));
        eintrag(kKollisionen, BmText(49026, 1));
    } else if (spalte >= kFesteSpalten) {
        const int texte[5][2] = {{40211, 3}, {40211, 2}, {1000, 2}, {6019, 6}, {6019, 3}};
        for (int z = 0; z < kKopfZeilen; ++z) {
            eintrag(kKopfZeileZeigen + z, BmText(texte[z][0], texte[z][1]), !m_pGrid->GetRowHidden(z));
        }
        if (zeile == 1 || zeile == 2) {
            menue->addSeparator();
            eintrag(kKopfAendern, BmText(40240, zeile));
        }
    } else {
        const int texte[7][2] = {{6024, 2}, {1000, 2}, {2915, 1}, {1052, 2}, {1051, 2}, {11207, 6}, {6019, 3}};
        for (int s = 0; s < 7; ++s) {
            eintrag(kSpalteZeigen + s, BmText(texte[s][0], texte[s][1]), m_pGrid->GetColWidth(Spalte(s + 1)) >= 16);
        }
    }
    return menue;
}

bool CKursKopplungView::KopfAendern(const std::string& text)
{
    const int band = BandIndex(m_nMenueSpalte);
    bool genommen = false;
    if (m_nMenueZeile == 1) {
        genommen = m_Matrix.SetBandName(band, text);
    } else if (m_nMenueZeile == 2) {
        const bool zahl = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text.size() < 4;
        genommen = zahl && m_Matrix.SetBandStunden(band, std::stoi(text));
    }
    if (genommen) NachAenderung();
    return genommen;
}

bool CKursKopplungView::Befehl(int id)
{
    if (id == kDrucken || id == kVorschau) {
        Drucken(id == kVorschau);
        return true;
    }
    if (id >= kSpalteZeigen && id < kSpalteZeigen + 7) {
        const int s = Spalte(id - kSpalteZeigen + 1);
        if (m_pGrid->GetColWidth(s) > 15) {
            m_pGrid->SetColWidth(s, 0);
        } else {
            m_pGrid->AutoSize(s, s);
        }
        return true;
    }
    if (id >= kKopfZeileZeigen && id < kKopfZeileZeigen + kKopfZeilen) {
        const int z = id - kKopfZeileZeigen;
        m_pGrid->SetRowHidden(z, !m_pGrid->GetRowHidden(z));
        // A row shown again gets its counts.
        if (!m_pGrid->GetRowHidden(z)) FillGrid();
        return true;
    }
    if (id == kKopfAendern) {
        const CUntFolg* band = m_Matrix.GetBand(BandIndex(m_nMenueSpalte));
        if (band == nullptr || (m_nMenueZeile != 1 && m_nMenueZeile != 2) || !HatRecht() ||
            CDbTabUser::CheckRecht(kRecht) == 0) {
            return true;
        }
        bool ok = false;
        const QString alt = QtText(m_pGrid->GetTextMatrix(m_nMenueZeile, m_nMenueSpalte));
        const QString neu = QInputDialog::getText(this, QtText(BmText(40240, m_nMenueZeile)), QtText(BmText(40211, 1)),
                                                  QLineEdit::Normal, alt, &ok);
        if (ok && neu != alt) KopfAendern(neu.toStdString());
        return true;
    }
    const int zeile = m_pGrid->GetRow();
    const int spalte = m_pGrid->GetCol();
    switch (id) {
    case kNeuanzeige: Aktualisieren(); return true;
    case kKollisionen: ZeigeKollisionszahlen(); return true;
    case kEinstellungen: {
        CBandAnsichtDlg dlg(m_Matrix.m_nBandSort, m_nDetail, this);
        if (dlg.exec() == QDialog::Accepted) {
            m_Matrix.m_nBandSort = dlg.m_nSortierung;
            m_rFenster.m_nBandSort = dlg.m_nSortierung;
            m_nDetail = dlg.m_nDetail;
            Aktualisieren();
        }
        return true;
    }
    default: break;
    }
    if (BefehlFrei(id) != true || !Erlaubt()) return BefehlFrei(id).has_value();
    if (id != kNeu && CDbTabUser::CheckRecht(kRecht) == 0) return true;
    switch (id) {
    case kHinzu: Aktion(zeile, spalte, CBandMatrix::kHinzu, 0); return true;
    case kEntfernen: AuswahlAktion(CBandMatrix::kEntfernen); return true;
    case kNeu: Aktion(zeile, spalte, CBandMatrix::kNeu, 0); return true;
    case kLoeschen: AuswahlAktion(CBandMatrix::kLoeschen); return true;
    case kFixieren: AuswahlAktion(CBandMatrix::kFixieren); return true;
    case kZusammenfassen:
        {
            const CDbAktionsKlammer aktion(39);
            m_Matrix.JoinBaender();
        }
        NachAenderung();
        return true;
    case kNachJahrgang:
        m_Matrix.BandNachKlassen(AuswahlBaender());
        NachAenderung();
        return true;
    case kTeilen: Bandteilung(); return true;
    case kInKopplung: BandInKopplung(); return true;
    default: return false;
    }
}

std::optional<bool> CKursKopplungView::BefehlFrei(int id) const
{
    if (id == kDrucken || id == kVorschau) return true;
    const bool recht = HatRecht();
    const bool bandSpalte = m_Matrix.GetBand(BandIndex(m_pGrid->GetCol())) != nullptr;
    switch (id) {
    case kHinzu:
    case kEntfernen: return recht && m_Matrix.KursAnzahl() > 0;
    case kNeu:
    case kLoeschen:
    case kZusammenfassen: return recht;
    case kFixieren:
    case kNachJahrgang: return recht && bandSpalte;
    case kTeilen: {
        const CUntFolg* band = m_Matrix.GetBand(BandIndex(m_pGrid->GetCol()));
        return recht && band != nullptr && band->m_nGleichzeitig > 1;
    }
    case kInKopplung: {
        int z1 = 0, s1 = 0, z2 = 0, s2 = 0;
        m_pGrid->GetSelection(z1, s1, z2, s2);
        return recht && m_Matrix.GetBand(BandIndex(s1)) != nullptr && m_Matrix.GetBand(BandIndex(s2)) != nullptr;
    }
    case kKollisionen:
    case kEinstellungen:
    case kNeuanzeige: return true;
    case kKopfAendern: return recht;
    default: return std::nullopt;
    }
}

bool CKursKopplungView::Taste(int taste, bool strg)
{
    const int zeile = m_pGrid->GetRow();
    const int spalte = m_pGrid->GetCol();
    const bool recht = HatRecht();
    switch (taste) {
    case 0x20:
    case 0x2E:
        if (recht && Erlaubt()) AuswahlAktion(CBandMatrix::kEntfernen);
        return true;
    case 0x24:
        if (m_Matrix.BandAnzahl() > 0) {
            m_pGrid->SetCol(kFesteSpalten);
            m_pGrid->ShowCell(zeile, kFesteSpalten);
        }
        return true;
    case 0x2B:
    case 0x58:
    case 0x78:
        if (recht && Erlaubt()) Aktion(zeile, spalte, CBandMatrix::kHinzu, 0);
        return true;
    case 0x4E:
    case 0x6E:
        if (recht && Erlaubt()) {
            m_Matrix.BandnamenInText(AuswahlBaender());
            if (m_pDoc != nullptr) m_pDoc->SetModifiedFlag();
        }
        return true;
    case 0x73:
        if (recht && Erlaubt()) Aktion(zeile, spalte, CBandMatrix::kFixieren, 0);
        return true;
    case 0x74:
        if (recht && Erlaubt()) Aktion(zeile, spalte, CBandMatrix::kNeu, 0);
        return true;
    case 0x75:
        if (recht && Erlaubt()) Aktion(std::max(zeile, kKopfZeilen), spalte, CBandMatrix::kLoeschen, 0);
        return true;
    case 0x76: Befehl(kZusammenfassen); return true;
    case 0x79: OeffneBandDiagnose(); return true;
    case 0x7A: Befehl(kInKopplung); return true;
    default: break;
    }
    // The select-all letter of the user's language.
    const int alle = QLocale::system().name().startsWith(QStringLiteral("es")) ? 'E' : 'A';
    if (strg && taste == alle && m_pGrid->GetRows() > kKopfZeilen && m_pGrid->GetCols() > kFesteSpalten) {
        m_pGrid->Select(kKopfZeilen, kFesteSpalten, m_pGrid->GetRows() - 1, m_pGrid->GetCols() - 1);
        return true;
    }
    return false;
}

void CKursKopplungView::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (hint == 0) {
        m_pGrid->update();
        return;
    }
    m_bImUpdate = true;
    if ((hint & kHintKurse) != 0) {
        Aktualisieren();
    } else if ((hint & kHintWahlen) != 0 && CKursPlanung::IsZeitPruefung()) {
        Aktualisieren();
    } else if ((hint & kHintBaender) != 0) {
        m_Matrix.m_bZeitPruefung = CKursPlanung::IsZeitPruefung();
        m_Matrix.FillBaender();
        FillGrid();
        UpdateDetail(m_pGrid->GetRow(), m_pGrid->GetCol());
    }
    m_bImUpdate = false;
    if (m_fnLayoutHinweis) m_fnLayoutHinweis(hint);
}
