// The demo school's year: the school year 2024/25 of Hesse, from the Monday
// after the summer holidays of 2024 to the Friday before those of 2025, with
// the holidays of the state and the public holidays that fall on its school
// days.

#include <array>
#include <string_view>

#include "base/datum.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/schuljahr.h"
#include "schulgenerator/demoschule.h"

namespace demoschule {

namespace {

struct FerienTage {
    std::string_view name;
    std::string_view lang;
    std::string_view von;
    std::string_view bis;
    bool feiertag = false;  // a public holiday, not holidays of the state
};

// The holidays of the state for 2024/25 and the public holidays on school days.
// The first and the last school day.
constexpr std::string_view kBeginn = "20240826";
constexpr std::string_view kEnde = "20250704";

constexpr std::array<FerienTage, 8> kFerien{{
    {"Einheit", "Tag der Deutschen Einheit", "20241003", "20241003", true},
    {"Herbst", "Herbstferien", "20241014", "20241026"},
    {"Weihn", "Weihnachtsferien", "20241223", "20250111"},
    {"Ostern", "Osterferien", "20250407", "20250426"},
    {"Mai", "Tag der Arbeit", "20250501", "20250501", true},
    {"Himmelf", "Christi Himmelfahrt", "20250529", "20250529", true},
    {"Pfingst", "Pfingstmontag", "20250609", "20250609", true},
    {"Fronl", "Fronleichnam", "20250619", "20250619", true},
}};

}  // namespace

void SchuljahrAnlegen()
{
    TheFerienListe().DeleteAll();
    for (const FerienTage& f : kFerien) FerienAnlegen(f.name, f.lang, f.von, f.bis, f.feiertag);
    // The year changes as the program changes it, so that the timetable
    // formats and every other date of the school follow it.
    constexpr int kNurDaten = 1;
    constexpr int kStill = 4;
    TheDaten().SetSchuljahr(DatumFromText(kBeginn, kStill), DatumFromText(kEnde, kStill), kNurDaten);
    CSchuljahr& schuljahr = TheSchuljahr();
    schuljahr.BerechneWochen();
    schuljahr.BuildKalender();
}

}  // namespace demoschule
