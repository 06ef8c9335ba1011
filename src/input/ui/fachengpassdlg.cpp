#include "input/ui/fachengpassdlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/kopftipps.h"
#include "grid/ui/vsflexgrid.h"
#include "input/fachengpass.h"
#include "model/daten.h"
#include "model/modellglobale.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kEngpassDruckRecht = 239;
constexpr int kEngpassTitel = 61150;
constexpr int kEngpassRand = 1440;  // twips
constexpr std::uint32_t kFarbeMaxKnapp = 0x8080FF;
constexpr std::uint32_t kFarbeVfgKnapp = 0xC0C0FF;
constexpr std::array<std::array<int, 2>, 7> kKoepfe{{
    {1001, 2}, {1000, 2}, {16523, 1}, {16524, 1}, {16525, 1}, {16526, 1}, {16527, 1},
}};
// The tips of the headings: the long form of each heading text.
constexpr std::array<std::array<int, 2>, 7> kKopfTipps{{
    {1001, 1}, {1000, 1}, {16523, 2}, {16524, 2}, {16525, 2}, {16526, 2}, {16527, 2},
}};

}  // namespace

CFachEngpassDlg::CFachEngpassDlg(CStatusLeiste* leiste, QWidget* parent) : QDialog(parent), m_pLeiste(leiste)
{
    setWindowTitle(QtText(LinguaText(kEngpassTitel, 1)));
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    m_pNurOffen = new QCheckBox(QtText(LinguaText(16529, 1)), this);
    m_pFachgruppen = new QCheckBox(QtText(LinguaText(1101, 3)), this);
    m_pDruck = new QPushButton(QtText(LinguaText(9007, 1)), this);
    kopf->addWidget(m_pNurOffen);
    kopf->addWidget(m_pFachgruppen);
    kopf->addStretch(1);
    kopf->addWidget(m_pDruck);
    layout->addLayout(kopf);
    m_pGrid = new CVSFlexGrid(this);
    layout->addWidget(m_pGrid, 1);
    resize(620, 420);
    connect(m_pNurOffen, &QCheckBox::toggled, this, [this] { FillRows(); });
    connect(m_pFachgruppen, &QCheckBox::toggled, this, [this] { Refresh(); });
    connect(m_pDruck, &QPushButton::clicked, this, &CFachEngpassDlg::OnDrucken);
    KopfTippsAnbinden(*m_pGrid, [](int zeile, int spalte) { return zeile == 0 ? KopfTipp(spalte) : std::string(); });
    TheDaten().m_nHilfeKontext = kHilfe;
    Refresh();
}

CFachEngpassDlg::~CFachEngpassDlg() = default;

std::string CFachEngpassDlg::KopfTipp(int spalte)
{
    if (TheDaten().m_nToolTips == 0 || spalte < 0 || spalte >= static_cast<int>(kKopfTipps.size())) return {};
    const auto& tipp = kKopfTipps[static_cast<std::size_t>(spalte)];
    return LinguaText(tipp[0], tipp[1]);
}

void CFachEngpassDlg::Refresh()
{
    CFachEngpass(m_pFachgruppen->isChecked() ? 1 : 0).Rechnen(CFachEngpass::kFortschritt, m_pLeiste);
    FillRows();
}

void CFachEngpassDlg::FillRows()
{
    const std::vector<SEngpassZeile> zeilen = EngpassZeilen(m_pNurOffen->isChecked(), m_pFachgruppen->isChecked());
    CVSFlexGrid& g = *m_pGrid;
    g.Clear();
    g.SetCols(static_cast<int>(kKoepfe.size()));
    g.SetRows(static_cast<int>(zeilen.size()) + 1);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    for (std::size_t s = 0; s < kKoepfe.size(); ++s) {
        g.SetTextMatrix(0, static_cast<int>(s), LinguaText(kKoepfe[s][0], kKoepfe[s][1]));
    }
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        const int zeile = static_cast<int>(z) + 1;
        for (std::size_t s = 0; s < zeilen[z].texte.size(); ++s) {
            g.SetTextMatrix(zeile, static_cast<int>(s), zeilen[z].texte[s]);
        }
        g.SetFillStyle(0);
        if (zeilen[z].maxKnapp) {
            g.Select(zeile, 4);
            g.SetCellBackColor(kFarbeMaxKnapp);
        }
        if (zeilen[z].vfgKnapp) {
            g.Select(zeile, 5);
            g.SetCellBackColor(kFarbeVfgKnapp);
        }
    }
    g.AutoSize(0, static_cast<int>(kKoepfe.size()) - 1);
    if (!zeilen.empty()) g.Select(1, 1);
}

void CFachEngpassDlg::OnDrucken()
{
    if (CDbTabUser::HatRecht(kEngpassDruckRecht, 0, 1) == 0) return;
    // The list prints under its own title.
    m_pGrid->PrintGrid(LinguaText(kEngpassTitel, 1), true, 1, kEngpassRand, kEngpassRand);
}

void CFachEngpassDlg::Befehl(QWidget* parent)
{
    CFachEngpassDlg dialog(GetModellStatusLeiste(), parent);
    dialog.exec();
}
