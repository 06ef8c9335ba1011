#include "courses/ui/skw_form.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <QDrag>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursdetail_zeilen.h"
#include "courses/kursliste_auswahl.h"
#include "courses/kursliste_berichte.h"
#include "courses/kursstudwahl_kern.h"
#include "courses/skw_fenster.h"
#include "courses/skw_raster.h"
#include "courses/ui/kursdruck_wahldlg.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/griderweiterung.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/untdatenbank.h"
#include "model/wal.h"
#include "report/ueberschriftfelder.h"
#include "report/ui/reportview.h"

namespace {

constexpr std::string_view kSkwAbschnitt = "StudKursWahl";
constexpr int kSkwLayoutSpalten = 2;
constexpr int kSkwStandardBreite = 800;  // twips; wide enough for the headings
constexpr int kSkwMinKurs = 300;
constexpr int kSkwMinBreite = 30;
constexpr int kSkwBildZeilen = 10;
constexpr int kSkwHintNeuLaden = 0x20000 | 0x40000 | 0x80000;

QLabel* SkwLabel(QWidget& eltern, int id)
{
    auto* label = new QLabel(&eltern);
    label->setObjectName(QString::number(id));
    return label;
}

}  // namespace

CSkwForm::CSkwForm(CFensterSkw& fenster, ISkwFenster& steuerung, CHDoc* doc, QWidget* parent)
    : QWidget(parent), m_rFenster(fenster), m_rSteuerung(steuerung), m_pDoc(doc)
{
    setObjectName(QString::number(kForm));
    auto* kopf = new QGridLayout;
    m_pAnzahl = SkwLabel(*this, 16492);
    m_pStudenten = new CElementFilterCombo(this);
    m_pStudenten->setObjectName(QString::number(kStudentCombo));
    m_pName = SkwLabel(*this, 16489);
    m_pKursStd = SkwLabel(*this, 16497);
    m_pWochenStd = SkwLabel(*this, 16514);
    m_pWahlen = SkwLabel(*this, 16495);
    kopf->addWidget(m_pAnzahl, 0, 0);
    kopf->addWidget(m_pStudenten, 1, 0);
    kopf->addWidget(m_pName, 0, 1, 2, 1);
    auto* kursStdText = new QLabel(QtText(LinguaText(40213, 1)), this);
    auto* wochenStdText = new QLabel(QtText(LinguaText(1000, 1)), this);
    kopf->addWidget(kursStdText, 0, 2);
    kopf->addWidget(m_pKursStd, 0, 3);
    kopf->addWidget(wochenStdText, 1, 2);
    kopf->addWidget(m_pWochenStd, 1, 3);
    kopf->setColumnStretch(1, 1);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pGrid->setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(kopf);
    layout->addWidget(m_pWahlen);
    layout->addWidget(m_pGrid, 1);

    connect(m_pStudenten, &QComboBox::activated, this, [this](int) {
        m_rSteuerung.ReadStudent();
        m_rSteuerung.KursPaneNeu(false);
        RefreshAll();
        m_rSteuerung.FlushHints();
    });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, &CSkwForm::OnDoppelklick);
    connect(m_pGrid, &CVSFlexGrid::klick, this, &CSkwForm::OnKlick);
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int spalte, bool& abbrechen) {
        abbrechen = abbrechen || spalte != skwraster::kSpalteText || ZeileAn(zeile) == nullptr;
    });
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) {
        CWal* wal = ZeileAn(zeile);
        if (wal == nullptr || spalte != skwraster::kSpalteText) return;
        if (!DarfBearbeiten()) {
            m_pGrid->SetTextMatrix(zeile, spalte, wal->m_strText);
            return;
        }
        wal->m_strText = m_pGrid->GetTextMatrix(zeile, spalte);
    });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int, int) { OnZellwechsel(); });
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, [this](int, int spalte) {
        if (spalte != skwraster::kSpalteKurs) return;
        for (int s = skwraster::kErsteAlternative; s < m_pGrid->GetCols(); ++s) m_pGrid->SetColWidth(s, m_pGrid->GetColWidth(0));
    });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) {
        if (taste != kTasteEntf) return;
        const int zeile = m_pGrid->GetRow();
        const int spalte = m_pGrid->GetCol();
        m_rSteuerung.RemoveEintraege();
        if (zeile < m_pGrid->GetRows() && spalte < m_pGrid->GetCols()) m_pGrid->Select(zeile, spalte);
    });
    connect(m_pGrid, &CVSFlexGrid::vorMausDruck, this, [this](short, short, float, float, bool& abbrechen) {
        const int z = m_pGrid->GetMouseRow();
        const int s = m_pGrid->GetMouseCol();
        const int z1 = std::min(m_pGrid->GetRow(), m_pGrid->GetRowSel());
        const int z2 = std::max(m_pGrid->GetRow(), m_pGrid->GetRowSel());
        const int s1 = std::min(m_pGrid->GetCol(), m_pGrid->GetColSel());
        const int s2 = std::max(m_pGrid->GetCol(), m_pGrid->GetColSel());
        m_bZiehen = z >= 1 && s >= 1 && z >= z1 && z <= z2 && s >= s1 && s <= s2;
        if (m_bZiehen) abbrechen = true;  // the selection stays for the drag
    });
    connect(m_pGrid, &CVSFlexGrid::mausBewegt, this, [this](short taste, short, float, float) {
        if (m_bZiehen && (taste & grid::kTasteLinks) != 0) StartZiehen();
    });
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, [this](short, short, float, float) { m_bZiehen = false; });
    connect(m_pGrid, &CVSFlexGrid::ziehenUeber, this, [](int zeile, bool& annehmen) { annehmen = annehmen && zeile >= 1; });
    connect(m_pGrid, &CVSFlexGrid::abgelegt, this,
            [this](const QMimeData* daten, int&, short, short, float, float) { OnAblage(daten); });
    // Focus into the grid is the pane's activation.
    m_pGrid->installEventFilter(this);
    for (QObject* kind : m_pGrid->findChildren<QWidget*>()) kind->installEventFilter(this);
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

