#include "exams/ui/klausurmatrix_ansicht.h"

#include <algorithm>

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "courses/ui/kursfilter.h"
#include "base/anzeigefarben.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/kalender.h"
#include "courses/kursbestand.h"
#include "courses/kursliste_auswahl.h"
#include "document/hdoc.h"
#include "document/klausurmatrix_fenster.h"
#include "exams/klausur.h"
#include "exams/klausurplan_kern.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/kla.h"
#include "model/kursplanung.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"
#include "report/klausurmatrixbericht.h"
#include "report/ui/reportview.h"

namespace {

constexpr const char* kKmAbschnitt = "KLAUSURMATRIX";
constexpr int kKmStandardBreite = 500;
constexpr std::uint32_t kKmHintUnterricht = 1;
constexpr std::uint32_t kKmHintGespeichert = 0x80000002;
constexpr short kKmTasteLeer = 32;
constexpr short kKmTastePos1 = 36;

QLabel* KmLabel(QWidget& form, const char* id, int nr, int zeile, bool doppelpunkt = false)
{
    QString text = QtText(LinguaText(nr, zeile));
    if (doppelpunkt) text += QLatin1Char(':');
    auto* label = new QLabel(text, &form);
    label->setObjectName(id);
    return label;
}

// The courses of a band's lessons, each lesson's courses in the list's order.
std::vector<CKurs*> KmBandKurse(const CUntFolg& band)
{
    std::vector<CKurs*> kurse;
    for (const CUnt* unt : band.m_apUnterrichte) {
        for (const auto& kurs : TheKursBestand().Kurse()) {
            if (kurs != nullptr && kurs->m_pUnt == unt && kurs->m_pFa != nullptr) kurse.push_back(kurs.get());
        }
    }
    return kurse;
}

bool KmKursPasst(const CKurs& kurs, const CKla* klasse, int jahrgang)
{
    return kurs.HatKlasse(klasse) && kurs.HatJahrgang(jahrgang);
}

}  // namespace

