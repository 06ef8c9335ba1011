#include "views/ui/untvorschlagdlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/gridcodes.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/untdatenbank.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/unt.h"

namespace {

constexpr std::string_view kAbschnitt = "ProposedLesson";
constexpr int kSpalten = 7;
constexpr std::uint32_t kFarbeG = 0xC0FFC0;  // team fits
constexpr std::uint32_t kFarbeS = 0xC0FFFF;  // teacher works in teams
constexpr std::uint32_t kFarbeN = 0xFFFFFF;
constexpr int kHakenTyp = 11;
constexpr std::uint32_t kHinweisAktUnt = 0x01;

// Headings: hidden mark, "U-Nr", "Kl,Le", "Wst", "Fach", "hat Klasse", "Klasse(n)".
struct SVorschlagKopf {
    int nr;
    int zeile;
};
constexpr std::array<SVorschlagKopf, kSpalten> kVorschlagKoepfe{{{0, 0}, {11063, 2}, {1056, 2}, {1000, 2}, {1053, 2}, {22220, 1}, {1051, 2}}};

}  // namespace

CUntVorschlag::CUntVorschlag(CLe* lehrer, QWidget* parent) : QDialog(parent), m_pLehrer(lehrer)
{
    m_bNurLehrbefaehigt = AnsichtZahl(kAbschnitt, "OnlyQualified", 0);
    m_nAbteilung = AnsichtZahl(kAbschnitt, "department", 0);
    std::string titel = LinguaText(61610, 1);
    if (lehrer != nullptr) titel += "-" + lehrer->m_strName;
    setWindowTitle(QtText(titel));

    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName("18052");
    auto* uebernahme = new QPushButton(QtText(LinguaText(9000, 1)), this);
    uebernahme->setObjectName("18130");
    auto* schliessen = new QPushButton(QtText(LinguaText(8030, 1)), this);
    schliessen->setObjectName("18129");
    m_pNurLehrbef = new QCheckBox(QtText(LinguaText(21006, 1)), this);
    m_pNurLehrbef->setObjectName("18119");
    m_pNurLehrbef->setChecked(m_bNurLehrbefaehigt != 0);
    auto* label = new QLabel(QtText(LinguaText(1201, 3)), this);
    label->setObjectName("18177");
    m_pAbteilung = new CElementCombo(this);
    m_pAbteilung->setObjectName("18176");
    m_pAbteilung->FillElements('M', 0);
    if (m_nAbteilung > 0 && m_nAbteilung < m_pAbteilung->count()) {
        m_pAbteilung->setCurrentIndex(m_nAbteilung);
        m_pAbteilung->OnSelChange(m_nAbteilung);
        TheDaten().SetAktElement(m_pAbteilung->GetElement());
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pGrid, 0, 0, 1, 4);
    layout->addWidget(m_pNurLehrbef, 1, 0, 1, 2);
    layout->addWidget(label, 2, 0);
    layout->addWidget(m_pAbteilung, 2, 1);
    layout->addWidget(uebernahme, 3, 2);
    layout->addWidget(schliessen, 3, 3);

    CVSFlexGridEx& g = *m_pGrid;
    g.SetCols(kSpalten);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(0);
    g.SetColHidden(0, true);
    g.SetColDataType(5, kHakenTyp);
    connect(uebernahme, &QPushButton::clicked, this, [this] { Uebernahme(); });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pNurLehrbef, &QCheckBox::toggled, this, [this](bool an) {
        m_bNurLehrbefaehigt = an ? 1 : 0;
        Fill(m_pLehrer);
    });
    connect(m_pAbteilung, &QComboBox::activated, this, [this](int index) {
        m_pAbteilung->OnSelChange(index);
        TheDaten().SetAktElement(m_pAbteilung->GetElement());
        m_nAbteilung = index;
        Fill(m_pLehrer);
    });
    connect(&g, &CVSFlexGrid::doppelklick, this, [this] { Uebernahme(); });
    connect(&g, &CVSFlexGrid::vorSortieren, this, [this](int spalte, short& /*ordnung*/) {
        m_nSortSpalte = spalte;
        m_nSortFolge = m_nSortFolge == 1 ? 2 : 1;
    });
    resize(520, 400);
    Fill(m_pLehrer);
}

