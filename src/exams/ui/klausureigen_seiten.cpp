#include "exams/ui/klausureigen_seiten.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include "base/datumformat.h"
#include "base/helfertexte.h"
#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/ziehinfo.h"
#include "base/ui/qttext.h"
#include "base/winstil.h"
#include "exams/klausur.h"
#include "exams/klausur_konflikt.h"
#include "exams/klausureigen_kern.h"
#include "grid/elementauswahl.h"
#include "grid/gridcodes.h"
#include "grid/ui/elementauswahldlg.h"
#include "grid/ui/vsflexgridex.h"
#include "model/element.h"
#include "model/elementptrliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"

namespace {

constexpr short kSeiteTasteEntf = 46;
constexpr int kSeiteStilFrage = 48;
// "Bitte geben Sie ein Kurswahl-Statistikkennzeichen ein."
constexpr int kSeiteStatistikFehlt = 40228;
// "Kurzname nicht definiert"
constexpr int kSeiteKurznameFehlt = 2;

QPushButton* AuswahlKnopf(QWidget& seite, const char* id)
{
    auto* knopf = new QPushButton(QtText(LinguaText(40193, 1)), &seite);
    knopf->setObjectName(id);
    knopf->setEnabled(KlausurRechtVorhanden());
    return knopf;
}

CVSFlexGridEx* SeitenGitter(QWidget& seite, const char* id, int spalten, int fixeSpalten)
{
    auto* g = new CVSFlexGridEx(&seite);
    g->setObjectName(id);
    g->InitStandardStyle();
    g->SetCols(spalten);
    g->SetRows(1);
    g->SetFixedRows(1);
    g->SetFixedCols(fixeSpalten);
    g->SetAllowUserResizing(1);
    return g;
}

// Ctrl with the locale's "select all" letter: the whole grid selected.
bool AllesWaehlenTaste(CVSFlexGridEx& g, short taste, short shift)
{
    if ((shift & grid::kStrg) == 0 || taste != static_cast<unsigned char>(GetLocaleLangLetter())) return false;
    if (g.GetRows() > 1) g.Select(1, 0, g.GetRows() - 1, g.GetCols() - 1);
    return true;
}

// The rows selected one by one (list selection), else the row range.
std::vector<int> GewaehlteIndexe(const CVSFlexGridEx& g)
{
    std::vector<int> indexe;
    for (int i = 0; i < g.GetSelectedRows(); ++i) {
        if (g.GetSelectedRow(i) > 0) indexe.push_back(g.GetSelectedRow(i) - 1);
    }
    if (indexe.empty() && g.GetRow() > 0) {
        const int von = std::min(g.GetRow(), std::max(g.GetRowSel(), 1));
        const int bis = std::max(g.GetRow(), g.GetRowSel());
        for (int z = von; z <= bis; ++z) indexe.push_back(z - 1);
    }
    return indexe;
}

int KopieTerm(const CKlausur& kopie) { return kopie.m_nTag > 0 ? GetPeriodeAmTag(kopie.m_nTag) : -1; }

}  // namespace

bool KlausurElementeWaehlen(char art, int periode, CElementPtrListe& auswahl, QWidget* eltern)
{
    CElementPtrListe liste(art, periode);
    liste.m_apElemente = auswahl.m_apElemente;
    liste.m_apGruppen = auswahl.m_apGruppen;
    liste.m_apKurse = auswahl.m_apKurse;
    CElementAuswahlDlg dialog(liste, 0, eltern);
    dialog.Vorbereiten();
    if (dialog.exec() != QDialog::Accepted) return false;
    auswahl.m_apElemente = liste.m_apElemente;
    auswahl.m_apGruppen = liste.m_apGruppen;
    auswahl.m_apKurse = liste.m_apKurse;
    return true;
}

// ---- CKlausurPPKursStud -----------------------------------------------------

