// The course x student matrix view.

#include "courses/ui/kursstudmatrix_sicht.h"

#include <algorithm>
#include <string>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/broadcast.h"
#include "base/ui/qttext.h"
#include "courses/kursbestand.h"
#include "courses/kursstudmatrix_druck.h"
#include "courses/kursstudmatrix_fenster.h"
#include "courses/ui/kursstudmatrix_detail.h"
#include "courses/ui/matrixsicht.h"
#include "document/hdoc.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/bereich.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"

namespace {

constexpr const char* kKsmAbschnitt = "KURSSTUDMATRIX";
constexpr int kKsmNichtSichtbar = 16638;
constexpr int kKsmHohlText = 17069;
constexpr int kKsmHohlZahl = 17068;
constexpr int kKsmFormHoehe = 120;

std::string KsmText(int nr, int zeile) { return LinguaText(nr, zeile); }

// The form's labels.
constexpr SMatrixLabel kKsmLabels[] = {{16540, 11207, 3}, {16541, 6020, 1}, {16536, 0, 0},     {16537, 0, 0},
                                   {16535, 6019, 3},  {16539, 0, 0},    {16542, 6019, 1},  {16543, 0, 0},
                                   {kKsmHohlText, 11301, 1}, {kKsmHohlZahl, 0, 0}};

}  // namespace

// The student names drawn upwards in the name row while names are vertical:
// a sheet over the grid that lets the mouse through.
class CKursStudMatrixView::CNamenBild final : public QWidget {
public:
    explicit CNamenBild(CKursStudMatrixView& sicht)
        : QWidget(&sicht.Grid()), m_rSicht(sicht)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        sicht.Grid().installEventFilter(this);
        setGeometry(sicht.Grid().rect());
        raise();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == parent() && ereignis->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent* /*ereignis*/) override
    {
        CVSFlexGrid& grid = m_rSicht.Grid();
        if (!m_rSicht.Senkrecht() || grid.GetRows() <= kNamenZeile || grid.GetRowHidden(kNamenZeile)) return;
        QTableView& sicht = grid.SichtFuer(kNamenZeile);
        const QAbstractItemModel* modell = sicht.model();
        if (modell == nullptr) return;
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPointSizeF(std::max(1.0F, grid.GetFontSize()));
        schrift.setWeight(QFont::Normal);
        QPainter maler(this);
        maler.setFont(schrift);
        maler.setPen(Qt::black);
        const QPoint versatz = sicht.viewport()->mapTo(&grid, QPoint(0, 0));
        const QRect sichtbar(versatz, sicht.viewport()->size());
        const int halbeHoehe = maler.fontMetrics().height() / 2;
        for (int s = kFesteSpalten; s < grid.GetCols(); ++s) {
            if (grid.GetColHidden(s)) continue;
            const CStudent* student = m_rSicht.StudentDerSpalte(s);
            QRect zelle = sicht.visualRect(modell->index(kNamenZeile, s));
            if (student == nullptr || !zelle.isValid()) continue;
            zelle.translate(versatz);
            QRect clip = zelle.adjusted(0, 3, 0, 0).intersected(sichtbar);
            if (clip.isEmpty()) continue;
            maler.save();
            maler.setClipRect(clip);
            maler.translate(zelle.center().x() - halbeHoehe + maler.fontMetrics().ascent(), zelle.bottom() - 3);
            maler.rotate(-90);
            maler.drawText(0, 0, QtText(student->m_strName));
            maler.restore();
        }
    }

private:
    CKursStudMatrixView& m_rSicht;
};