CKlausurMatrixView::CKlausurMatrixView(CFensterKlausurMatrix& fenster, QWidget* parent) : QWidget(parent), m_Fenster(fenster)
{
    setObjectName("4174");
    m_fnDialog = [](QDialog& dialog) { return dialog.exec(); };
    m_fnBerichtAusgabe = [this](std::unique_ptr<CBericht> bericht, bool vorschau) {
        CReportView::BerichtAusgeben(this, std::move(bericht), vorschau);
    };
    auto* aussen = new QVBoxLayout(this);
    auto* kopf = new QWidget(this);
    kopf->setMinimumHeight(kGridOben - 10);
    auto* felder = new QGridLayout(kopf);
    felder->setContentsMargins(4, 4, 4, 4);
    m_pJahrgang = new CElementFilterCombo(kopf);
    m_pJahrgang->setObjectName("16254");
    m_pKlasse = new CElementFilterCombo(kopf);
    m_pKlasse->setObjectName("16253");
    m_pStatistik = new QLineEdit(kopf);
    m_pStatistik->setObjectName("16718");
    m_pDatum = new CDatumEdit(kopf);
    m_pDatum->setObjectName("16756");
    m_pErste = new QSpinBox(kopf);
    m_pErste->setObjectName("16754");
    m_pDauer = new QSpinBox(kopf);
    m_pDauer->setObjectName("16751");
    m_pDauer->setRange(1, kMaxDauer);
    m_pDauer->setValue(1);
    auto* baender = new QPushButton(QtText(LinguaText(40193, 1)), kopf);
    baender->setObjectName("16714");
    auto* uebernehmen = new QPushButton(QtText(LinguaText(40236, 1)), kopf);
    uebernehmen->setObjectName("16800");
    felder->addWidget(KmLabel(*kopf, "16251", 11207, 3, true), 0, 0);
    felder->addWidget(m_pJahrgang, 0, 1);
    felder->addWidget(KmLabel(*kopf, "16244", 6020, 1, true), 0, 2);
    felder->addWidget(m_pKlasse, 0, 3);
    felder->addWidget(KmLabel(*kopf, "16717", 1010, 2), 0, 4);
    felder->addWidget(m_pStatistik, 0, 5);
    felder->addWidget(KmLabel(*kopf, "16715", 40211, 7), 0, 6);
    felder->addWidget(baender, 0, 7);
    felder->addWidget(KmLabel(*kopf, "16757", 6056, 1), 1, 0);
    felder->addWidget(m_pDatum, 1, 1);
    felder->addWidget(KmLabel(*kopf, "16758", 16505, 2), 1, 2);
    felder->addWidget(m_pErste, 1, 3);
    felder->addWidget(KmLabel(*kopf, "16753", 16135, 6), 1, 4);
    felder->addWidget(m_pDauer, 1, 5);
    felder->addWidget(uebernehmen, 1, 6, 1, 2);
    felder->setColumnStretch(1, 1);
    felder->setColumnStretch(3, 1);
    aussen->addWidget(kopf);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName("16712");
    m_pGrid->InitStandardStyle();
    aussen->addWidget(m_pGrid, 1);

    connect(m_pJahrgang, &QComboBox::activated, this, [this](int) { OnGradeSelected(); });
    connect(m_pKlasse, &QComboBox::activated, this, [this](int) { OnClassSelected(); });
    connect(m_pStatistik, &QLineEdit::editingFinished, this, [this] { Aktualisieren(); });
    connect(m_pDatum, &QLineEdit::editingFinished, this, [this] {
        if (m_pDatum->IsTextSetzen()) return;
        m_pDatum->Parse(1);
        m_pDatum->UpdateText();
        StundenNeu();
    });
    connect(m_pDauer, &QSpinBox::editingFinished, this, [this] { StundenNeu(); });
    connect(baender, &QPushButton::clicked, this, [this] { BefehlAusfuehren(kBaender); });
    connect(uebernehmen, &QPushButton::clicked, this, [this] { BefehlAusfuehren(kUebernehmen); });
    connect(m_pGrid, &CVSFlexGrid::vorSpaltenZug, this, [this](int spalte, int& position) { VorSpaltenZug(spalte, position); });
    connect(m_pGrid, &CVSFlexGrid::nachSpaltenZug, this, [this](int spalte, int& position) { NachSpaltenZug(spalte, position); });
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, [this](int /*zeile*/, int spalte) { NachGroesse(spalte); });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short /*shift*/) { Taste(taste); });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int alteSpalte, int, int neueSpalte) {
        if (neueSpalte != alteSpalte) DetailsZeigen(neueSpalte);
    });
}

CKlausurMatrixView::~CKlausurMatrixView() { FesteSpaltenSpeichern(); }

CKursFilter CKlausurMatrixView::KursFilter() const { return {m_pJahrgang, m_pKlasse, 16254, 16253}; }

void CKlausurMatrixView::OnInitialUpdate()
{
    TheKursBestand().EnsureKurse();
    m_nJahrgang = TheKursPlanung().GetJahrgang();
    m_pKlasseWahl = TheKursPlanung().GetKlasse();
    KursFilter().Fuellen(m_nJahrgang, m_pKlasseWahl);
    // The planner's day of the calendar (today's day of the school year);
    // without one today, or the nearer end of the school year when today
    // lies outside it.
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int beginn = jahr.GetBeginn().GetTag();
    const int ende = std::max(beginn, jahr.GetEnde().GetTag());
    const int kalendertag = TheKalender().m_AktDatum.GetTag();
    const int heute = !TheKalender().m_AktDatum.IsEmpty() && kalendertag >= beginn && kalendertag <= ende
                          ? kalendertag
                          : std::clamp(jahr.m_Heute.GetTag(), beginn, ende);
    m_pDatum->SetDatum(CDatum::FromTag(heute));
    m_pDatum->UpdateText();
    m_pErste->setRange(KlausurErstesLabel(), std::max(KlausurErstesLabel(), KlausurLetztesLabel()));
    m_pErste->setValue(KlausurErstesLabel());
    m_pGrid->SetEditable(0);
    m_pGrid->SetExplorerBar(grid::kKopfSpaltenZiehen);
    m_pGrid->SetAllowUserResizing(1);
    m_pGrid->SetSelectionMode(grid::kAuswahlFrei);
    FesteSpaltenLaden();
    Aktualisieren();
}

