#include "grid/ui/spaltenauswahldlg.h"

#include <QAction>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolBar>

#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgridex.h"

namespace {

struct SadKnopf {
    int id;
    int text;
    int zeile;
};
constexpr SadKnopf kSadKnoepfe[] = {{32071, 61506, 1}, {35152, 9023, 1}, {35153, 9027, 1}, {35154, 61506, 2},
                                    {35155, 9039, 1},  {35156, 9039, 3}, {35160, 9039, 2}};

void SadFlag(CSchrift& format, std::uint8_t flag, bool an)
{
    format.m_nFlags = static_cast<std::uint8_t>(an ? format.m_nFlags | flag : format.m_nFlags & ~flag);
}

}  // namespace

CSpaltenAuswahlDlg::CSpaltenAuswahlDlg(QWidget* parent) : CDialogEx(parent)
{
    SetSection("SIZE_FONTEINSTDLG", nullptr);
    setMinimumHeight(kMindestHoehe);
    m_pLeiste = new QToolBar(this);
    for (const SadKnopf& knopf : kSadKnoepfe) {
        QAction* aktion = m_pLeiste->addAction(QtText(LinguaText(knopf.text, knopf.zeile)));
        aktion->setToolTip(aktion->text());
        const int id = knopf.id;
        connect(aktion, &QAction::triggered, this, [this, id] { Befehl(id); });
    }
    m_pGrid = new CVSFlexGridEx(this);
    m_pOk = new QPushButton(this);
    m_pAbbrechen = new QPushButton(this);
    m_pUebernahme = new QPushButton(this);
    connect(m_pOk, &QPushButton::clicked, this, &CSpaltenAuswahlDlg::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CSpaltenAuswahlDlg::reject);
    connect(m_pUebernahme, &QPushButton::clicked, this, &CSpaltenAuswahlDlg::Uebernahme);
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this, [](int, int spalte, bool& abbrechen) {
        if (spalte != 0) abbrechen = true;
    });
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) {
        if (spalte == 0) HakenGeaendert(zeile);
    });
    connect(m_pGrid, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short) {
        if (taste == 32) LeertasteUmschalten();
    });
    m_Farbwahl = [this](std::uint32_t& text, std::uint32_t& hintergrund) {
        CSonderfarbeDlg dialog(this);
        dialog.m_nVordergrund = text;
        dialog.m_nHintergrund = hintergrund;
        if (dialog.exec() != QDialog::Accepted) return false;
        text = dialog.m_nVordergrund;
        hintergrund = dialog.m_nHintergrund;
        return true;
    };
    resize(320, 360);
}

void CSpaltenAuswahlDlg::SetColumns(const int* koepfe, const CSchrift* formate, const int* gezeigt,
                                    const int* angeboten, int erste, int letzte, UebernahmeFn besitzer)
{
    for (int i = erste; i <= letzte; ++i) {
        m_aKoepfe.push_back(koepfe[i]);
        m_aFormate.push_back(formate[i]);
        m_aGezeigt.push_back(gezeigt[i]);
        m_aAngeboten.push_back(angeboten[i]);
    }
    m_Besitzer = std::move(besitzer);
}

void CSpaltenAuswahlDlg::GetFormats(CSchrift* ziel, int erste, int letzte) const
{
    for (std::size_t i = 0; i < m_aFormate.size() && erste + static_cast<int>(i) <= letzte; ++i)
        ziel[static_cast<std::size_t>(erste) + i] = m_aFormate[i];
}

void CSpaltenAuswahlDlg::GetShown(int* ziel, int erste, int letzte) const
{
    for (std::size_t i = 0; i < m_aGezeigt.size() && erste + static_cast<int>(i) <= letzte; ++i)
        ziel[static_cast<std::size_t>(erste) + i] = m_aGezeigt[i];
}

void CSpaltenAuswahlDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    setWindowTitle(QtText(LinguaText(61474, 1)));
    m_pGrid->InitStandardStyle();
    m_pGrid->SetFixedRows(0);
    m_pGrid->SetCols(2);
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetColDataType(0, 11);
    m_pGrid->SetColDataType(1, 8);
    m_pGrid->SetColWidth(0, 240);
    m_pGrid->SetSelectionMode(3);
    m_pGrid->SetProp88(true);
    m_pGrid->SetEditable(1);
    Fill();
    m_pOk->setText(QtText(LinguaText(9002, 1)));
    m_pAbbrechen->setText(QtText(LinguaText(9001, 1)));
    m_pUebernahme->setText(QtText(LinguaText(9000, 1)));
    m_pGrid->SetRow(0);
    m_pAbbrechen->setEnabled(m_bGeaendert);
}

void CSpaltenAuswahlDlg::Fill()
{
    CVSFlexGridEx& g = *m_pGrid;
    const int oben = g.GetTopRow();
    g.SetRows(0);
    g.SetRows(static_cast<int>(m_aKoepfe.size()));
    g.SetFixedRows(0);
    g.SetCols(2);
    g.SetFixedCols(0);
    if (m_aKoepfe.size() != m_aFormate.size() || m_aKoepfe.size() != m_aGezeigt.size()) return;
    for (std::size_t i = 0; i < m_aKoepfe.size(); ++i) {
        const int z = static_cast<int>(i);
        g.SetCell(grid::Zelle::Haken, z, 0, z, 0, CGridWert(static_cast<std::int32_t>(m_aGezeigt[i] ? 1 : 2)));
        g.SetTextMatrix(z, 1, LinguaText(m_aKoepfe[i] < 0 ? -m_aKoepfe[i] / 100 : m_aKoepfe[i], 1));
        if (i < m_aAngeboten.size() && m_aAngeboten[i] == 0) g.SetRowHidden(z, true);
        const CSchrift& f = m_aFormate[i];
        g.SetCellPropertyAt(grid::Zelle::Fett, z, 1, f.IsBold() ? 1 : 0);
        if (f.m_TextFarbe != 0) g.SetCellPropertyAt(grid::Zelle::Vordergrund, z, 1, static_cast<int>(f.m_TextFarbe));
        if (f.m_HintergrundFarbe != 0)
            g.SetCellPropertyAt(grid::Zelle::Hintergrund, z, 1, static_cast<int>(f.m_HintergrundFarbe));
        g.SetCellPropertyAt(grid::Zelle::Kursiv, z, 1, f.HasFlag(CSchrift::kKursiv) ? 1 : 0);
        g.SetCellPropertyAt(grid::Zelle::Unterstrichen, z, 1, f.HasFlag(CSchrift::kUnterstrichen) ? 1 : 0);
        g.SetCellPropertyAt(grid::Zelle::Ausrichtung, z, 1, f.m_nAusrichtung);
    }
    if (oben < g.GetRows()) g.SetTopRow(oben);
}

std::vector<int> CSpaltenAuswahlDlg::Ausgewaehlt() const
{
    std::vector<int> zeilen;
    for (int z = 0; z < m_pGrid->GetRows(); ++z)
        if (m_pGrid->GetIsSelected(z) && z < static_cast<int>(m_aFormate.size())) zeilen.push_back(z);
    return zeilen;
}

void CSpaltenAuswahlDlg::Geaendert()
{
    m_bGeaendert = true;
    m_pAbbrechen->setEnabled(true);
}