CKursStudMatrixView::CKursStudMatrixView(CKursStudMatrixFenster& fenster, QWidget* parent)
    : QWidget(parent), m_rFenster(fenster), m_pGrid(new CVSFlexGrid(this)), m_pJahrgang(new CElementFilterCombo(this)),
      m_pKlasse(new CElementFilterCombo(this)), m_pNurOffene(new QCheckBox(this)), m_pVerborgen(new QCheckBox(this)),
      m_pForm(new QWidget(this)), m_pFormKnopf(new QToolButton(this))
{
    setObjectName(QString::number(kDialogId));
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pJahrgang->setObjectName(QString::number(kJahrgangId));
    m_pKlasse->setObjectName(QString::number(kKlasseId));
    m_pNurOffene->setObjectName(QString::number(kNurOffeneId));
    m_pNurOffene->setText(QtText(KsmText(40212, 2)));
    m_pVerborgen->setObjectName(QString::number(kKsmNichtSichtbar));
    m_pVerborgen->setText(QtText(KsmText(40212, 3)));
    m_pVerborgen->hide();
    MatrixLabelsAnlegen(*this, kKsmLabels);
    Label(16536)->setText(QtText(KsmText(6023, 3) + "/" + KsmText(6024, 2) + ":"));
    // Gap: no rule says what sets the gap-count switch, so the current
    // student's gap count stays hidden.
    Label(kKsmHohlText)->hide();
    Label(kKsmHohlZahl)->hide();

    auto* form = new QGridLayout(m_pForm);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(Label(16540), 0, 0);
    form->addWidget(m_pJahrgang, 0, 1);
    form->addWidget(Label(16541), 0, 2);
    form->addWidget(m_pKlasse, 0, 3);
    form->addWidget(m_pNurOffene, 0, 4, 1, 2);
    const int zeilen[2][6] = {{16536, 16537, 16535, 16539, -1, -1}, {16542, 16543, kKsmHohlText, kKsmHohlZahl, -1, -1}};
    for (int z = 0; z < 2; ++z) {
        for (int s = 0; s < 6; ++s) {
            if (zeilen[z][s] > 0) form->addWidget(Label(zeilen[z][s]), z + 1, s);
        }
    }
    form->setColumnMinimumWidth(1, 100);
    form->setColumnMinimumWidth(3, 80);
    form->setColumnStretch(6, 1);
    m_pForm->setMaximumHeight(kKsmFormHoehe);
    m_pFormKnopf->setObjectName(QString::number(kFormKnopf));
    m_pFormKnopf->setAutoRaise(true);
    m_pFormKnopf->setFixedSize(16, 16);
    auto* oben = new QHBoxLayout;
    oben->addWidget(m_pForm, 1);
    oben->addWidget(m_pFormKnopf, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(oben);
    layout->addWidget(m_pGrid, 1);
    connect(m_pFormKnopf, &QToolButton::clicked, this, [this] { ZeigeForm(!m_bFormZeigen); });

    // The settings of the views file.
    CSpaltenLayout spalten(kKsmAbschnitt);
    spalten.Load(kFesteSpalten, m_aPosition, m_aBreite, kStandardBreite);
    const std::string hoehen = AnsichtText(kKsmAbschnitt, "RowHeights");
    std::size_t anfang = 0;
    for (int z = 0; z < kKopfZeilen && anfang < hoehen.size(); ++z) {
        const std::size_t ende = hoehen.find(',', anfang);
        const std::string teil = hoehen.substr(anfang, ende - anfang);
        anfang = ende == std::string::npos ? hoehen.size() : ende + 1;
        if (teil.empty() || teil.find_first_not_of("-0123456789") != std::string::npos) continue;
        const long wert = AnsichtTextAlsZahl(teil);
        m_aHoehe[static_cast<std::size_t>(z)] = wert < 16 ? 0 : static_cast<int>(std::min(wert, 2000L));
    }
    m_bSenkrecht = AnsichtZahl(kKsmAbschnitt, "VerticalNameRow", 0) != 0;
    m_nBandBreite = AnsichtZahl(kKsmAbschnitt, "BandColWidth", 0);
    m_bFormZeigen = AnsichtZahl(kKsmAbschnitt, "ShowForm", 1) != 0;
    m_bNeueWahlen = AnsichtZahl(kKsmAbschnitt, "AllowNewKW", 0) != 0;
    ZeigeForm(m_bFormZeigen);

    connect(m_pJahrgang, &QComboBox::currentIndexChanged, this, [this] { JahrgangGewaehlt(); });
    connect(m_pKlasse, &QComboBox::currentIndexChanged, this, [this] { KlasseGewaehlt(); });
    connect(m_pNurOffene, &QCheckBox::toggled, this, [this](bool an) {
        m_bNurOffene = an;
        FillGrid();
    });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this,
            [this](int, int, int zeile, int spalte) { ZelleGewechselt(zeile, spalte); });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] {
        CellAction(kursstudmatrix::kUmschalten, m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol(), 0);
    });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short shift) {
        if (Taste(taste, shift)) taste = 0;
    });
    connect(m_pGrid, &CVSFlexGrid::klick, this, [this] { Klick(m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol()); });
    connect(m_pGrid, &CVSFlexGrid::mausRunter, this, [this](short taste, short, float, float) {
        if (taste != grid::kTasteRechts) return;
        if (std::unique_ptr<QMenu> menue = Kontextmenue(m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol())) {
            if (const QAction* gewaehlt = menue->exec(QCursor::pos())) Befehl(gewaehlt->data().toInt());
        }
    });
    // Only the fixed columns move, and only among themselves.
    connect(m_pGrid, &CVSFlexGrid::vorSpaltenZug, this, [](int spalte, int& position) {
        if (spalte >= kFesteSpalten || position >= kFesteSpalten) position = -1;
    });
    connect(m_pGrid, &CVSFlexGrid::nachSpaltenZug, this,
            [this](int spalte, int& position) { SpalteVerschoben(spalte, position); });
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, [this](int zeile, int spalte) { GroesseGeaendert(zeile, spalte); });
    connect(m_pGrid, &CVSFlexGrid::nachSortieren, this, [this](int spalte, short& ordnung) {
        if (m_bFuellen) return;
        m_nSortSpalte = spalte;
        m_nSortCode = ordnung;
    });
    m_pNamenBild = new CNamenBild(*this);
    connect(m_pGrid->Tabelle().horizontalScrollBar(), &QScrollBar::valueChanged, m_pNamenBild,
            [this] { m_pNamenBild->update(); });
}