CKlausurMatrixFilter CKlausurMatrixView::Filter() const
{
    return {m_pKlasseWahl, m_nJahrgang, m_pStatistik->text().trimmed().toStdString()};
}

int CKlausurMatrixView::ErsteStunde() const { return KlausurLabelZuIndex(m_pErste->value()); }
int CKlausurMatrixView::Dauer() const { return m_pDauer->value(); }
int CKlausurMatrixView::Tag() const { return m_pDatum->GetDatum().GetTag(); }

void CKlausurMatrixView::KurseAbgleichen()
{
    CKursBestand& bestand = TheKursBestand();
    bestand.EnsureKurse();
    m_Fenster.Abgleichen(bestand.GetGeneration(), AktuellePeriode(),
                         [&bestand](const CUnt* unt, const CFa* fach) { return bestand.FindKurs(unt, fach); });
}

void CKlausurMatrixView::Aktualisieren()
{
    KurseAbgleichen();
    const std::vector<CKurs*>& kurse = m_Fenster.Kurse();
    m_Ergebnis = BerechneKlausurMatrix(kurse, Filter());
    m_Fenster.m_aKursStudenten = m_Ergebnis.aStudenten;
    m_bAktualisiert = true;
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRedraw(0);
    g.Clear();
    const int n = static_cast<int>(kurse.size());
    g.SetCols(kFeste + n);
    g.SetRows(kZeilen);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    const std::array<std::pair<int, int>, kZeilen> titel{
        {{6023, 3}, {1052, 2}, {1051, 2}, {40220, 1}, {40221, 1}, {11206, 7}, {40270, 5}}};
    const int label = FestSpalte(kLabel);
    const int summe = FestSpalte(kSumme);
    const int verschieden = FestSpalte(kVerschieden);
    for (int z = 0; z < kZeilen; ++z) {
        g.SetTextMatrix(z, label, LinguaText(titel[static_cast<std::size_t>(z)].first, titel[static_cast<std::size_t>(z)].second));
    }
    g.SetTextMatrix(kFach, verschieden, LinguaText(11206, 7));
    for (int f = 0; f < kFeste; ++f) g.SetColHidden(FestSpalte(f), f == kSumme);
    const auto zahlen = [&g](int spalte, const CKlausurMatrixZahlen& z) {
        g.SetTextMatrix(kKlausur, spalte, std::to_string(z.nKlausur));
        g.SetTextMatrix(kRest, spalte, std::to_string(z.nRest));
        g.SetTextMatrix(kGesamt, spalte, std::to_string(z.nGesamt));
    };
    const std::uint32_t farbe = AnzeigeFarben().m_nHervorhebung;
    for (int c = 0; c < n; ++c) {
        const int spalte = kFeste + c;
        const CKlausurMatrixSpalte& s = m_Ergebnis.aSpalten[static_cast<std::size_t>(c)];
        g.SetColDataInt(spalte, c);
        g.SetTextMatrix(kFach, spalte, s.strFach);
        g.SetTextMatrix(kLehrer, spalte, s.strLehrer);
        g.SetTextMatrix(kKlassen, spalte, s.strKlassen);
        g.SetCellPropertyAt(grid::Zelle::Ausrichtung, kFach, spalte, grid::kLinks);
        g.SetCellPropertyAt(grid::Zelle::Ausrichtung, kKlassen, spalte, grid::kLinks);
        zahlen(spalte, s.zahlen);
        g.SetTextMatrix(kKollisionen, spalte, std::to_string(s.zahlen.nKollisionen));
        if (s.zahlen.nKollisionen > 0) g.SetCellPropertyAt(grid::Zelle::Hintergrund, kKollisionen, spalte, static_cast<int>(farbe));
    }
    zahlen(summe, m_Ergebnis.summe);
    zahlen(verschieden, m_Ergebnis.verschieden);
    g.SetTextMatrix(kKollisionen, verschieden, std::to_string(m_Ergebnis.verschieden.nKollisionen));
    if (m_Ergebnis.verschieden.nKollisionen > 0) {
        g.SetCellPropertyAt(grid::Zelle::Hintergrund, kKollisionen, verschieden, static_cast<int>(farbe));
    }
    // The texts decide the widths; a wider stored width of a fixed column
    // and a width the user gave the course columns stay.
    g.AutoSize(0, g.GetCols() - 1);
    for (int f = 0; f < kFeste; ++f) {
        const int spalte = FestSpalte(f);
        g.SetColWidth(spalte, std::max(g.GetColWidth(spalte), m_aFestBreite[static_cast<std::size_t>(f)]));
    }
    if (m_nKursBreite > 0) {
        for (int s = kFeste; s < g.GetCols(); ++s) g.SetColWidth(s, m_nKursBreite);
    }
    g.SetRedraw(1);
    m_bAktualisiert = false;
    StundenNeu();
}