bool CSkwForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusIn) m_rSteuerung.OnViewActivated();
    return QWidget::eventFilter(objekt, ereignis);
}

CSkwForm::~CSkwForm()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    const std::array<int, kSkwLayoutSpalten> reihenfolge{0, 1};
    const std::array<int, kSkwLayoutSpalten> breiten{m_pGrid->GetColWidth(0), m_pGrid->GetColWidth(1)};
    CSpaltenLayout(std::string(kSkwAbschnitt)).Save(kSkwLayoutSpalten, reihenfolge, breiten);
}

void CSkwForm::DokumentAbmelden()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = nullptr;
}

void CSkwForm::OnInitialUpdate()
{
    StudentenFuellen();
    m_rSteuerung.ReadStudent();
    GridEinrichten();
    RefreshAll();
}

void CSkwForm::StudentenFuellen()
{
    m_pStudenten->SetBesitzerFilter(m_rFenster.m_pKlasse);
    m_pStudenten->KindVergessen();
    m_pStudenten->Fill('T', CElementFilterCombo::kOhneAlle | CElementFilterCombo::kNurDesBesitzers, kStudentCombo);
    if (m_pStudenten->count() > 0 && m_pStudenten->currentIndex() < 0) m_pStudenten->setCurrentIndex(0);
}

void CSkwForm::GridEinrichten()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRedraw(0);
    g.InitStandardStyle();
    g.SetCols(skwraster::kReserveSpalten);
    g.SetRows(2);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetEditable(1);
    g.SetProp99(0);
    g.SetProp100(1);
    g.SetAllowUserResizing(1);
    CGridErweiterung::SetAllColAlignment(g, 1);
    g.SetMergeCells(1);
    g.SetMergeCol(0, true);
    g.SetMergeRow(0, true);  // one heading over the alternative columns
    std::array<int, kSkwLayoutSpalten> reihenfolge{};
    std::array<int, kSkwLayoutSpalten> breiten{};
    CSpaltenLayout(std::string(kSkwAbschnitt)).Load(kSkwLayoutSpalten, reihenfolge, breiten, kSkwStandardBreite);
    g.SetColWidth(0, std::max(breiten[0], kSkwMinKurs));
    g.SetColWidth(1, std::max(breiten[1], kSkwMinBreite));
    g.SetTextMatrix(0, skwraster::kSpalteKurs, LinguaText(11516, 2));
    g.SetTextMatrix(0, skwraster::kSpalteText, LinguaText(1010, 2));
    g.SetRedraw(1);
}

