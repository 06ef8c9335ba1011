#pragma once
// The rules of the timetable print choice: which detail dialog a format
// opens, when the element choice may be changed, the page-width
// restriction that the page set-up edits, and which elements are offered
// for printing.

class CAbt;
class CElement;
class CStp;
class CStpLayout;

// The detail dialog of a format code: up to 10 the single plans, 11 to 30
// the overviews, above 90 the report lists, none for 31 to 90.
enum class StpDetailDialog { kKeiner, kDruck, kUebersicht, kStatistik };
[[nodiscard]] StpDetailDialog DetailDialogFuer(int format);

// The print choice offers HTML output for format codes up to 30 and for 94.
[[nodiscard]] bool StpHtmlAngeboten(const CStp& stp);

// After the print choice was confirmed: the format takes the separator
// line, the layout whether HTML was chosen; HTML output never skips empty
// rows.
void StpDruckAuswahlUebernehmen(CStp& stp, CStpLayout& layout, bool trennlinie, bool html);

// The element choice is closed for an overview of layout 20 to 30 while it
// is compared with a second running instance.
[[nodiscard]] bool StpAuswahlFrei(const CStp& stp);

// The page-width option of the page set-up: offered, and preset from the
// format, for formats from 90 on; off for the others.
struct CSeitenbreiteVorgabe {
    bool erlaubt = false;
    bool wert = false;
};
[[nodiscard]] CSeitenbreiteVorgabe SeitenbreiteVorgabe(const CStp& stp);
// The format takes the option as it came back (confirmed or not); formats
// below 90 always end with the restriction off.
void SeitenbreiteUebernehmen(CStp& stp, bool option);

// May the element be offered in the print choice? Subjects always; while
// the layout shows only changed elements, only those marked changed by the
// comparison; then the department test with the current department (none:
// every element).
[[nodiscard]] bool StpElementAnbieten(CElement& element, const CStpLayout* layout, const CAbt* abteilung);