CUntVorschlag::~CUntVorschlag()
{
    AnsichtSchreibenZahl(kAbschnitt, "OnlyQualified", m_bNurLehrbefaehigt);
    AnsichtSchreibenZahl(kAbschnitt, "department", m_nAbteilung);
}

void CUntVorschlag::Fill(CLe* lehrer)
{
    m_aVorschlaege.clear();
    CVSFlexGridEx& g = *m_pGrid;
    if (lehrer != nullptr) {
        const auto* abt = dynamic_cast<const CAbt*>(TheDaten().GetAktElement('M'));
        m_aVorschlaege = UntVorschlaege(lehrer, m_bNurLehrbefaehigt != 0, abt);
    }
    g.SetRows(static_cast<int>(m_aVorschlaege.size()) + 1);
    for (int s = 0; s < kSpalten; ++s) {
        const SVorschlagKopf& kopf = kVorschlagKoepfe[static_cast<std::size_t>(s)];
        g.SetTextMatrix(0, s, kopf.nr == 0 ? std::string() : LinguaText(kopf.nr, kopf.zeile));
        g.SetColAlignment(s, grid::kLinks);
    }
    for (std::size_t k = 0; k < m_aVorschlaege.size(); ++k) {
        const CUntVorschlagEintrag& e = m_aVorschlaege[k];
        const int z = static_cast<int>(k) + 1;
        const CUnt& unt = *e.pUnt;
        g.SetTextMatrix(z, 1, std::to_string(unt.m_nNummer));
        g.SetTextMatrix(z, 0, std::string(1, e.Marke()));
        g.SetCell(grid::Zelle::Hintergrund, z, 1, z, 1, CGridWert(static_cast<std::int32_t>(e.bG ? kFarbeG : e.bS ? kFarbeS : kFarbeN)));
        const CElement* fach = unt.GetZeilenElement('F', e.nZeile);
        g.SetTextMatrix(z, 4, fach != nullptr ? fach->m_strName : std::string());
        g.SetTextMatrix(z, 6, UntVorschlagKlassen(e));
        g.SetCell(grid::Zelle::Haken, z, 5, z, 5, CGridWert(UntVorschlagHatKlasse(e, lehrer) ? 1 : 2));
        const std::size_t klassen = unt.m_apKla.size();
        const std::size_t lehrerAnzahl = unt.m_apLe.size();
        g.SetTextMatrix(z, 2, klassen > 1 || lehrerAnzahl > 1 ? std::to_string(klassen) + ", " + std::to_string(lehrerAnzahl) : std::string());
        g.SetTextMatrix(z, 3, std::to_string(unt.m_nStunden));
        g.SetRowData(z, CGridWert(static_cast<std::int32_t>(k)));
    }
    if (g.GetRows() > 2) {
        const bool gemerkt = m_nSortSpalte >= 0 && m_nSortSpalte < kSpalten;
        const int spalte = gemerkt ? m_nSortSpalte : 0;
        g.Select(1, spalte, 1, spalte);
        g.SetSort(gemerkt ? m_nSortFolge : 1);
    }
    if (g.GetRows() > 1) g.SetRow(1);
}

void CUntVorschlag::Uebernahme()
{
    CVSFlexGridEx& g = *m_pGrid;
    const int zeile = g.GetRow();
    if (zeile < 1 || zeile >= g.GetRows() || m_pLehrer == nullptr) return;
    const int k = g.GetRowData(zeile).AlsInt();
    if (k < 0 || k >= static_cast<int>(m_aVorschlaege.size())) return;
    CUnt* unt = m_aVorschlaege[static_cast<std::size_t>(k)].pUnt;
    if (!UntVorschlagUebernehmen(m_aVorschlaege[static_cast<std::size_t>(k)], m_pLehrer)) return;
    Fill(m_pLehrer);
    TheDaten().m_pAktUnt = unt;
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kHinweisAktUnt, unt);
}

void UnterrichtsVorschlagOeffnen(CLe* lehrer, QWidget* parent, const std::function<int(QDialog&)>& ausfuehren)
{
    if (CDbTabUser::CheckRecht(231, 0) == 0) return;
    CUntVorschlag dlg(lehrer, parent);
    if (ausfuehren) {
        ausfuehren(dlg);
    } else {
        dlg.exec();
    }
}
