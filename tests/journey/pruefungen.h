#pragma once
// The journey's checks of what a window shows, read back from its widgets.
// Each check adds what it finds wrong to a list, with the kind of finding;
// the journey test reports the findings (apart from the known faults of
// bekannt.h), keyed by window.

#include <string>
#include <string_view>
#include <vector>

#include <QPointF>
#include <QString>

class CStpDisView;
class CVSFlexGrid;
class QWidget;

// Kinds of findings.
namespace befund {
inline constexpr std::string_view kMenue = "menue";      // the item is missing, grey or opens nothing
inline constexpr std::string_view kZeilen = "zeilen";    // a grid hides rows it holds (covered or above the view)
inline constexpr std::string_view kFehlt = "fehlt";      // a grid lacks rows of the model
inline constexpr std::string_view kKopf = "kopf";        // a grid does not show its header
inline constexpr std::string_view kText = "text";        // a text number or an empty control where a text belongs
inline constexpr std::string_view kGroesse = "groesse";  // a window smaller than its layout needs
inline constexpr std::string_view kZelle = "zelle";      // a timetable cell without its lesson's texts
inline constexpr std::string_view kSumme = "summe";      // a total that disagrees with the model
inline constexpr std::string_view kDatei = "datei";      // the file dialog's title, name or folder
inline constexpr std::string_view kPlan = "plan";        // the school cannot be planned
inline constexpr std::string_view kRueckgaengig = "rueckgaengig";  // no undo
inline constexpr std::string_view kTitel = "titel";      // the main window's title
inline constexpr std::string_view kLeer = "leer";        // a tab page that shows nothing
}  // namespace befund

struct SBefund {
    std::string_view art;  // befund::k...
    std::string text;
};
using CBefunde = std::vector<SBefund>;

// A text that shows a text number where its text belongs: a bare number of
// four or more digits, or such a number joined to something by '='
// ("Eing=6036"). Access keys and a shortcut after a tab are ignored.
[[nodiscard]] bool IstTextNummer(const QString& text);

// Every visible label, button, tab, group title, window title and tooltip
// (of the widgets and of the toolbars' actions): no text number; buttons
// and tabs are not blank; the shown page of a tab widget shows something.
void PruefeTexte(QWidget& fenster, CBefunde& befunde);
// The grid shows its header (its fixed rows, directly above the rows,
// covering none of them) with a text and no text number, and its first
// row.
void PruefeGrid(CVSFlexGrid& grid, std::string_view wo, CBefunde& befunde);
// Each name stands in a row of the grid that is not hidden.
void PruefeZeilen(CVSFlexGrid& grid, const std::vector<std::string>& namen, std::string_view wo, CBefunde& befunde);
// A window or dialog is at least its layout's size hint; a child window at
// least its minimum size hint (a child window's own size comes from its
// descriptor).
void PruefeGroesse(QWidget& fenster, CBefunde& befunde);
// Texts, size and every visible grid (header and rows) of a window.
void PruefeFenster(QWidget& fenster, CBefunde& befunde);

// A text as the widget draws it, at its place in the widget (pixels).
struct SGezeichnet {
    QPointF punkt;
    QString text;
};
// Every text the widget and its children draw.
[[nodiscard]] std::vector<SGezeichnet> GezeichneteTexte(QWidget& widget);

// A visible cell of the timetable that holds a placed lesson draws the
// lesson's subject and the other two of class, teacher and room; the first
// `zellen` such cells are looked at.
void PruefeStundenplan(CStpDisView& sicht, CBefunde& befunde, int zellen = 3);

// The visible grids of a window, in the order of the widget tree.
[[nodiscard]] std::vector<CVSFlexGrid*> Grids(QWidget& fenster);