CKlausurPPKursStud::CKlausurPPKursStud(CKlausurListe& liste, std::function<void()> geaendert, QWidget* parent)
    : QWidget(parent), m_Liste(liste), m_fnGeaendert(std::move(geaendert)), m_fnAuswahl(KlausurElementeWaehlen),
      m_pFrage(std::make_unique<CNachfrageObj>(0, kSeiteStilFrage))
{
    setObjectName("4139");
    auto* layout = new QGridLayout(this);
    m_pKurse = SeitenGitter(*this, "16555", 2, 0);
    m_pStudenten = SeitenGitter(*this, "16557", 3, 0);
    for (CVSFlexGridEx* g : {m_pKurse, m_pStudenten}) {
        g->SetEditable(0);
        g->SetSelectionMode(grid::kAuswahlListe);
        g->SetExplorerBar(grid::kKopfSortieren | grid::kKopfSortMarke);
        g->installEventFilter(this);
    }
    m_pKurseWahl = AuswahlKnopf(*this, "16560");
    m_pBaenderWahl = AuswahlKnopf(*this, "16674");
    m_pStudentenWahl = AuswahlKnopf(*this, "16559");
    m_pStatistik = new QLineEdit(this);
    m_pStatistik->setObjectName("16587");
    m_pStatistik->setEnabled(KlausurRechtVorhanden());
    m_pStatistik->installEventFilter(this);
    layout->addWidget(new QLabel(QtText(LinguaText(6082, 2)), this), 0, 0);
    layout->addWidget(m_pKurseWahl, 0, 1);
    layout->addWidget(new QLabel(QtText(LinguaText(40211, 7)), this), 0, 2);
    layout->addWidget(m_pBaenderWahl, 0, 3);
    layout->addWidget(new QLabel(QtText(LinguaText(1010, 2)), this), 0, 4);
    layout->addWidget(m_pStatistik, 0, 5);
    layout->addWidget(new QLabel(QtText(LinguaText(6019, 3)), this), 0, 6);
    layout->addWidget(m_pStudentenWahl, 0, 7);
    layout->addWidget(m_pKurse, 1, 0, 1, 6);
    layout->addWidget(m_pStudenten, 1, 6, 1, 2);
    layout->setColumnStretch(5, 1);
    layout->setColumnStretch(6, 2);
    connect(m_pKurseWahl, &QPushButton::clicked, this, [this] { KurseAuswaehlen(); });
    connect(m_pBaenderWahl, &QPushButton::clicked, this, [this] { BaenderAuswaehlen(); });
    connect(m_pStudentenWahl, &QPushButton::clicked, this, [this] { StudentenAuswaehlen(); });
    connect(m_pKurse, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short shift) {
        if (AllesWaehlenTaste(*m_pKurse, taste, shift)) return;
        if (taste != kSeiteTasteEntf) return;
        taste = 0;
        KurseLoeschen();
    });
    connect(m_pStudenten, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short shift) {
        if (AllesWaehlenTaste(*m_pStudenten, taste, shift)) return;
        if (taste != kSeiteTasteEntf) return;
        taste = 0;
        StudentenLoeschen();
    });
    connect(m_pStudenten, &CVSFlexGrid::abgelegt, this, [this](const QMimeData*, int&, short, short, float, float) {
        if (const CDragInfo* zug = GetCurrentDrag()) StudentenAblegen(*zug);
    });
}

CKlausurPPKursStud::~CKlausurPPKursStud() = default;

CKlausur* CKlausurPPKursStud::Kopie() const { return m_Liste.m_pKopie; }

bool CKlausurPPKursStud::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_pStatistik && ereignis->type() == QEvent::FocusOut) StatistikUebernehmen();
    return QWidget::eventFilter(objekt, ereignis);
}

void CKlausurPPKursStud::Fuellen()
{
    KurseFuellen();
    StudentenFuellen();
    if (const CKlausur* kopie = Kopie(); kopie != nullptr && kopie->m_nTag > 0) {
        m_pStatistik->setText(QtText(kopie->m_strStatistik));
    }
}

void CKlausurPPKursStud::KurseFuellen()
{
    CVSFlexGridEx& g = *m_pKurse;
    const CKlausur* kopie = Kopie();
    const int anzahl = kopie != nullptr ? static_cast<int>(kopie->m_aKurse.size()) : 0;
    g.SetRows(1);
    g.SetRows(anzahl + 1);
    g.SetTextMatrix(0, 0, LinguaText(6024, 3));
    g.SetTextMatrix(0, 1, LinguaText(6023, 4));
    for (int i = 0; i < anzahl; ++i) {
        const CKlausurKurs& kurs = kopie->m_aKurse[static_cast<std::size_t>(i)];
        g.SetRowDataPtr(i + 1, &kurs);
        g.SetTextMatrix(i + 1, 0, kurs.pUnt != nullptr ? std::to_string(kurs.pUnt->m_nNummer) : std::string());
        g.SetTextMatrix(i + 1, 1, kurs.pFach != nullptr ? kurs.pFach->m_strName : std::string());
    }
    g.SetColAlignment(1, grid::kLinks);
    g.AutoSize(0, 1);
}