CKursStudMatrixView::~CKursStudMatrixView()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    EinstellungenSchreiben();
}

QLabel* CKursStudMatrixView::Label(int id) const { return findChild<QLabel*>(QString::number(id)); }

void CKursStudMatrixView::EinstellungenSchreiben()
{
    CVSFlexGrid& grid = *m_pGrid;
    if (m_bInitialisiert) {
        for (int i = 0; i < kFesteSpalten; ++i) {
            const int s = Spalte(i);
            if (s < grid.GetCols()) m_aBreite[static_cast<std::size_t>(i)] = grid.GetColHidden(s) ? 0 : grid.GetColWidth(s);
        }
        // Heights the user gave stay; a hidden row stores 0.
        for (int z = 0; z < kKopfZeilen && z < grid.GetRows(); ++z) {
            if (grid.GetRowHidden(z)) m_aHoehe[static_cast<std::size_t>(z)] = 0;
        }
    }
    CSpaltenLayout(kKsmAbschnitt).Save(kFesteSpalten, m_aPosition, m_aBreite);
    std::string hoehen;
    for (const int h : m_aHoehe) hoehen += std::to_string(h) + ",";
    AnsichtSchreiben(kKsmAbschnitt, "RowHeights", hoehen);
    AnsichtSchreibenZahl(kKsmAbschnitt, "VerticalNameRow", m_bSenkrecht ? 1 : 0);
    AnsichtSchreibenZahl(kKsmAbschnitt, "BandColWidth", m_nBandBreite);
    AnsichtSchreibenZahl(kKsmAbschnitt, "ShowForm", m_bFormZeigen ? 1 : 0);
    AnsichtSchreibenZahl(kKsmAbschnitt, "AllowNewKW", m_bNeueWahlen ? 1 : 0);
}

void CKursStudMatrixView::ZeigeForm(bool zeigen)
{
    m_bFormZeigen = zeigen;
    m_pForm->setVisible(zeigen);
    m_pFormKnopf->setArrowType(zeigen ? Qt::UpArrow : Qt::DownArrow);
    m_pFormKnopf->setMinimumHeight(zeigen ? 16 : 16);
}

void CKursStudMatrixView::SetDokument(CHDoc* doc)
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = doc;
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

CKurs* CKursStudMatrixView::KursDerZeile(int zeile) const
{
    if (zeile < kKopfZeilen || zeile >= m_pGrid->GetRows()) return nullptr;
    const CGridWert wert = m_pGrid->GetRowData(zeile);
    const int index = wert.IsLeer() ? zeile - kKopfZeilen : wert.AlsInt();
    if (index < 0 || static_cast<std::size_t>(index) >= m_Daten.m_apKurse.size()) return nullptr;
    return m_Daten.m_apKurse[static_cast<std::size_t>(index)];
}

CStudent* CKursStudMatrixView::StudentDerSpalte(int spalte) const
{
    const int index = spalte - kFesteSpalten;
    if (index < 0 || spalte >= m_pGrid->GetCols() || static_cast<std::size_t>(index) >= m_Daten.m_apStudenten.size()) {
        return nullptr;
    }
    return m_Daten.m_apStudenten[static_cast<std::size_t>(index)];
}

