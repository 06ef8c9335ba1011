#include "input/ui/ufolgrahmen.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QClipboard>

#include "base/standardbefehle.h"
#include "document/befehlsweg.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/fenster_ufolg.h"
#include "document/fenstertypen.h"
#include "grid/griddrucklayout.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/vsflexgrid.h"
#include "input/inputbefehle.h"
#include "input/ufolgdruck.h"
#include "input/ui/ufolgansicht.h"
#include "model/dokumentaenderung.h"
#include "model/elementptrliste.h"
#include "report/ui/reportview.h"

namespace {

constexpr int kKopieren = befehl::kKopieren;
constexpr int kUFolgTitel = 11503;
constexpr int kDrucken = befehl::kDrucken;
constexpr int kSeitenansicht = befehl::kSeitenansicht;

}  // namespace

CChildFrameUfolg::CChildFrameUfolg(CHDoc& doc, const CHorixDocTemplate& vorlage) : CEinzelRahmen(doc, vorlage) {}

CChildFrameUfolg::~CChildFrameUfolg() = default;

// The closing document is let go before it is freed; the frame itself may
// wait for its deletion longer.
void CChildFrameUfolg::DokumentSchliesst()
{
    if (m_pForm != nullptr) m_pForm->SetDokument(nullptr, {});
}

bool CChildFrameUfolg::OnCreateClient()
{
    const bool gleichzeitig = (TheUFolgFenster().m_nModus & CFensterUFolg::kModusGleichzeitig) != 0;
    auto form = std::make_unique<CUFolgForm>(gleichzeitig);
    auto grid = std::make_unique<CUFolgGrid>(*form);
    auto lupe = std::make_unique<CUFolgLupe>(*form);
    m_pForm = form.get();
    CUFolgGrid* gridZeiger = grid.get();
    m_pGrid = gridZeiger;
    CUFolgLupe* lupeZeiger = lupe.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(grid));
    panes.push_back(std::move(lupe));
    if (!CreateSplitter(std::move(panes), true, 1)) {
        m_pForm = nullptr;
        m_pGrid = nullptr;
        return false;
    }
    m_pForm->SetPanes(gridZeiger, lupeZeiger);
    m_pForm->SetDokument(&GetDocument(), [this](std::uint32_t hint) { OnLayoutHint(hint); });
    setWindowTitle(QtText(LinguaText(kUFolgTitel, 1)));
    m_pDruck = new CReportView(this);
    m_pDruck->hide();
    return true;
}

bool CChildFrameUfolg::DruckDialog()
{
    CFensterUFolg& fenster = TheUFolgFenster();
    CElementPtrListe faecher('F');
    CElementPtrListe klassen('K');
    CGridDruckDlg dialog('M', this);
    dialog.DisableOption1();
    dialog.DisableOption2();
    dialog.DisableOption3();
    dialog.m_pListe1 = &faecher;
    dialog.m_pListe2 = &klassen;
    dialog.m_pSeite = &fenster.m_Layout;
    dialog.m_pSchrift = &fenster.m_Schrift1;
    UFolgDruckZahlen& zahlen = fenster.m_aDruck;
    dialog.m_Layout.nAnzahlSpalten = 9999;
    dialog.m_Layout.nSpaltenBreite = static_cast<std::int16_t>(zahlen[CFensterUFolg::kZellBreite]);
    dialog.m_Layout.bFixeSpalten = zahlen[CFensterUFolg::kFixJedeSeite];
    if (dialog.exec() != QDialog::Accepted) return false;
    zahlen[CFensterUFolg::kSpaltenJeSeite] = dialog.m_Layout.nAnzahlSpalten;
    zahlen[CFensterUFolg::kZellBreite] = dialog.m_Layout.nSpaltenBreite;
    zahlen[CFensterUFolg::kFlag] = 0;
    zahlen[CFensterUFolg::kFixJedeSeite] = dialog.m_Layout.bFixeSpalten;
    UFolgDruckZahlenBereinigen(zahlen);
    MarkDokumentGeaendert();
    return true;
}

bool CChildFrameUfolg::Drucken(bool vorschau)
{
    if (m_pForm == nullptr || m_pGrid == nullptr || !DruckDialog()) return false;
    const CVSFlexGrid& g = m_pGrid->Grid();
    int z1 = 0;
    int s1 = 0;
    int z2 = 0;
    int s2 = 0;
    g.GetSelection(z1, s1, z2, s2);
    const SUFolgBereich bereich = UFolgDruckBereich(z1, s1, z2, s2, g.GetRows(), g.GetCols());
    std::vector<std::vector<std::string>> zellen;
    for (int r = 0; r < g.GetRows(); ++r) {
        std::vector<std::string> zeile;
        for (int s = 0; s < g.GetCols(); ++s) zeile.push_back(g.GetTextMatrix(r, s));
        zellen.push_back(std::move(zeile));
    }
    const CFensterUFolg& fenster = TheUFolgFenster();
    const char art = m_pForm->Kern().GetArt();
    auto bericht = std::make_unique<CUFolgBericht>(CUFolgKern::ArtText(art), std::move(zellen), bereich,
                                                   fenster.m_aDruck, art, &fenster.m_Layout, &fenster.m_Schrift1);
    if (m_fnBerichtAusgabe) {
        m_fnBerichtAusgabe(*bericht, vorschau);
        return true;
    }
    m_pDruck->SetBericht(std::move(bericht));
    vorschau ? m_pDruck->FilePrintPreview() : m_pDruck->FilePrint();
    return true;
}

bool CChildFrameUfolg::BefehlAusfuehren(int id)
{
    if (id == kDrucken || id == kSeitenansicht) {
        Drucken(id == kSeitenansicht);
        return true;
    }
    if (id == kKopieren && m_pForm != nullptr) {
        QApplication::clipboard()->setText(QtText(m_pForm->Kern().KopiereUFolgen()));
        return true;
    }
    return CEinzelRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameUfolg::BefehlFrei(int id) const
{
    if (id == kKopieren || id == kDrucken || id == kSeitenansicht) return m_pForm != nullptr;
    return CEinzelRahmen::BefehlFrei(id);
}

void UFolgFensterAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameUfolg>("Uf");
    weg.Registrieren(befehl::kUFolgBefehl, [](int) { TheUFolgFenster().Open(0); });
    weg.Registrieren(befehl::kUFolgLektBefehl, [](int) {
        TheUFolgFenster().m_nModus = CFensterUFolg::kModusGleichzeitig;
        TheUFolgFenster().Open(0);
    });
}