void CKlausurPPKursStud::StudentenFuellen()
{
    CVSFlexGridEx& g = *m_pStudenten;
    const CKlausur* kopie = Kopie();
    const int anzahl = kopie != nullptr ? static_cast<int>(kopie->m_apStudenten.size()) : 0;
    g.SetRows(1);
    g.SetRows(anzahl + 1);
    g.SetTextMatrix(0, 0, LinguaText(6520, 3));
    g.SetTextMatrix(0, 1, LinguaText(6020, 2));
    g.SetTextMatrix(0, 2, LinguaText(6082, 1));
    for (int i = 0; i < anzahl; ++i) {
        const CStudent* student = kopie->m_apStudenten[static_cast<std::size_t>(i)];
        const int z = i + 1;
        g.SetRowDataPtr(z, student);
        if (student == nullptr) continue;
        g.SetTextMatrix(z, 0, student->m_strName);
        g.SetTextMatrix(z, 1, student->m_pKlasse != nullptr ? student->m_pKlasse->m_strName : std::string());
        g.SetTextMatrix(z, 2, kopie->KurseVonStudent(*student, ", "));
        const std::uint32_t farbe = KlausurPruefFarbe(m_Liste.PruefeStudent(*kopie, *student, nullptr));
        if (farbe != kKeineFarbe) g.SetCellProperty(grid::Zelle::Hintergrund, z, 0, z, 2, static_cast<int>(farbe));
    }
    g.SetColAlignment(2, grid::kLinks);
    g.AutoSize(0, 2);
}

void CKlausurPPKursStud::Warnen(const CStudent& student)
{
    const CKlausur* kopie = Kopie();
    if (kopie == nullptr) return;
    CKlausur* andere = nullptr;
    const int code = m_Liste.PruefeStudent(*kopie, student, &andere);
    if (code == 0) return;
    m_pFrage->AskFor(NachfrageSchluessel(-code),
                     StudentPruefText(code, student, andere, m_Liste.m_nWochenMaximum));
}