void CKursStudMatrixView::OnInitialUpdate()
{
    TheKursBestand().EnsureKurse();
    const CKursPlanung& planung = TheKursPlanung();
    m_Daten.m_nJahrgang = std::max(0, planung.GetJahrgang());
    m_Daten.m_pKlasse = planung.GetKlasse();
    m_rFenster.m_nJahrgang = m_Daten.m_nJahrgang;
    m_rFenster.m_pKlasse = m_Daten.m_pKlasse;
    {
        const QSignalBlocker still1(m_pJahrgang);
        const QSignalBlocker still2(m_pKlasse);
        m_pJahrgang->Fill('=', CElementFilterCombo::kNurKursKlassen, kJahrgangId);
        m_pJahrgang->SelectNumber(m_Daten.m_nJahrgang);
        m_pKlasse->SetJahrgangFilter(static_cast<std::uint8_t>(m_Daten.m_nJahrgang));
        m_pKlasse->Fill('K', CElementFilterCombo::kNurKursKlassen | CElementFilterCombo::kNurJahrgang, kKlasseId);
        m_pKlasse->SelectElement(m_Daten.m_pKlasse);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LoadKurse();
    LoadStudenten();
    InfoZeigen(-1, -1);
    InitGrid();
    m_bInitialisiert = true;
    FillGrid();
    if (std::all_of(m_aBreite.begin(), m_aBreite.end(), [](int b) { return b <= 0; })) {
        m_pGrid->AutoSize(0, kFesteSpalten - 1);
    }
    if (m_pDetail != nullptr) m_pDetail->Fill(nullptr, nullptr);
    QApplication::restoreOverrideCursor();
}

void CKursStudMatrixView::LoadKurse()
{
    m_bLaden = true;
    TheKursBestand().EnsureKurse();
    m_Daten.LoadKurse();
    m_bLaden = false;
}

void CKursStudMatrixView::LoadStudenten() { m_Daten.LoadStudenten(); }

void CKursStudMatrixView::JahrgangGewaehlt()
{
    if (!m_bInitialisiert) return;
    const int jahrgang = std::max(0, m_pJahrgang->GetSelectedNumber());
    if (jahrgang == m_Daten.m_nJahrgang) return;
    m_Daten.m_nJahrgang = jahrgang;
    m_rFenster.m_nJahrgang = jahrgang;
    {
        const QSignalBlocker still(m_pKlasse);
        m_pKlasse->SetJahrgangFilter(static_cast<std::uint8_t>(jahrgang));
        m_pKlasse->Fill('K', CElementFilterCombo::kNurKursKlassen | CElementFilterCombo::kNurJahrgang |
                                 CElementFilterCombo::kNeuFuellen, kKlasseId);
        m_pKlasse->SelectElement(nullptr);
    }
    m_Daten.m_pKlasse = nullptr;
    m_rFenster.m_pKlasse = nullptr;
    Aktualisieren();
    InfoZeigen(-1, -1);
}

void CKursStudMatrixView::KlasseGewaehlt()
{
    if (!m_bInitialisiert) return;
    auto* klasse = static_cast<CKla*>(m_pKlasse->GetSelectedElement());
    if (klasse == m_Daten.m_pKlasse) return;
    m_Daten.m_pKlasse = klasse;
    m_rFenster.m_pKlasse = klasse;
    Aktualisieren();
    InfoZeigen(-1, -1);
}

void CKursStudMatrixView::Aktualisieren()
{
    LoadKurse();
    LoadStudenten();
    FillGrid();
}

void CKursStudMatrixView::InitGrid()
{
    CVSFlexGrid& grid = *m_pGrid;
    grid.SetEditable(0);
    grid.SetExplorerBar(grid::kKopfSortieren | grid::kKopfSpaltenZiehen | grid::kKopfSortMarke);
    grid.SetAllowUserResizing(3);
    grid.SetRows(std::max(grid.GetRows(), kKopfZeilen));
    grid.SetCols(std::max(grid.GetCols(), kFesteSpalten));
    for (int i = 0; i < kFesteSpalten; ++i) grid.SetColWidth(Spalte(i), std::max(0, m_aBreite[static_cast<std::size_t>(i)]));
    for (int z = 0; z < kKopfZeilen; ++z) {
        const int h = m_aHoehe[static_cast<std::size_t>(z)];
        grid.SetRowHidden(z, h == 0);
        if (h > 0) grid.SetRowHeight(z, h);
    }
}

void CKursStudMatrixView::FillGrid()
{
    if (!m_bInitialisiert) return;
    m_bFuellen = true;
    CVSFlexGrid& grid = *m_pGrid;
    const int zeile = grid.GetRow();
    const int spalte = grid.GetCol();
    const int kurse = static_cast<int>(m_Daten.m_apKurse.size());
    const int studenten = static_cast<int>(m_Daten.m_apStudenten.size());
    grid.SetRedraw(0);
    Raender(false);
    grid.SetCols(kFesteSpalten + studenten);
    grid.SetRows(kKopfZeilen + kurse);
    grid.SetFixedCols(1);
    grid.SetFrozenCols(kFesteSpalten - 1);
    grid.SetFixedRows(kKopfZeilen);
    // The headings stand in the last fixed row that is shown.
    int kopf = kKopfZeilen - 1;
    while (kopf > 0 && grid.GetRowHidden(kopf)) --kopf;
    const int koepfe[kFesteSpalten][2] = {{6023, 3}, {6024, 2}, {1000, 2}, {1052, 2}, {1051, 2}, {11207, 6}, {6019, 2}};
    for (int i = 0; i < kFesteSpalten; ++i) {
        for (int z = 0; z < kKopfZeilen; ++z) {
            grid.SetTextMatrix(z, Spalte(i), z == kopf ? KsmText(koepfe[i][0], koepfe[i][1]) : "");
        }
    }
    const CKurs* filterKurs = m_bFilter ? KursDerZeile(m_nRandZeile) : nullptr;
    for (int j = 0; j < studenten; ++j) {
        const CStudent& student = *m_Daten.m_apStudenten[static_cast<std::size_t>(j)];
        const int s = kFesteSpalten + j;
        grid.SetColData(s, CGridWert(static_cast<std::int32_t>(j)));
        grid.SetTextMatrix(0, s, std::to_string(j + 1));
        grid.SetTextMatrix(1, s, m_bSenkrecht ? " " : student.m_strName);
        grid.SetTextMatrix(2, s, student.m_pKlasse != nullptr ? student.m_pKlasse->m_strName : "");
        grid.SetColAlignment(s, 4);
        grid.SetColHidden(s, !kursstudmatrix::StudentSichtbar(student, filterKurs, m_bNurOffene));
    }
    for (int r = 0; r < kurse; ++r) {
        const CKurs& kurs = *m_Daten.m_apKurse[static_cast<std::size_t>(r)];
        const CUnt* unt = kurs.m_pUnt;
        const int z = kKopfZeilen + r;
        grid.SetRowData(z, CGridWert(static_cast<std::int32_t>(r)));
        grid.SetTextMatrix(z, Spalte(0), kurs.GetFachName());
        grid.SetTextMatrix(z, Spalte(1), unt != nullptr ? std::to_string(unt->m_nNummer) : "");
        grid.SetTextMatrix(z, Spalte(2), unt != nullptr ? std::to_string(unt->m_nStunden) : "");
        grid.SetTextMatrix(z, Spalte(3), kurs.GetLehrerName());
        grid.SetTextMatrix(z, Spalte(4), kurs.m_strName);
        grid.SetTextMatrix(z, Spalte(5), unt != nullptr ? unt->GetJahrgangText(0) : "");
        grid.SetTextMatrix(z, Spalte(6), std::to_string(kurs.CountZugeordnete()));
        for (int i = 1; i < kFesteSpalten; ++i) GridSetCellColours(grid, z, Spalte(i), 0x000000, kFestFarbe);
        for (int j = 0; j < studenten; ++j) {
            const kursstudmatrix::SZelle zelle = kursstudmatrix::ZellCode(*m_Daten.m_apStudenten[static_cast<std::size_t>(j)], kurs);
            const int s = kFesteSpalten + j;
            grid.SetTextMatrix(z, s, kursstudmatrix::ZellText(zelle.nCode, zelle.nWahl));
            const std::optional<std::uint32_t> farbe = kursstudmatrix::ZellFarbe(zelle.nCode, kZugeordnetFarbe, kKonfliktFarbe);
            GridSetCellColours(grid, z, s, 0x000000, farbe.value_or(0xFFFFFF));
        }
    }
    grid.SetColAlignment(Spalte(4), 4);
    grid.SetColAlignment(Spalte(5), 4);
    // Without a stored height the name row is as high as the longest name
    // drawn upwards, or as high as the number row.
    if (m_aHoehe[kNamenZeile] < 0 && !grid.GetRowHidden(kNamenZeile)) {
        int hoehe = grid.GetRowHeight(0);
        if (m_bSenkrecht) {
            QFont schrift(QStringLiteral("Arial"));
            schrift.setPointSizeF(std::max(1.0F, grid.GetFontSize()));
            const QFontMetrics masse(schrift);
            int pixel = 0;
            for (const CStudent* student : m_Daten.m_apStudenten) {
                pixel = std::max(pixel, static_cast<int>(masse.horizontalAdvance(QtText(student->m_strName))));
            }
            hoehe = std::max(hoehe, (pixel + 8) * 1440 / CVSFlexGrid::PixelProZollY());
        }
        grid.SetRowHeight(kNamenZeile, hoehe);
    }
    MatrixFuellungAbschliessen(grid, {zeile, spalte, kKopfZeilen, kFesteSpalten, studenten, m_nBandBreite},
                               [this] { SortierungAnwenden(); });
    m_nRandZeile = grid.GetRow();
    m_nRandSpalte = grid.GetCol();
    Raender(true);
    grid.SetRedraw(1);
    m_bFuellen = false;
    if (m_pNamenBild != nullptr) m_pNamenBild->update();
}

void CKursStudMatrixView::SortierungAnwenden()
{
    CVSFlexGrid& grid = *m_pGrid;
    if (m_nSortCode == 0) return;
    if (m_nSortSpalte < 0 || m_nSortSpalte >= grid.GetCols() || grid.GetRows() <= kKopfZeilen) return;
    const bool vorher = m_bFuellen;
    m_bFuellen = true;
    GridSortierenAb(grid, kKopfZeilen, m_nSortSpalte, m_nSortCode, 1);
    m_bFuellen = vorher;
}

void CKursStudMatrixView::Raender(bool zeigen)
{
    GridKreuzRand(*m_pGrid, m_nRandZeile >= kKopfZeilen ? m_nRandZeile : -1,
                  m_nRandSpalte >= kFesteSpalten ? m_nRandSpalte : -1, kRandFarbe, zeigen);
}

void CKursStudMatrixView::ZelleGewechselt(int zeile, int spalte)
{
    if (m_bFuellen) return;
    const bool vorher = m_bFuellen;
    m_bFuellen = true;
    if (const CKurs* kurs = KursDerZeile(zeile)) {
        Raender(false);
        m_nRandZeile = zeile;
        Raender(true);
        if (m_bFilter) FilterByKurs(kurs);
        if (kurs->m_pUnt != nullptr && kurs->m_pUnt != TheDaten().m_pAktUnt) {
            TheDaten().m_pAktUnt = kurs->m_pUnt;
            if (m_pDoc != nullptr && !m_bImUpdate) m_pDoc->UpdateAllViews(this, kHintUnt);
        }
    }
    if (CStudent* student = StudentDerSpalte(spalte)) {
        Raender(false);
        m_nRandSpalte = spalte;
        Raender(true);
        if (TheDaten().GetAktElement('T') != student) {
            TheDaten().SetAktElement(student);
            if (m_pDoc != nullptr && !m_bImUpdate) m_pDoc->UpdateAllViews(this, kHintStudent);
        }
    }
    m_bFuellen = vorher;
    InfoZeigen(zeile, spalte);
}

void CKursStudMatrixView::InfoZeigen(int zeile, int spalte)
{
    const CKurs* kurs = KursDerZeile(zeile);
    const CStudent* student = StudentDerSpalte(spalte);
    if (kurs == nullptr || student == nullptr) {
        for (int id : {16537, 16539, 16543, kKsmHohlZahl}) Label(id)->clear();
        if (m_pDetail != nullptr) m_pDetail->Fill(nullptr, nullptr);
        return;
    }
    const std::string nummer = kurs->m_pUnt != nullptr ? std::to_string(kurs->m_pUnt->m_nNummer) : std::string();
    Label(16537)->setText(QtText(kurs->GetFachName() + " / " + nummer));
    Label(16539)->setText(QString::number(kurs->CountZugeordnete()));
    Label(16543)->setText(QtText(student->m_strName));
    if (m_pDetail != nullptr) m_pDetail->Fill(student, kurs);
}

void CKursStudMatrixView::FilterByKurs(const CKurs* kurs)
{
    CVSFlexGrid& grid = *m_pGrid;
    for (int s = kFesteSpalten; s < grid.GetCols(); ++s) {
        const CStudent* student = StudentDerSpalte(s);
        grid.SetColHidden(s, student == nullptr || !kursstudmatrix::StudentSichtbar(*student, kurs, m_bNurOffene));
    }
    if (m_pNamenBild != nullptr) m_pNamenBild->update();
}

int CKursStudMatrixView::CellAction(int aktion, int zeile, int spalte, int flags)
{
    // The command guard and the edit right are the cell action's own first steps.
    CKurs* kurs = KursDerZeile(zeile);
    CStudent* student = StudentDerSpalte(spalte);
    if (kurs == nullptr || student == nullptr) return -1;
    const int ergebnis = kursstudmatrix::ZellAktion(*student, *kurs, aktion, m_bNeueWahlen, m_rFenster.m_Undo);
    if (ergebnis == kursstudmatrix::kFehlschlag) return -1;
    if (ergebnis == kursstudmatrix::kAbgelehnt) return 0;
    MarkDokumentGeaendert();
    if ((flags & 1) == 0) {
        FillGrid();
        m_pGrid->ShowCell(m_pGrid->GetRow(), m_pGrid->GetCol());
        InfoZeigen(m_pGrid->GetRow(), m_pGrid->GetCol());
        if (m_pDoc != nullptr && !m_bImUpdate) m_pDoc->UpdateAllViews(this, kHintZuordnung);
    }
    return 0;
}

void CKursStudMatrixView::Freigeben(int z1, int s1, int z2, int s2, int zeile, int spalte)
{
    for (int z = std::max(std::min(z1, z2), kKopfZeilen); z <= std::max(z1, z2); ++z) {
        for (int s = std::max(std::min(s1, s2), kFesteSpalten); s <= std::max(s1, s2); ++s) {
            CellAction(kursstudmatrix::kFreigeben, z, s, 1);
        }
    }
    CellAction(kursstudmatrix::kAktualisieren, zeile, spalte, 0);
}

void CKursStudMatrixView::Klick(int zeile, int spalte)
{
    if (spalte == 0 && (zeile == 1 || zeile == 2)) {
        Raender(false);
        m_nSortCode = m_nSortCode == 7 && m_nSortSpalte == 0 ? 8 : 7;
        m_nSortSpalte = 0;
        SortierungAnwenden();
        Raender(true);
        return;
    }
    if (m_bFilter && zeile >= kKopfZeilen) FilterByKurs(KursDerZeile(zeile));
}

void CKursStudMatrixView::SpalteVerschoben(int spalte, int position)
{
    if (spalte >= kFesteSpalten || position < 0 || position >= kFesteSpalten) return;
    ::SpalteVerschoben(m_aPosition, kFesteSpalten, spalte, position);
    FillGrid();
}

void CKursStudMatrixView::GroesseGeaendert(int zeile, int spalte)
{
    CVSFlexGrid& grid = *m_pGrid;
    if (zeile < 0) {
        if (spalte == Spalte(0) && grid.GetColWidth(spalte) < kKursMindestBreite) {
            grid.SetColWidth(spalte, kKursMindestBreite);
        } else if (spalte == kFesteSpalten) {
            // The first student column sets the width of them all.
            m_nBandBreite = grid.GetColWidth(spalte);
            for (int s = kFesteSpalten + 1; s < grid.GetCols(); ++s) grid.SetColWidth(s, m_nBandBreite);
        }
        if (m_pNamenBild != nullptr) m_pNamenBild->update();
        return;
    }
    // Row 0 and row 1 cannot both be hidden: the one left keeps its height.
    const auto verborgen = [&grid](int z) { return grid.GetRowHidden(z) || grid.GetRowHeight(z) == 0; };
    if ((zeile == 0 && verborgen(1)) || (zeile == 1 && verborgen(0))) {
        const int h = m_aHoehe[static_cast<std::size_t>(zeile)];
        grid.SetRowHeight(zeile, h > 0 ? h : grid.GetRowHeight(2));
    } else if (zeile >= 0 && zeile < kKopfZeilen) {
        m_aHoehe[static_cast<std::size_t>(zeile)] = grid.GetRowHeight(zeile);
    }
    if (m_pNamenBild != nullptr) m_pNamenBild->update();
}

void CKursStudMatrixView::Einstellen(bool neueWahlen, bool senkrecht)
{
    m_bNeueWahlen = neueWahlen;
    m_bSenkrecht = senkrecht;
    FillGrid();
}

std::unique_ptr<QMenu> CKursStudMatrixView::Kontextmenue(int zeile, int spalte)
{
    if (zeile < 0 || spalte < 0 || zeile >= m_pGrid->GetRows() || spalte >= m_pGrid->GetCols()) return nullptr;
    auto menue = std::make_unique<QMenu>(this);
    const auto eintrag = [&menue, this](int id, const std::string& text, std::optional<bool> haken = std::nullopt) {
        MatrixMenueEintrag(*menue, id, text, BefehlFrei(id).value_or(true), haken);
    };
    if (spalte < kFesteSpalten) {
        const int texte[6][2] = {{6024, 2}, {1000, 2}, {1052, 2}, {1051, 2}, {11207, 6}, {6019, 3}};
        for (int i = 1; i < kFesteSpalten; ++i) {
            eintrag(kSpalteZeigen + i, KsmText(texte[i - 1][0], texte[i - 1][1]), m_pGrid->GetColWidth(Spalte(i)) > 15);
        }
    } else if (zeile >= kKopfZeilen) {
        eintrag(kZuordnen, KsmText(16271, 4));
        eintrag(kHerausnehmen, KsmText(16271, 5));
    } else {
        const int texte[3][2] = {{21112, 2}, {1001, 2}, {6020, 1}};
        for (int z = 0; z < kKopfZeilen; ++z) {
            eintrag(kKopfZeileZeigen + z, KsmText(texte[z][0], texte[z][1]), !m_pGrid->GetRowHidden(z));
        }
    }
    return menue;
}

bool CKursStudMatrixView::Befehl(int id)
{
    CVSFlexGrid& grid = *m_pGrid;
    if (id == kDrucken || id == kVorschau) {
        Drucken(id == kVorschau);
        return true;
    }
    if (id > kSpalteZeigen && id < kSpalteZeigen + kFesteSpalten) {
        const int s = Spalte(id - kSpalteZeigen);
        if (grid.GetColWidth(s) > 15) {
            grid.SetColWidth(s, 0);
        } else {
            grid.AutoSize(s, s);
        }
        return true;
    }
    if (id >= kKopfZeileZeigen && id < kKopfZeileZeigen + kKopfZeilen) {
        const int z = id - kKopfZeileZeigen;
        const bool verbergen = !grid.GetRowHidden(z);
        grid.SetRowHidden(z, verbergen);
        m_aHoehe[static_cast<std::size_t>(z)] = verbergen ? 0 : -1;
        FillGrid();
        return true;
    }
    switch (id) {
    case kNeuanzeige: {
        const int zeile = grid.GetRow();
        const int spalte = grid.GetCol();
        Aktualisieren();
        InfoZeigen(zeile, spalte);
        return true;
    }
    case kFilter:
        m_bFilter = !m_bFilter;
        if (m_bFilter) {
            FilterByKurs(KursDerZeile(grid.GetRow()));
        } else {
            FillGrid();
        }
        return true;
    case kEinstellungen: {
        CKSMSettingsDlg dialog(m_bNeueWahlen, m_bSenkrecht, this);
        if (dialog.exec() == QDialog::Accepted) Einstellen(dialog.NeueWahlen(), dialog.Senkrecht());
        return true;
    }
    case kHohlstunden: ShowMeldungText("not implemented yet"); return true;
    case kZuordnen:
        if (BefehlFrei(id) == true) CellAction(kursstudmatrix::kZuordnen, grid.GetRow(), grid.GetCol(), 0);
        return true;
    case kHerausnehmen: {
        if (BefehlFrei(id) != true) return true;
        int z1 = 0, s1 = 0, z2 = 0, s2 = 0;
        grid.GetSelection(z1, s1, z2, s2);
        const int oben = std::max(std::min(z1, z2), kKopfZeilen);
        const int links = std::max(std::min(s1, s2), kFesteSpalten);
        Freigeben(z1, s1, z2, s2, oben, links);
        return true;
    }
    default: return false;
    }
}

std::optional<bool> CKursStudMatrixView::BefehlFrei(int id) const
{
    switch (id) {
    case kZuordnen:
    case kHerausnehmen: return CDbTabUser::HatRecht(kRecht) != 0 && !m_Daten.m_apKurse.empty();
    case kFilter:
    case kNeuanzeige:
    case kEinstellungen:
    case kHohlstunden:
    case kDrucken:
    case kVorschau: return true;
    default: return std::nullopt;
    }
}

bool CKursStudMatrixView::Taste(int taste, int shift)
{
    const bool strg = (shift & 2) != 0;
    CVSFlexGrid& grid = *m_pGrid;
    const int zeile = grid.GetRow();
    const int spalte = grid.GetCol();
    if (strg) {
        const int alle = QLocale::system().name().startsWith(QStringLiteral("es")) ? 'E' : 'A';
        if (taste != alle) return false;
        if (!m_Daten.m_apKurse.empty() && !m_Daten.m_apStudenten.empty()) {
            grid.Select(kKopfZeilen, kFesteSpalten, grid.GetRows() - 1, grid.GetCols() - 1);
        }
        return true;
    }
    if (taste == '4' && (shift & 1) != 0) {  // "$"
        if (!m_Daten.m_apStudenten.empty()) {
            grid.SetCol(kFesteSpalten);
            grid.ShowCell(zeile, kFesteSpalten);
        }
        return true;
    }
    switch (taste) {
    case 0x20:
    case 0xBE:
    case 0x6E: {
        int z1 = 0, s1 = 0, z2 = 0, s2 = 0;
        grid.GetSelection(z1, s1, z2, s2);
        const int endeZeile = z1 == zeile ? z2 : z1;
        const int endeSpalte = s1 == spalte ? s2 : s1;
        Freigeben(zeile, spalte, endeZeile, endeSpalte, zeile, spalte);
        return true;
    }
    case 0x2B:
    case 0xBB:
    case 0x6B:
    case 0x58:
        CellAction(kursstudmatrix::kZuordnen, zeile, spalte, 0);
        return true;
    default: return false;
    }
}

void CKursStudMatrixView::KurseNeuGebaut()
{
    if (!m_bInitialisiert || m_bLaden) return;
    LoadKurse();
    FillGrid();
    InfoZeigen(-1, -1);
}

void CKursStudMatrixView::DatenLoslassen()
{
    EinstellungenSchreiben();
    SetDokument(nullptr);
    m_Daten.m_apKurse.clear();
    m_Daten.m_apStudenten.clear();
    m_Daten.m_pKlasse = nullptr;
    m_bFuellen = true;
    m_pGrid->SetCols(kFesteSpalten);
    m_pGrid->SetRows(kKopfZeilen);
    m_bFuellen = false;
    m_bInitialisiert = false;
    InfoZeigen(-1, -1);
}

bool CKursStudMatrixView::event(QEvent* ereignis)
{
    if (CFensterNachricht::Als(ereignis, kKurseNachricht) != nullptr) {
        KurseNeuGebaut();
        return true;
    }
    return QWidget::event(ereignis);
}

void CKursStudMatrixView::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (hint == 0) {
        m_pGrid->update();
    } else if ((hint & kHintKurse) != 0) {
        m_bImUpdate = true;
        KurseNeuGebaut();
        m_bImUpdate = false;
    }
    // Gap: no rule says what sets the gap-count switch, so hint 0x2000
    // does not refresh the matrix.
    if (m_fnLayoutHinweis) m_fnLayoutHinweis(hint);
}
