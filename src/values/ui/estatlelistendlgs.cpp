#include "values/ui/estatlelistendlgs.h"

#include "base/texttabelle.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/estatlisten.h"

using namespace lelisten;

namespace {

// E-Stat table flags.
constexpr std::uint32_t kWerteliste1 = 0x100000;   // event kinds
constexpr std::uint32_t kWerteliste27 = 0x80000;   // teacher functions
constexpr std::uint32_t kWerteliste46 = 0x8000;    // subjects (Lehrfach)
constexpr std::uint32_t kListeReduktionen = 0x20000;    // SVN_SD_REDUKTION
constexpr std::uint32_t kListeGruende = 0x40000;        // SVN_SD_REDUKTIONSGRUND
constexpr int kEStatTexte = 90277;
constexpr int kTextLehrfach = 4;
constexpr int kTextDienststelle = 5;

std::string Dienststelle()
{
    IEStatDienste* dienste = GetEStatDienste();
    return dienste != nullptr ? dienste->Dienststelle() : std::string();
}

}  // namespace

CEStatFunktionDlg::CEStatFunktionDlg(CLe& le, QWidget* parent)
    : CFunktionDlg(le, parent, std::make_unique<CEStatFunktionRegeln>())
{
    SetTitel({41215, 2});
}

void CEStatFunktionDlg::SetupGrid()
{
    CFunktionDlg::SetupGrid();
    CVSFlexGridEx& g = Grid();
    g.SetColComboList(kSpalteText1, ComboListe(kWerteliste27, false));
    g.SetColComboList(kSpalteText2, ComboListe(kWerteliste46, true));
    g.SetTextMatrix(0, kSpalteText2, LinguaText(kEStatTexte, kTextLehrfach));
    g.SetColHidden(kSpalteZahl, true);
    g.SetColHidden(kSpalteFlag, true);
}

CEStatVorgangDlg::CEStatVorgangDlg(CLe& le, QWidget* parent)
    : CVorgangDlg(le, parent, std::make_unique<CEStatVorgangRegeln>(&Dienststelle))
{
    SetTitel({41212, 2});
}

void CEStatVorgangDlg::SetupGrid()
{
    CVorgangDlg::SetupGrid();
    Grid().SetColComboList(kSpalteText1, ComboListe(kWerteliste1, false));
}

CEStatReduktionDlg::CEStatReduktionDlg(CLe& le, QWidget* parent)
    : CReduktionDlg(le, parent, std::make_unique<CEStatReduktionRegeln>())
{
    SetTitel({41210, 2});
}

void CEStatReduktionDlg::SetupGrid()
{
    CReduktionDlg::SetupGrid();
    CVSFlexGridEx& g = Grid();
    g.SetColComboList(kSpalteText1, ComboListe(kListeReduktionen, true));
    g.SetColComboList(kSpalteText2, ComboListe(kListeGruende, true));
    g.SetColDataType(kSpalteFlag, grid::kTypBool);
    g.SetColHidden(kSpalteFlag, false);
    g.SetTextMatrix(0, kSpalteFlag, LinguaText(kEStatTexte, kTextDienststelle));
}