std::unique_ptr<CKlausur> CKlausurMatrixView::BaueKlausur() const
{
    if (Tag() <= 0) return nullptr;
    return ::BaueKlausur(m_Fenster.Kurse(), Filter(), Tag(), ErsteStunde(), Dauer());
}

void CKlausurMatrixView::StundenNeu()
{
    if (m_pStunden == nullptr) return;
    const std::unique_ptr<CKlausur> klausur = BaueKlausur();
    m_pStunden->Neu(klausur.get(), m_Fenster.Kurse());
}

bool CKlausurMatrixView::BefehlAusfuehren(int id)
{
    switch (id) {
    case kKursDazu: KurseHinzufuegen(); return true;
    case kKursWeg: KurseEntfernen(); return true;
    case kBaender: BaenderHinzufuegen(); return true;
    case kUebernehmen: KlausurUebernehmen(); return true;
    case kStundenNeu: StundenNeu(); return true;
    default: return false;
    }
}

bool CKlausurMatrixView::BefehlFrei(int id) const
{
    if (id == kKursWeg) return !m_Fenster.Kurse().empty();
    return true;
}

CKurs* CKlausurMatrixView::KursInSpalte(int spalte) const
{
    const int index = KursIndexInSpalte(spalte);
    return index >= 0 ? m_Fenster.Kurse()[static_cast<std::size_t>(index)] : nullptr;
}

int CKlausurMatrixView::KursIndexInSpalte(int spalte) const
{
    if (spalte < kFeste || spalte >= m_pGrid->GetCols()) return -1;
    const int index = m_pGrid->GetColDataInt(spalte);
    return index >= 0 && index < static_cast<int>(m_Fenster.Kurse().size()) ? index : -1;
}

bool CKlausurMatrixView::Waehlen(const QString& titel, const std::vector<std::string>& namen, std::vector<bool>& gewaehlt)
{
    QDialog dialog(this);
    dialog.setObjectName("KlausurMatrixAuswahl");
    dialog.setWindowTitle(titel);
    auto* layout = new QVBoxLayout(&dialog);
    auto* liste = new QListWidget(&dialog);
    for (const std::string& name : namen) {
        auto* eintrag = new QListWidgetItem(QtText(name), liste);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(liste);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtText(LinguaText(9002, 1)));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtText(LinguaText(9001, 1)));
    connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(knoepfe);
    if (m_fnDialog(dialog) != QDialog::Accepted) return false;
    gewaehlt.assign(namen.size(), false);
    for (int i = 0; i < liste->count(); ++i) gewaehlt[static_cast<std::size_t>(i)] = liste->item(i)->checkState() == Qt::Checked;
    return true;
}