bool CKlausurPPKursStud::StatistikFehlt()
{
    if (!KlausurStatistikVerlangt(m_pStatistik->text().toStdString())) return false;
    return ShowMeldung(kSeiteStatistikFehlt, {}, 0, {}, 0, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

void CKlausurPPKursStud::StatistikUebernehmen()
{
    CKlausur* kopie = Kopie();
    if (kopie == nullptr) return;
    const std::string code = m_pStatistik->text().toStdString();
    if (code == kopie->m_strStatistik) return;
    kopie->m_strStatistik = code;
    StudentenFuellen();
    m_fnGeaendert();
}

int CKlausurPPKursStud::StudentenAblegen(const CDragInfo& zug)
{
    CKlausur* kopie = Kopie();
    if (kopie == nullptr || zug.GetKind() != 'T') return 0;
    int anzahl = 0;
    for (const auto& [objekt, name] : zug.GetObjects()) {
        // The element window drags its own elements.
        auto* student = dynamic_cast<CStudent*>(static_cast<CElement*>(const_cast<void*>(objekt)));
        if (KlausurStudentAufnehmen(*kopie, student, [this](const CStudent& s) { Warnen(s); })) ++anzahl;
    }
    if (anzahl == 0) return 0;
    StudentenFuellen();
    m_fnGeaendert();
    return anzahl;
}

void CKlausurPPKursStud::KurseAuswaehlen()
{
    CKlausur* kopie = Kopie();
    if (kopie == nullptr || StatistikFehlt()) return;
    StatistikUebernehmen();
    CElementPtrListe auswahl('c', KopieTerm(*kopie));
    if (!m_fnAuswahl(auswahl.GetArt(), auswahl.GetWert(), auswahl, this)) return;
    const CKlausurStudentFilter filter{m_Liste.GetKlasse(), m_Liste.GetJahrgang()};
    int studenten = 0;
    for (const CKurs* kurs : auswahl.m_apKurse) {
        if (kurs == nullptr) continue;
        studenten += std::max(0, KlausurKursAufnehmen(*kopie, kurs->m_pUnt, kurs->m_pFa, kurs->m_nZeile, filter,
                                                      kopie->m_strStatistik, KopieTerm(*kopie),
                                                      [this](const CStudent& s) { Warnen(s); }));
    }
    KurseFuellen();
    if (studenten > 0) StudentenFuellen();
    m_fnGeaendert();
}

void CKlausurPPKursStud::BaenderAuswaehlen()
{
    CKlausur* kopie = Kopie();
    if (kopie == nullptr || StatistikFehlt()) return;
    StatistikUebernehmen();
    CElementPtrListe auswahl('b', -1);
    if (!m_fnAuswahl(auswahl.GetArt(), auswahl.GetWert(), auswahl, this)) return;
    const CKlausurStudentFilter filter{m_Liste.GetKlasse(), m_Liste.GetJahrgang()};
    int studenten = 0;
    for (const CUntFolg* band : auswahl.m_apGruppen) {
        if (band == nullptr) continue;
        studenten += KlausurBandAufnehmen(*kopie, *band, filter, kopie->m_strStatistik, KopieTerm(*kopie),
                                          [this](const CStudent& s) { Warnen(s); });
    }
    KurseFuellen();
    if (studenten > 0) StudentenFuellen();
    m_fnGeaendert();
}

void CKlausurPPKursStud::StudentenAuswaehlen()
{
    CKlausur* kopie = Kopie();
    if (kopie == nullptr) return;
    StatistikUebernehmen();
    CElementPtrListe auswahl('T', KopieTerm(*kopie));
    for (CStudent* student : kopie->m_apStudenten) auswahl.m_apElemente.push_back(student);
    if (!m_fnAuswahl(auswahl.GetArt(), auswahl.GetWert(), auswahl, this) || auswahl.m_apElemente.empty()) return;
    const CKlausurStudentFilter filter{m_Liste.GetKlasse(), m_Liste.GetJahrgang()};
    for (CElement* element : auswahl.m_apElemente) {
        auto* student = dynamic_cast<CStudent*>(element);
        if (student == nullptr || !filter.Passt(*student)) continue;
        KlausurStudentAufnehmen(*kopie, student, [this](const CStudent& s) { Warnen(s); });
    }
    StudentenFuellen();
    m_fnGeaendert();
}

void CKlausurPPKursStud::KurseLoeschen()
{
    CKlausur* kopie = Kopie();
    if (kopie == nullptr || KlausurKurseEntfernen(*kopie, GewaehlteIndexe(*m_pKurse)) == 0) return;
    KurseFuellen();
    StudentenFuellen();
    m_fnGeaendert();
}

void CKlausurPPKursStud::StudentenLoeschen()
{
    CKlausur* kopie = Kopie();
    if (kopie == nullptr || KlausurStudentenEntfernen(*kopie, GewaehlteIndexe(*m_pStudenten)) == 0) return;
    StudentenFuellen();
    m_fnGeaendert();
}

// ---- CKlausurPPLehrerRaum ---------------------------------------------------

CKlausurPPLehrerRaum::CKlausurPPLehrerRaum(CKlausurListe& liste, std::function<void()> geaendert,
                                           std::function<void()> stundenAusForm, QWidget* parent)
    : QWidget(parent), m_Liste(liste), m_fnGeaendert(std::move(geaendert)),
      m_fnStundenAusForm(std::move(stundenAusForm)), m_fnAuswahl(KlausurElementeWaehlen)
{
    setObjectName("4141");
    auto* layout = new QGridLayout(this);
    m_pGrid = SeitenGitter(*this, "16556", 3, 1);
    m_pGrid->SetEditable(2);
    m_pLehrerWahl = AuswahlKnopf(*this, "16558");
    m_pRaumWahl = AuswahlKnopf(*this, "16577");
    layout->addWidget(new QLabel(QtText(LinguaText(6031, 1)), this), 0, 0);
    layout->addWidget(m_pLehrerWahl, 0, 1);
    layout->addWidget(new QLabel(QtText(LinguaText(6032, 1)), this), 0, 2);
    layout->addWidget(m_pRaumWahl, 0, 3);
    layout->addWidget(m_pGrid, 1, 0, 1, 5);
    layout->setColumnStretch(4, 1);
    connect(m_pLehrerWahl, &QPushButton::clicked, this, [this] { LehrerWaehlen(); });
    connect(m_pRaumWahl, &QPushButton::clicked, this, [this] { RaumWaehlen(); });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short shift) {
        if (AllesWaehlenTaste(*m_pGrid, taste, shift)) return;
        if (taste != kSeiteTasteEntf) return;
        taste = 0;
        Loeschen();
    });
    connect(m_pGrid, &CVSFlexGrid::tasteBearbeiten, this, [this](int, int spalte, short& taste, short) {
        const CKlausur* kopie = Kopie();
        if (spalte == 1 || spalte == 2) m_pGrid->OnKeyPressEdit(spalte == 1 ? 'L' : 'R', &taste, kopie != nullptr ? KopieTerm(*kopie) : -1);
    });
    connect(m_pGrid, &CVSFlexGrid::pruefeBearbeitung, this, [this](int zeile, int spalte, bool& abbrechen) {
        if (!ZelleBestaetigen(zeile, spalte, m_pGrid->GetEditText())) abbrechen = true;
    });
    connect(m_pGrid, &CVSFlexGrid::abgelegt, this, [this](const QMimeData*, int&, short, short, float, float) {
        if (const CDragInfo* zug = GetCurrentDrag()) AufsichtAblegen(*zug, m_pGrid->GetMouseRow());
    });
}