void CSpaltenAuswahlDlg::Befehl(int id)
{
    const std::vector<int> zeilen = Ausgewaehlt();
    if (zeilen.empty()) return;
    const auto alle = [&](auto test) {
        return std::all_of(zeilen.begin(), zeilen.end(), [&](int z) { return test(m_aFormate[static_cast<std::size_t>(z)]); });
    };
    switch (id) {
    case kIdFarbe: {
        const CSchrift& aktuell = m_aFormate[static_cast<std::size_t>(std::max(m_pGrid->GetRow(), 0)) % m_aFormate.size()];
        std::uint32_t text = aktuell.m_TextFarbe != 0 ? aktuell.m_TextFarbe : 0x000000;
        std::uint32_t hinter = aktuell.m_HintergrundFarbe != 0 ? aktuell.m_HintergrundFarbe : 0xFFFFFF;
        if (!m_Farbwahl || !m_Farbwahl(text, hinter)) return;
        for (const int z : zeilen) {
            m_aFormate[static_cast<std::size_t>(z)].m_TextFarbe = text;
            m_aFormate[static_cast<std::size_t>(z)].m_HintergrundFarbe = hinter;
        }
        break;
    }
    case kIdFett: {
        const bool an = !alle([](const CSchrift& f) { return f.IsBold(); });
        for (const int z : zeilen) m_aFormate[static_cast<std::size_t>(z)].m_nGewicht = static_cast<std::int16_t>(an ? 700 : 400);
        break;
    }
    case kIdKursiv:
    case kIdUnterstrichen: {
        const std::uint8_t flag = id == kIdKursiv ? CSchrift::kKursiv : CSchrift::kUnterstrichen;
        const bool an = !alle([flag](const CSchrift& f) { return f.HasFlag(flag); });
        for (const int z : zeilen) SadFlag(m_aFormate[static_cast<std::size_t>(z)], flag, an);
        break;
    }
    case kIdLinks:
        for (const int z : zeilen) m_aFormate[static_cast<std::size_t>(z)].m_nAusrichtung = CSchrift::kLinks;
        break;
    case kIdZentriert:
    case kIdRechts: {
        const int ausrichtung = id == kIdZentriert ? CSchrift::kZentriert : CSchrift::kRechts;
        const bool schon = alle([ausrichtung](const CSchrift& f) { return f.m_nAusrichtung == ausrichtung; });
        for (const int z : zeilen)
            m_aFormate[static_cast<std::size_t>(z)].m_nAusrichtung = schon ? CSchrift::kLinks : ausrichtung;
        break;
    }
    default:
        return;
    }
    Fill();
    for (const int z : zeilen) m_pGrid->SetIsSelected(z, true);
    Geaendert();
}

void CSpaltenAuswahlDlg::HakenGeaendert(int zeile)
{
    if (zeile < 0 || zeile >= static_cast<int>(m_aGezeigt.size())) return;
    const int an = m_pGrid->GetCellCheckedAt(zeile, 0) == 1 ? 1 : 0;
    m_aGezeigt[static_cast<std::size_t>(zeile)] = an;
    const std::vector<int> zeilen = Ausgewaehlt();
    if (zeilen.size() > 1) {
        for (const int z : zeilen) m_aGezeigt[static_cast<std::size_t>(z)] = an;
        Fill();
    }
    Geaendert();
}

void CSpaltenAuswahlDlg::LeertasteUmschalten()
{
    const std::vector<int> zeilen = Ausgewaehlt();
    if (zeilen.empty()) return;
    const bool alleAn =
        std::all_of(zeilen.begin(), zeilen.end(), [this](int z) { return m_aGezeigt[static_cast<std::size_t>(z)] != 0; });
    for (const int z : zeilen) m_aGezeigt[static_cast<std::size_t>(z)] = alleAn ? 0 : 1;
    Fill();
    for (const int z : zeilen) m_pGrid->SetIsSelected(z, true);
    Geaendert();
}

void CSpaltenAuswahlDlg::Uebernahme()
{
    if (m_Besitzer) m_Besitzer(m_aFormate, m_aGezeigt);
    m_bGeaendert = false;
    m_pAbbrechen->setEnabled(false);
}

void CSpaltenAuswahlDlg::resizeEvent(QResizeEvent* ereignis)
{
    CDialogEx::resizeEvent(ereignis);
    const int breite = ereignis->size().width();
    const int hoehe = ereignis->size().height();
    if (hoehe < kMindestHoehe) return;
    const int oben = m_pLeiste->sizeHint().height();
    m_pLeiste->setGeometry(0, 0, breite, oben);
    m_pGrid->setGeometry(5, oben + 5, std::max(breite - 10, 10), std::max(hoehe - 46 - oben - 5, 10));
    int x = 10;
    for (QPushButton* knopf : {m_pOk, m_pAbbrechen, m_pUebernahme}) {
        knopf->move(x, hoehe - 12 - knopf->height());
        x += knopf->width() + 8;
    }
}
