#pragma once
// What the page "HTML" of the miscellaneous settings edits, without the
// screen: the navigation buttons of HTML pages (bit 2 at the top, bit 1 at
// the bottom) and the footer of HTML timetables (1 none, 2 under the
// timetable or table, 3 at the end of the page), both user preferences in
// "HTML"/"SimpleNav" and "HTML"/"Footer" with their live copies in CDaten;
// and the extra attributes of the body and table tags, which belong to the
// school and travel with the data file in the Info output's "AA55".

#include <string>
#include <string_view>

namespace htmlseite {

// Bits of the navigation value.
inline constexpr int kNavOben = 2;
inline constexpr int kNavUnten = 1;

// Footer values.
inline constexpr int kFussKeiner = 1;
inline constexpr int kFussUnterPlan = 2;
inline constexpr int kFussSeitenende = 3;

// An attribute text may hold no "<" and no ">".
[[nodiscard]] bool AttributGueltig(std::string_view text);

struct CHtmlWerte {
    int nNavigation = kNavUnten;
    int nFusszeile = kFussSeitenende;
    std::string strBody;
    std::string strTabelle;

    [[nodiscard]] static CHtmlWerte Laden();
    // The attributes into the Info output; navigation and footer each set
    // live, the document marked changed and written to the profile when it
    // differs from the live value. The caller has checked the attributes.
    void Speichern() const;
};

}  // namespace htmlseite