CKlausur* CKlausurPPLehrerRaum::Kopie() const { return m_Liste.m_pKopie; }

void CKlausurPPLehrerRaum::Fuellen()
{
    CVSFlexGridEx& g = *m_pGrid;
    const CKlausur* kopie = Kopie();
    const int anzahl = kopie != nullptr ? static_cast<int>(kopie->m_aAufsichten.size()) : 0;
    g.SetRows(1);
    g.SetRows(anzahl + 1);
    g.SetTextMatrix(0, 0, LinguaText(9035, 3));
    g.SetTextMatrix(0, 1, LinguaText(1052, 2));
    g.SetTextMatrix(0, 2, LinguaText(1054, 2));
    for (int i = 0; i < anzahl; ++i) {
        const CKlausurAufsicht& aufsicht = kopie->m_aAufsichten[static_cast<std::size_t>(i)];
        const int z = i + 1;
        g.SetTextMatrix(z, 0, std::to_string(kopie->GetVonStundeNr() + i));
        g.SetTextMatrix(z, 1, !aufsicht.apLehrer.empty() && aufsicht.apLehrer[0] != nullptr ? aufsicht.apLehrer[0]->m_strName
                                                                                            : std::string());
        g.SetTextMatrix(z, 2, !aufsicht.apRaeume.empty() && aufsicht.apRaeume[0] != nullptr ? aufsicht.apRaeume[0]->m_strName
                                                                                            : std::string());
    }
    g.AutoSize(0, 2);
    if (anzahl > 0 && g.GetRow() < 1) g.SetRow(1);
}

bool CKlausurPPLehrerRaum::ZeilenBereich(int& von, int& bis) const
{
    const CKlausur* kopie = Kopie();
    const int anzahl = kopie != nullptr ? static_cast<int>(kopie->m_aAufsichten.size()) : 0;
    if (anzahl == 0) return false;
    int zeile = m_pGrid->GetRow();
    if (zeile < 1) zeile = 1;
    const int sel = m_pGrid->GetRowSel() >= 1 ? m_pGrid->GetRowSel() : zeile;
    von = std::min(zeile, sel) - 1;
    bis = std::max(zeile, sel) - 1;
    return true;
}

