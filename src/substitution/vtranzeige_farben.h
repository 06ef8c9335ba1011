#pragma once
// The display settings of substitution planning that belong to the school:
// the text and background colour of each kind of substitution and the
// notification settings.
//
// Colours are COLORREF values (0x00BBGGRR); 0 means no colour, so a chosen
// black is kept as 0x010101. The colours travel with the data file, one
// "0v" record per kind that has a colour:
//   "0v" + blanks up to column 12, then "kind,text colour,background,"
// with the colours as six upper-case hexadecimal digits ("%06X").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CAsciZeilen;

struct VtrFarbe {
    int nArt = 0;
    std::uint32_t crText = 0;
    std::uint32_t crHintergrund = 0;

    [[nodiscard]] bool HatFarbe() const { return crText != 0 || crHintergrund != 0; }
    bool operator==(const VtrFarbe&) const = default;
};

using CVtrFarbListe = std::vector<VtrFarbe>;

// What the notifications cover.
struct CVtrNachrichtEinst {
    static constexpr int kTageMax = 99;

    int nTage = 0;  // events up to this many days ahead, 0-99
    bool bNurNeue = false;
    bool bNurBenachrichtigungen = false;

    [[nodiscard]] static constexpr bool TageGueltig(int tage) { return tage >= 0 && tage <= kTageMax; }
};

// The school's part: made with the school, so a new document starts from
// the default list.
struct CVtrAnzeige {
    CVtrAnzeige();
    CVtrFarbListe m_aFarben;
    CVtrNachrichtEinst m_Nachrichten;
};
CVtrAnzeige& TheVtrAnzeige();

namespace vtranzeige {

// The colour a chosen colour is stored as: black becomes 0x010101.
inline constexpr std::uint32_t kSchwarz = 0x010101;
[[nodiscard]] constexpr std::uint32_t GewaehlteFarbe(std::uint32_t farbe) { return farbe == 0 ? kSchwarz : farbe; }

// The kinds 14, 1-13, 15, 16 without colours.
[[nodiscard]] CVtrFarbListe Standard();

// The name of a kind as the colour page shows it.
[[nodiscard]] std::string ArtName(int art);

// The colours a record of the kind shows in: its kind's entry, where the
// record is new each non-zero colour of the new kind's entry (14) in its
// place. Both 0 when neither has a colour.
[[nodiscard]] VtrFarbe ZeilenFarbe(const CVtrFarbListe& liste, int art, bool neu);

// The "0v" record of the entry; empty when it has no colour.
[[nodiscard]] std::string Satz(const VtrFarbe& farbe);
// One "0v" record into the list: the entry of its kind takes the colours;
// a kind not in the list is passed over.
void SatzLesen(CVtrFarbListe& liste, std::string_view line);

}  // namespace vtranzeige

// The "0v" records of the school's colour list, and one read into it.
void VtrFarbenSchreiben(CAsciZeilen& zeilen);
void VtrFarbeLesen(std::string_view line);