void CKlausurMatrixView::KurseHinzufuegen()
{
    KurseAbgleichen();
    const std::vector<CKurs*> angebot = KursDruckKurse(m_pKlasseWahl, m_nJahrgang, false);
    const std::vector<CKurs*> frei = WaehlbareKurse(angebot, m_Fenster.Kurse(), Filter());
    std::vector<bool> gewaehlt;
    if (!Waehlen(QString::fromUtf8("Kurs zur Klausur hinzufügen"), KursDruckNamen(frei), gewaehlt)) return;
    for (std::size_t i = 0; i < frei.size(); ++i) {
        if (gewaehlt[i]) m_Fenster.KursHinzufuegen(frei[i], AktuellePeriode());
    }
    Aktualisieren();
}

void CKlausurMatrixView::BaenderHinzufuegen()
{
    KurseAbgleichen();
    std::vector<CUntFolg*> baender;
    std::vector<std::string> namen;
    CUntFolgIter iter(CUntFolg::kKursband);
    while (CUntFolg* band = iter.Next(0)) {
        const std::vector<CKurs*> kurse = KmBandKurse(*band);
        const bool passt = std::any_of(kurse.begin(), kurse.end(),
                                       [this](const CKurs* k) { return KmKursPasst(*k, m_pKlasseWahl, m_nJahrgang); });
        if (!passt) continue;
        baender.push_back(band);
        namen.push_back(band->GetText(0));
    }
    std::vector<bool> gewaehlt;
    if (!Waehlen(QtText(LinguaText(40211, 7)), namen, gewaehlt)) return;
    for (std::size_t i = 0; i < baender.size(); ++i) {
        if (!gewaehlt[i]) continue;
        for (CKurs* kurs : KmBandKurse(*baender[i])) {
            if (KmKursPasst(*kurs, m_pKlasseWahl, m_nJahrgang)) m_Fenster.KursHinzufuegen(kurs, AktuellePeriode());
        }
    }
    Aktualisieren();
}

void CKlausurMatrixView::KurseEntfernen()
{
    int erste = 0;
    int letzte = 0;
    m_pGrid->GetSelColRange(erste, letzte);
    std::vector<CKurs*> weg;
    for (int spalte = std::max(erste, static_cast<int>(kFeste)); spalte <= letzte; ++spalte) {
        if (CKurs* kurs = KursInSpalte(spalte)) weg.push_back(kurs);
    }
    if (weg.empty()) return;
    for (const CKurs* kurs : weg) m_Fenster.KursEntfernen(kurs);
    Aktualisieren();
}

void CKlausurMatrixView::KlausurUebernehmen()
{
    if (CDbTabUser::CheckRecht(kKlausurRecht, 0) == 0) return;
    CDlgKlausurName dialog(this);
    if (m_fnDialog(dialog) != QDialog::Accepted) return;
    if (::KlausurUebernehmen(TheKlausurListe(), m_Fenster.Kurse(), Filter(), dialog.Name(), dialog.Text(), Tag(),
                             ErsteStunde(), Dauer()) == nullptr) {
        return;
    }
    MarkDokumentGeaendert();
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kKmHintGespeichert);
}

void CKlausurMatrixView::Drucken(bool vorschau)
{
    KurseAbgleichen();
    CKlausurMatrixDruckDlg dialog(m_Fenster, m_Fenster.Kurse(), this);
    if (m_fnDialog(dialog) != QDialog::Accepted || dialog.GetListe() != kDruckListe) return;
    const CKlausurMatrixDruck texte = KlausurMatrixDruckTexte(BerechneKlausurMatrix(dialog.Kurse(), Filter()));
    auto bericht = std::make_unique<CKlausurMatrixBericht>(&m_Fenster.m_Layout, &m_Fenster.m_Schrift);
    bericht->SetInhalt(texte.aSpalten, texte.aZeilen);
    m_fnBerichtAusgabe(std::move(bericht), vorschau);
}

void CKlausurMatrixView::OnGradeSelected()
{
    if (!KursFilter().JahrgangGewaehlt(m_nJahrgang, m_pKlasseWahl)) return;
    if (m_pDetails != nullptr) m_pDetails->Leeren();
    Aktualisieren();
}