void CKlausurPPLehrerRaum::Waehlen(char art)
{
    CKlausur* kopie = Kopie();
    if (kopie == nullptr) return;
    if (kopie->m_aAufsichten.empty() && m_fnStundenAusForm) {
        m_fnStundenAusForm();
        Fuellen();
    }
    CElementPtrListe auswahl(art, KopieTerm(*kopie));
    const int aktuell = m_pGrid->GetRow() - 1;
    if (aktuell >= 0 && static_cast<std::size_t>(aktuell) < kopie->m_aAufsichten.size()) {
        const CKlausurAufsicht& aufsicht = kopie->m_aAufsichten[static_cast<std::size_t>(aktuell)];
        if (art == 'L') auswahl.m_apElemente.assign(aufsicht.apLehrer.begin(), aufsicht.apLehrer.end());
        else auswahl.m_apElemente.assign(aufsicht.apRaeume.begin(), aufsicht.apRaeume.end());
    }
    if (!m_fnAuswahl(art, auswahl.GetWert(), auswahl, this)) return;
    int von = 0;
    int bis = 0;
    if (!ZeilenBereich(von, bis) || auswahl.m_apElemente.empty()) return;
    KlausurAufsichtSetzen(*kopie, von, bis, auswahl.m_apElemente.front());
    Fuellen();
    m_fnGeaendert();
}

void CKlausurPPLehrerRaum::Loeschen()
{
    CKlausur* kopie = Kopie();
    int von = 0;
    int bis = 0;
    if (kopie == nullptr || !ZeilenBereich(von, bis)) return;
    const int spalte = m_pGrid->GetCol() == 2 ? 2 : 1;
    if (KlausurAufsichtLeeren(*kopie, von, bis, spalte) == 0) return;
    Fuellen();
    m_fnGeaendert();
}

bool CKlausurPPLehrerRaum::ZelleBestaetigen(int zeile, int spalte, const std::string& text)
{
    CKlausur* kopie = Kopie();
    if (kopie == nullptr || (spalte != 1 && spalte != 2) || zeile < 1) return true;
    // An empty cell changes nothing.
    if (text.find_first_not_of(' ') == std::string::npos) return true;
    CElement* element = KlausurAufsichtSuchen(spalte == 1 ? 'L' : 'R', KopieTerm(*kopie), text);
    if (element == nullptr) {
        ShowMeldung(-(kSeiteKurznameFehlt * 100 + 1));
        return false;
    }
    int von = zeile - 1;
    int bis = zeile - 1;
    const int sel = m_pGrid->GetRowSel();
    if (sel >= 1 && sel != zeile) {
        von = std::min(zeile, sel) - 1;
        bis = std::max(zeile, sel) - 1;
    }
    KlausurAufsichtSetzen(*kopie, von, bis, element);
    Fuellen();
    m_fnGeaendert();
    return true;
}

bool CKlausurPPLehrerRaum::AufsichtAblegen(const CDragInfo& zug, int zeile)
{
    CKlausur* kopie = Kopie();
    const char art = static_cast<char>(zug.GetKind());
    if (kopie == nullptr || (art != 'L' && art != 'R') || zug.GetObjects().empty()) return false;
    if (zeile < 1 || static_cast<std::size_t>(zeile) > kopie->m_aAufsichten.size()) return false;
    auto* element = static_cast<CElement*>(const_cast<void*>(zug.GetObjects().front().first));
    KlausurAufsichtSetzen(*kopie, zeile - 1, zeile - 1, element);
    Fuellen();
    m_fnGeaendert();
    return true;
}

// ---- CKlausurPropSheet ------------------------------------------------------

CKlausurPropSheet::CKlausurPropSheet(CKlausurListe& liste, std::function<void()> geaendert,
                                     std::function<void()> stundenAusForm, QWidget* parent)
    : QTabWidget(parent)
{
    m_pKursStud = new CKlausurPPKursStud(liste, geaendert, this);
    m_pLehrerRaum = new CKlausurPPLehrerRaum(liste, std::move(geaendert), std::move(stundenAusForm), this);
    addTab(m_pKursStud, QStringLiteral("Kurse/Studenten"));
    addTab(m_pLehrerRaum, QString::fromUtf8("Lehrer/Räume"));
}

void CKlausurPropSheet::Fuellen()
{
    m_pKursStud->Fuellen();
    m_pLehrerRaum->Fuellen();
}

void CKlausurPropSheet::SetAuswahl(const KlausurAuswahlFn& fn)
{
    m_pKursStud->SetAuswahl(fn);
    m_pLehrerRaum->SetAuswahl(fn);
}
