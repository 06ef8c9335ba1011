#include "interfaces/estat/ui/estatabgleichdlg.h"

#include <QLabel>
#include <QPushButton>

#include <string>

#include "base/datumformat.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/student.h"

namespace estatabgleichdlg {
namespace {

// Colours in the grid's order (0x00BBGGRR).
constexpr int kGruen = 0x00FF00;
constexpr int kHellgelb = 0x80FFFF;
constexpr int kRot = 0x0000FF;
constexpr int kHakenBreite = 300;
constexpr int kSpalteId = 1;  // the element grid's E-Stat ID
constexpr int kEStatTexte = 90258;
constexpr int kEStatName = 41200;  // "E-Stat"

// The headings after the E-Stat ID; the import grid has the check box
// before it.
std::vector<std::string> Ueberschriften(char art)
{
    std::vector<std::string> texte{LinguaText(kEStatTexte, 1), LinguaText(1001, 2), LinguaText(1002, 2)};
    if (art == 'L') {
        texte.push_back(LinguaText(6520, 5));
        texte.push_back(LinguaText(11304, 2));
    } else if (art == 'T') {
        texte.push_back(LinguaText(6520, 5));
        texte.push_back(LinguaText(6020, 1));
        texte.push_back(LinguaText(11316, 2));
    } else if (art == 'S') {
        texte.emplace_back();
    }
    return texte;
}

void GridEinstellen(CVSFlexGridEx& grid, const std::vector<std::string>& texte, int erste)
{
    grid.SetCols(erste + static_cast<int>(texte.size()));
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetColHidden(0, true);
    for (std::size_t i = 0; i < texte.size(); ++i) grid.SetTextMatrix(0, erste + static_cast<int>(i), texte[i]);
    grid.SetSelectionMode(grid::kAuswahlListe);
    grid.SetScrollBars(3);
    grid.SetScrollTrack(true);
    grid.SetExplorerBar(7);
    grid.SetAllowUserResizing(1);
}

void EStatZeileFaerben(CVSFlexGridEx& grid, int zeile, int farbe)
{
    grid.SetCellProperty(grid::Zelle::Hintergrund, zeile, 0, zeile, grid.GetCols() - 1, farbe);
}

// "%d.%d.%d" of a date; empty for none.
std::string KurzDatum(const CDatum& datum, bool leer)
{
    if (leer || datum.IsEmpty()) return {};
    const int ymd = datum.GetYmd();
    return std::to_string(ymd % 100) + "." + std::to_string(ymd / 100 % 100) + "." + std::to_string(ymd / 10000);
}

// The record's names differ from the element's.
bool NamenAnders(const CDatenabgleichEintrag& eintrag, const CElement& element)
{
    if (eintrag.Feld(5) != element.m_strLangname) return true;
    if (const auto* le = dynamic_cast<const CLe*>(&element)) return eintrag.Feld(20) != le->m_strVorname;
    if (const auto* student = dynamic_cast<const CStudent*>(&element)) return eintrag.Feld(20) != student->m_strVorname;
    return false;
}

}  // namespace
}  // namespace estatabgleichdlg

CEStatAbgleichDlg::CEStatAbgleichDlg(std::vector<CDatenabgleichEintrag*> eintraege, bool ohneAutoAbgleich,
                                     QWidget* parent)
    : CDatenabgleichDlg(std::move(eintraege), parent)
{
    if (!ohneAutoAbgleich && !m_Abgleich.Eintraege().empty()) AutoAbgleich();
}

void CEStatAbgleichDlg::Einrichten()
{
    Initialisieren();
    AutoKnopf().show();
    UnlinkKnopf().show();
    ImportLabel().setText(QtText(LinguaText(estatabgleichdlg::kEStatName, 1)));
    ElementLabel().setText(QtText(LinguaText(41222, 2)));
}

void CEStatAbgleichDlg::showEvent(QShowEvent* ereignis)
{
    Einrichten();
    CDatenabgleichDlg::showEvent(ereignis);
}

void CEStatAbgleichDlg::SetupGrids()
{
    using namespace estatabgleichdlg;
    const std::vector<std::string> texte = Ueberschriften(GetArt());
    GridEinstellen(ElementGrid(), texte, 1);
    ElementGrid().SetEditable(0);
    GridEinstellen(ImportGrid(), texte, 2);
    ImportGrid().SetEditable(1);
    ImportGrid().SetColWidth(1, kHakenBreite);
    // Names left-aligned; for students also the first name on the right and
    // the class on the left.
    for (const int spalte : {2, 3}) ElementGrid().SetColAlignment(spalte, 1);
    for (const int spalte : {3, 4}) ImportGrid().SetColAlignment(spalte, 1);
    if (GetArt() == 'T') {
        ElementGrid().SetColAlignment(4, 1);
        ImportGrid().SetColAlignment(6, 1);
    }
}