void CSkwForm::LabelsSetzen()
{
    m_pAnzahl->setText(QtText(std::to_string(m_pStudenten->count()) + " " + LinguaText(6019, 3) + ":"));
    const CStudent* student = m_rFenster.m_Zustand.pStudent;
    if (student == nullptr) {
        m_pName->clear();
        m_pKursStd->clear();
        m_pWochenStd->clear();
        m_pWahlen->setText(QtText(LinguaText(11514, 3) + ":"));
        return;
    }
    m_pName->setText(QtText(student->m_strName + "\n" + student->m_strLangname + " " + student->m_strVorname));
    m_pKursStd->setText(QString::number(student->SummeWochenstunden(true, true)));
    m_pWochenStd->setText(QString::number(student->SummeWochenstunden(true, false)));
    const auto belegt = std::count_if(student->m_apWahlen.begin(), student->m_apWahlen.end(),
                                      [](const auto& w) { return w->m_pKurs != nullptr || !w->m_aEintraege.empty(); });
    m_pWahlen->setText(QtText(LinguaText(11514, 3) + ": " + std::to_string(belegt)));
}

void CSkwForm::RefreshAll()
{
    LabelsSetzen();
    FillGrid();
    if (m_pGrid->GetRows() > 1 && m_pGrid->GetCols() > skwraster::kErsteAlternative) {
        m_pGrid->Select(std::max(1, m_pGrid->GetRow()), skwraster::kErsteAlternative);
    }
    OnZellwechsel();
}

void CSkwForm::FillGrid()
{
    CVSFlexGridEx& g = *m_pGrid;
    const bool warFuellen = m_bFuellt;
    m_bFuellt = true;
    g.SetRedraw(0);
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    CSkwZustand& z = m_rFenster.m_Zustand;
    const CStudent* student = z.pStudent;
    m_apZeilen = student != nullptr ? SkwSortierteZeilen(*student, m_rFenster.m_nSortFlags) : std::vector<CWal*>{};
    int breiteste = m_rFenster.m_nAltSpalten;
    for (const CWal* w : m_apZeilen) breiteste = std::max(breiteste, static_cast<int>(w->m_aEintraege.size()));
    m_rFenster.m_nAltSpalten = breiteste;
    const int spalten = student != nullptr ? SkwSpaltenZahl(z.bReserve, breiteste) : 4;
    g.SetCols(spalten);
    g.SetRows(student != nullptr ? 2 + static_cast<int>(m_apZeilen.size()) : 1);
    if (g.GetRows() > 1) g.Clear(grid::kLoeschenBeweglich, grid::kLoeschenAlles);
    const std::string kopf = LinguaText(11516, z.bReserve ? 4 : 3);
    for (int s = skwraster::kErsteAlternative; s < spalten; ++s) {
        g.SetTextMatrix(0, s, kopf);
        g.SetColWidth(s, g.GetColWidth(0));
    }
    const bool prio = student != nullptr && SkwPrioritaetenZeigen(*student);
    for (std::size_t i = 0; i < m_apZeilen.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const std::vector<CSkwGridZelle> zellen = SkwZeilenZellen(*student, *m_apZeilen[i], spalten, z.bReserve, prio);
        for (int s = 0; s < spalten; ++s) {
            const CSkwGridZelle& zelle = zellen[static_cast<std::size_t>(s)];
            g.SetTextMatrix(r, s, zelle.text);
            g.SetCellProperty(grid::Zelle::Hintergrund, r, s, r, s, static_cast<int>(zelle.hintergrund));
            g.SetCellProperty(grid::Zelle::Vordergrund, r, s, r, s, static_cast<int>(zelle.vordergrund));
        }
        g.SetRowDataPtr(r, m_apZeilen[i]);
    }
    if (g.GetRows() > 1) g.SetRowDataPtr(g.GetRows() - 1, nullptr);
    if (zeile >= 1 && zeile < g.GetRows() && spalte >= 0 && spalte < spalten) g.Select(zeile, spalte);
    z.pZeile = ZeileAn(g.GetRow());
    z.nAlternative = z.bReserve ? -1 : SkwEintragIndex(g.GetCol(), false);
    g.SetRedraw(1);
    m_bFuellt = warFuellen;
}

