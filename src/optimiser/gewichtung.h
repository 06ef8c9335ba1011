#pragma once
// The weighting of the optimisation goals as the weighting sheet shows it:
// its pages in order, the goals (positions of the weight text) each page
// sets with a slider and the label of each slider, which goals and pages
// Light mode leaves out, and the reading and writing of one level in the
// weight text. The last position of the text (the similarity to the
// previous plan) is set elsewhere and stands on no page.

#include <span>
#include <string>
#include <string_view>

// One slider: the position of its goal in the weight text, its control
// number and the text of its label (number and line).
struct SGewichtZiel {
    int position;
    int regler;
    int textNr;
    int textZeile;
    bool nichtLight;  // hidden in Light mode (its level stays as it is)
};

// The further controls a page carries below its sliders.
enum class EGewichtZusatz {
    Keiner,
    LetzteVormittag,  // the most lessons in the last morning period
    Grenzstunde,      // the limit period of the main-subject rules
};

struct SGewichtSeite {
    std::string_view klasse;
    int dialog;
    std::string_view titel;
    int hilfeDialog;  // the dialog whose help context the page shows
    std::span<const SGewichtZiel> ziele;
    EGewichtZusatz zusatz;
};

namespace gewichtung {

inline constexpr int kStufen = 6;               // levels 0 .. 5
inline constexpr int kLinksText = 2900;         // line 2 "unwichtig", line 3 "extrem wichtig"
inline constexpr int kLetzteVormittagText = 11313;  // group, "Maximal", the weight's label
inline constexpr int kGrenzstundeText = 12827;  // the edit's label, the group
inline constexpr int kTitelText = 8104;         // the window's title
inline constexpr int kHilfeBasis = 0x20000;     // help contexts of pages and controls
inline constexpr std::string_view kFachSeite = "CGewFach";
inline constexpr std::string_view kDiagrammSeite = "CGewDiagramm";

}  // namespace gewichtung

// Every page of the sheet, the analysis page last, in the sheet's order.
std::span<const SGewichtSeite> GewichtungSeiten();
// Whether the sheet has the page: the subject page only outside Light mode
// or for Finland ("FI").
bool GewichtSeiteDa(const SGewichtSeite& seite, bool light, std::string_view land);
// Whether the page shows the slider (or its further controls) in the mode.
inline bool GewichtZielSichtbar(const SGewichtZiel& ziel, bool light) { return !light || !ziel.nichtLight; }
// The help context of the page: the base plus its help dialog's number.
inline int GewichtSeiteHilfe(const SGewichtSeite& seite) { return gewichtung::kHilfeBasis + seite.hilfeDialog; }

// The slider position of a level character: a digit as its number (the
// slider holds it within its range), anything else 0.
int GewichtStufeAusZeichen(char zeichen);
// The level of the position in the text; a position the text does not
// reach reads as level 0.
int GewichtStufe(std::string_view text, int position);
// Writes the level (0 .. 5) at the position; a text shorter than the
// position is first filled up with the level of new settings.
void SetGewichtStufe(std::string& text, int position, int stufe);