void CKlausurMatrixView::OnClassSelected()
{
    if (!KursFilter().KlasseGewaehlt(m_pKlasseWahl)) return;
    if (m_pDetails != nullptr) m_pDetails->Leeren();
    Aktualisieren();
}

void CKlausurMatrixView::SlotGewaehlt(int wochentag, int stunde)
{
    CDatum datum = m_pDatum->GetDatum();
    datum.ToWochenAnfang();
    m_pDatum->SetDatum(CDatum::FromTag(datum.GetTag() + wochentag - 1));
    m_pDatum->UpdateText();
    m_pErste->setValue(KlausurIndexZuLabel(stunde));
}

void CKlausurMatrixView::DetailsZeigen(int spalte)
{
    const int index = KursIndexInSpalte(spalte);
    if (index < 0) return;
    if (m_pDetails != nullptr) m_pDetails->Zeigen(KlausurMatrixDetails(m_Ergebnis, m_Fenster.Kurse(), static_cast<std::size_t>(index)));
    TheDaten().m_pAktUnt = m_Fenster.Kurse()[static_cast<std::size_t>(index)]->m_pUnt;
    if (!m_bAktualisiert) {
        if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kKmHintUnterricht);
    }
}

void CKlausurMatrixView::VorSpaltenZug(int spalte, int& position) const
{
    // Fixed and course columns stay on their side of the border.
    if ((spalte < kFeste) != (position < kFeste)) position = spalte;
}

void CKlausurMatrixView::NachSpaltenZug(int spalte, int position)
{
    if (spalte >= kFeste || position >= kFeste) return;
    // The grid moved the column from `spalte` to `position`; the columns
    // between shift by one towards the old place.
    for (int& pos : m_aFestPos) {
        if (pos == spalte) pos = position;
        else if (spalte < position && pos > spalte && pos <= position) --pos;
        else if (spalte > position && pos >= position && pos < spalte) ++pos;
    }
}

void CKlausurMatrixView::NachGroesse(int spalte)
{
    if (spalte < kFeste) {
        for (int f = 0; f < kFeste; ++f) {
            if (FestSpalte(f) == spalte) m_aFestBreite[static_cast<std::size_t>(f)] = m_pGrid->GetColWidth(spalte);
        }
        return;
    }
    if (spalte != kFeste) return;
    m_nKursBreite = m_pGrid->GetColWidth(spalte);
    for (int s = kFeste + 1; s < m_pGrid->GetCols(); ++s) m_pGrid->SetColWidth(s, m_nKursBreite);
}

void CKlausurMatrixView::Taste(short& taste)
{
    const int spalte = m_pGrid->GetCol();
    if (taste == kKmTastePos1) {
        if (m_pGrid->GetCols() > kFeste) m_pGrid->ZelleWaehlen(std::max(1, m_pGrid->GetRow()), kFeste);
        taste = 0;
        return;
    }
    if (taste != kKmTasteLeer && taste != grid::kTasteEntf) return;
    CKurs* kurs = KursInSpalte(spalte);
    if (kurs == nullptr) return;
    taste = 0;
    m_Fenster.KursEntfernen(kurs);
    Aktualisieren();
}

void CKlausurMatrixView::FesteSpaltenLaden()
{
    std::array<int, kFeste> reihenfolge{};
    std::array<int, kFeste> breiten{};
    CSpaltenLayout(kKmAbschnitt).Load(kFeste, reihenfolge, breiten, kKmStandardBreite);
    for (int pos = 0; pos < kFeste; ++pos) m_aFestPos[static_cast<std::size_t>(reihenfolge[static_cast<std::size_t>(pos)])] = pos;
    m_aFestBreite = breiten;
}

void CKlausurMatrixView::FesteSpaltenSpeichern() const
{
    std::array<int, kFeste> reihenfolge{};
    for (int f = 0; f < kFeste; ++f) reihenfolge[static_cast<std::size_t>(FestSpalte(f))] = f;
    CSpaltenLayout(kKmAbschnitt).Save(kFeste, reihenfolge, m_aFestBreite);
}