void CSkwForm::Reset()
{
    m_rFenster.m_Zustand.pStudent = nullptr;
    m_rFenster.m_pKlasse = nullptr;
    m_rSteuerung.ReadStudent();
    m_rSteuerung.KursPaneNeu(false);
    RefreshAll();
}

void CSkwForm::SelectZeile(const CWal* zeile)
{
    for (int r = 1; r < m_pGrid->GetRows(); ++r) {
        if (ZeileAn(r) == zeile) {
            m_pGrid->Select(r, std::clamp(m_pGrid->GetCol(), 0, m_pGrid->GetCols() - 1));
            return;
        }
    }
}

CWal* CSkwForm::ZeileAn(int zeile) const
{
    if (zeile < 1 || zeile > static_cast<int>(m_apZeilen.size())) return nullptr;
    return m_apZeilen[static_cast<std::size_t>(zeile - 1)];
}

int CSkwForm::LinienIndex(const CWal* wal) const
{
    const CStudent* student = m_rFenster.m_Zustand.pStudent;
    return student != nullptr && wal != nullptr ? student->IndexOfWahl(wal) : -1;
}

std::vector<CSkwZelle> CSkwForm::AuswahlZellen() const
{
    std::vector<CSkwZelle> zellen;
    const bool reserve = m_rFenster.m_Zustand.bReserve;
    const int z1 = std::min(m_pGrid->GetRow(), m_pGrid->GetRowSel());
    const int z2 = std::max(m_pGrid->GetRow(), m_pGrid->GetRowSel());
    const int s1 = std::max(skwraster::kErsteAlternative, std::min(m_pGrid->GetCol(), m_pGrid->GetColSel()));
    const int s2 = std::max(m_pGrid->GetCol(), m_pGrid->GetColSel());
    for (int r = z1; r <= z2; ++r) {
        const int linie = LinienIndex(ZeileAn(r));
        if (linie < 0) continue;
        for (int s = s1; s <= s2; ++s) zellen.push_back({linie, SkwEintragIndex(s, reserve)});
    }
    return zellen;
}

std::vector<CWal*> CSkwForm::AuswahlZeilen() const
{
    std::vector<CWal*> zeilen;
    const int z1 = std::min(m_pGrid->GetRow(), m_pGrid->GetRowSel());
    const int z2 = std::max(m_pGrid->GetRow(), m_pGrid->GetRowSel());
    for (int r = z1; r <= z2; ++r) {
        if (CWal* wal = ZeileAn(r)) zeilen.push_back(wal);
    }
    return zeilen;
}

bool CSkwForm::DarfBearbeiten() const
{
    return CDbTabUser::CheckEdit(m_rFenster.m_Zustand.pStudent, CDb::kAktionStudent, CDb::kUnterStudentKurse, 2) != 0;
}

void CSkwForm::OnDoppelklick()
{
    if (!DarfBearbeiten()) return;
    const int spalte = m_pGrid->GetCol();
    if (spalte == skwraster::kSpalteKurs) {
        m_rSteuerung.ReleaseKurse();
    } else if (spalte >= skwraster::kErsteAlternative && !m_rFenster.m_Zustand.bReserve) {
        m_rSteuerung.AssignKurs();
    }
}