void CEStatAbgleichDlg::FillElementGrid()
{
    using namespace estatabgleichdlg;
    CVSFlexGridEx& g = ElementGrid();
    const char art = GetArt();
    CElListe* liste = TheDaten().GetListe(art);
    g.SetRows(1);
    if (liste == nullptr) return;
    for (const auto& zeiger : liste->Elemente()) {
        CElement* element = zeiger.get();
        if (element == nullptr || HatElementMerkmal(element, "-")) continue;
        const int zeile = g.GetRows();
        g.SetRows(zeile + 1);
        g.SetTextMatrix(zeile, 0, std::to_string(zeile));
        g.SetTextMatrix(zeile, 1, element->m_strFremdschluessel);
        g.SetTextMatrix(zeile, 2, element->m_strName);
        g.SetTextMatrix(zeile, 3, element->m_strLangname);
        if (const auto* le = dynamic_cast<const CLe*>(element); le != nullptr && art == 'L') {
            g.SetTextMatrix(zeile, 4, le->m_strVorname);
            g.SetTextMatrix(zeile, 5, le->m_strPersonalNr);
        } else if (const auto* student = dynamic_cast<const CStudent*>(element); student != nullptr && art == 'T') {
            g.SetTextMatrix(zeile, 4, student->m_strVorname);
            g.SetTextMatrix(zeile, 5, student->m_pKlasse != nullptr ? student->m_pKlasse->m_strName : std::string());
            g.SetTextMatrix(zeile, 6,
                            KurzDatum(student->m_Geburtsdatum, (student->m_nStudentFlags & CStudent::kGeburtLeer) != 0));
        }
        g.SetRowDataPtr(zeile, element);
        if (const CDatenabgleichEintrag* eintrag = FindEintrag(element)) {
            EStatZeileFaerben(g, zeile, kGruen);
            if (art != 'F' && NamenAnders(*eintrag, *element))
                g.SetCellPropertyAt(grid::Zelle::Hintergrund, zeile, kSpalteId, kHellgelb);
            continue;
        }
        // Several subjects may share one E-Stat subject; only its first
        // holder is expected to be linked.
        if (art == 'F' && !element->m_strFremdschluessel.empty()) {
            const CElement* erster = liste->FindByFremdschluessel(element->m_strFremdschluessel, 0);
            if (erster != nullptr && erster != element) {
                EStatZeileFaerben(g, zeile, kGruen);
                continue;
            }
        }
        g.SetCellPropertyAt(grid::Zelle::Hintergrund, zeile, kSpalteId, kRot);
    }
}

void CEStatAbgleichDlg::FillEntryGrid()
{
    using namespace estatabgleichdlg;
    CVSFlexGridEx& g = ImportGrid();
    const auto& eintraege = m_Abgleich.Eintraege();
    g.SetRows(1 + static_cast<int>(eintraege.size()));
    const char art = GetArt();
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        CDatenabgleichEintrag* eintrag = eintraege[i];
        const int zeile = static_cast<int>(i) + 1;
        g.SetTextMatrix(zeile, 0, std::to_string(zeile));
        if (eintrag == nullptr) continue;
        g.SetCellPropertyAt(grid::Zelle::Haken, zeile, 1,
                            eintrag->m_bChecked != 0 ? grid::kHakenGesetzt : grid::kHakenLeer);
        g.SetTextMatrix(zeile, 2, eintrag->Feld(1));
        g.SetTextMatrix(zeile, 3,
                        eintrag->m_pElement != nullptr && art != 'F' ? eintrag->m_pElement->m_strName : eintrag->Feld(0));
        g.SetTextMatrix(zeile, 4, eintrag->Feld(5));
        if (art == 'L') {
            g.SetTextMatrix(zeile, 5, eintrag->Feld(20));
            g.SetTextMatrix(zeile, 6, eintrag->Feld(25));
        } else if (art == 'T') {
            g.SetTextMatrix(zeile, 5, eintrag->Feld(20));
            g.SetTextMatrix(zeile, 6, eintrag->Feld(22));
            g.SetTextMatrix(zeile, 7, ConvertDateText(eintrag->Feld(26), kYmdZuPunkten));
        }
        g.SetRowDataPtr(zeile, eintrag);
        if (eintrag->m_pElement != nullptr) EStatZeileFaerben(g, zeile, kGruen);
    }
}