void CSkwForm::OnKlick()
{
    if (m_pGrid->GetMouseRow() != 0 || m_pGrid->GetMouseCol() < skwraster::kErsteAlternative) return;
    CSkwZustand& z = m_rFenster.m_Zustand;
    z.bReserve = !z.bReserve;
    m_rSteuerung.KursPaneNeu(false);
    RefreshAll();
}

void CSkwForm::OnZellwechsel()
{
    if (m_bFuellt) return;
    CSkwZustand& z = m_rFenster.m_Zustand;
    z.pZeile = ZeileAn(m_pGrid->GetRow());
    const int index = SkwEintragIndex(m_pGrid->GetCol(), z.bReserve);
    z.nAlternative = z.bReserve ? -1 : index;
    CKursDetailAnfrage anfrage;
    anfrage.m_pStudent = z.pStudent;
    anfrage.m_pWal = z.pZeile;
    if (z.bReserve && z.pZeile != nullptr && index >= 0 && index < static_cast<int>(z.pZeile->m_aUnterEintraege.size())) {
        const CWalEintrag& e = z.pZeile->m_aUnterEintraege[static_cast<std::size_t>(index)];
        for (CKurs* kurs : z.apKurse) {
            if (kurs->m_pUnt == e.m_pKurs && kurs->m_pFa == e.m_pFa) anfrage.m_pKurs = kurs;
        }
    } else {
        anfrage.m_pKurs = m_rFenster.FindEintragKurs(z.pZeile, z.nAlternative);
    }
    m_rSteuerung.ShowKurs(anfrage);
    m_rSteuerung.KursPaneNeu(true);
    m_rSteuerung.NotifySelection();
}

void CSkwForm::OnAblage(const QMimeData* daten)
{
    std::vector<CKurs*> gezogen;
    if (CSkwKursForm::ZiehArt(daten, nullptr, &gezogen) != CSkwKursForm::kZiehKurse) return;
    // Only courses of the window's own list are taken.
    const std::vector<CKurs*>& liste = m_rFenster.m_Zustand.apKurse;
    std::vector<CKurs*> kurse;
    for (CKurs* kurs : gezogen) {
        if (std::find(liste.begin(), liste.end(), kurs) != liste.end()) kurse.push_back(kurs);
    }
    if (kurse.empty()) return;
    const int zeile = m_pGrid->GetMouseRow();
    const int spalte = m_pGrid->GetMouseCol();
    if (zeile < 1) return;
    if (spalte == skwraster::kSpalteKurs || spalte == skwraster::kSpalteText) {
        m_rSteuerung.AddKurseAsWahlen(kurse);
    } else {
        m_rSteuerung.AddKurseToWahl(kurse, ZeileAn(zeile));
    }
}

void CSkwForm::StartZiehen()
{
    m_bZiehen = false;
    if (!DarfBearbeiten()) return;
    QString bild;
    int zeilen = 0;
    const int z1 = std::min(m_pGrid->GetRow(), m_pGrid->GetRowSel());
    const int z2 = std::max(m_pGrid->GetRow(), m_pGrid->GetRowSel());
    const int s1 = std::max(skwraster::kErsteAlternative, std::min(m_pGrid->GetCol(), m_pGrid->GetColSel()));
    const int s2 = std::max(m_pGrid->GetCol(), m_pGrid->GetColSel());
    for (int r = z1; r <= z2 && zeilen <= kSkwBildZeilen; ++r) {
        for (int s = s1; s <= s2 && zeilen <= kSkwBildZeilen; ++s) {
            const std::string text = m_pGrid->GetTextMatrix(r, s);
            if (text.empty()) continue;
            if (!bild.isEmpty()) bild += QLatin1Char('\n');
            bild += zeilen == kSkwBildZeilen ? QStringLiteral("...") : QtText(text);
            ++zeilen;
        }
    }
    QMimeData* daten = CSkwKursForm::ZiehDaten(CSkwKursForm::kZiehAlternativen, this, {});
    daten->setText(bild);
    auto* ziehen = new QDrag(this);  // Qt deletes it when the drag ends
    ziehen->setMimeData(daten);
    ziehen->exec(Qt::MoveAction);
}

void CSkwForm::Navigieren(int befehl)
{
    const int index = kursstudwahl::NavigationsIndex(befehl, m_pStudenten->currentIndex(), m_pStudenten->count());
    if (index < 0) return;
    m_pStudenten->setCurrentIndex(index);
    emit m_pStudenten->activated(index);
}

void CSkwForm::Prioritaet()
{
    CSkwZustand& z = m_rFenster.m_Zustand;
    if (z.pStudent == nullptr || z.bReserve) return;
    const int zeile = m_pGrid->GetRow();
    const int zeileSel = m_pGrid->GetRowSel();
    const int spalte = m_pGrid->GetCol();
    const int spalteSel = m_pGrid->GetColSel();
    if (!SkwPrioritaetWechseln(*z.pStudent, AuswahlZellen())) return;
    FillGrid();
    m_pGrid->Select(zeile, spalte, zeileSel, spalteSel);
}

void CSkwForm::Fixieren()
{
    CSkwZustand& z = m_rFenster.m_Zustand;
    if (z.pStudent == nullptr) return;
    SkwFixieren(*z.pStudent, AuswahlZeilen());
    FillGrid();
}

void CSkwForm::Drucken(bool vorschau)
{
    CFensterSkw& f = m_rFenster;
    CStudent* student = f.m_Zustand.pStudent;
    if (student == nullptr) return;
    CObjListe felder;
    for (const auto& [art, groesse] : f.m_aPaare) felder.Add(art, groesse);
    CKurswahlDruckWerte werte;
    werte.nProSeite = f.m_nDruckNr;
    werte.bMitUntNummer = f.m_bUntNr;
    werte.bMitPrioritaeten = f.m_bPrio;
    werte.bMitReserve = f.m_bReserve;
    CKurswahlDruckDlg dialog(false, this);
    dialog.SetSeite(&f.m_Layout, &f.m_Schrift);
    dialog.SetUeberschrift(&felder, &werte);
    dialog.SetAuswahl({student->m_strName}, {true});
    dialog.m_aLayout = {f.m_nP1, f.m_nP2};
    dialog.m_nSeitenbreite = f.m_nP3;
    const int antwort = dialog.exec();
    f.m_nP1 = dialog.m_aLayout[0];
    f.m_nP2 = dialog.m_aLayout[1];
    f.m_nP3 = dialog.m_nSeitenbreite;
    if (antwort != QDialog::Accepted) return;
    f.m_nDruckNr = werte.nProSeite;
    f.m_bUntNr = werte.bMitUntNummer;
    f.m_bPrio = werte.bMitPrioritaeten;
    f.m_bReserve = werte.bMitReserve;
    f.m_aPaare.clear();
    for (int i = 0; i < felder.GetSize(); ++i) f.m_aPaare.emplace_back(felder[i].m_nArt, felder[i].m_nGroesse);
    CKursListenWerte liste;
    liste.felder = KursDruckFelder(felder);
    liste.nListenProSeite = werte.nProSeite;
    liste.studenten = {student};
    if (m_pDruck == nullptr) {
        m_pDruck = new CReportView(this);
        m_pDruck->hide();
    }
    m_pDruck->SetBericht(std::make_unique<CKurswahlListe>(liste, werte, f.m_nSortFlags, &f.m_Layout, &f.m_Schrift));
    vorschau ? m_pDruck->FilePrintPreview() : m_pDruck->FilePrint();
}

void CSkwForm::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if (sender == this || hint == 0) return;
    if ((hint & kSkwHintNeuLaden) != 0) {
        m_rFenster.m_Zustand.pStudent = nullptr;
        m_rFenster.m_pKlasse = nullptr;
        m_rSteuerung.ReadStudent();
        m_rSteuerung.KursPaneNeu(false);
        RefreshAll();
        return;
    }
    m_rSteuerung.OnViewUpdate(sender, hint);
}
