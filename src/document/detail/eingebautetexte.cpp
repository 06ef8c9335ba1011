#include "document/detail/eingebautetexte.h"

#include <array>

namespace detail {

namespace {

constexpr std::array kTexte{
    TextEintrag{1, 1, "Schuldaten: Datum Schulbeginn / Schulende falsch"},
    TextEintrag{3, 1, "Datumfehler: Jahr"},
    TextEintrag{4, 1, "Datumfehler: Monat"},
    TextEintrag{5, 1, "Datumfehler: Tag"},
    TextEintrag{16, 1, "Vor Schulbeginn"},
    TextEintrag{17, 1, "Nach Schulende"},
    TextEintrag{6001, 1, "Mo=Montag"},
    TextEintrag{6002, 1, "Di=Dienstag"},
    TextEintrag{6003, 1, "Mi=Mittwoch"},
    TextEintrag{6004, 1, "Do=Donnerstag"},
    TextEintrag{6005, 1, "Fr=Freitag"},
    TextEintrag{6006, 1, "Sa=Samstag"},
    TextEintrag{6007, 1, "So=Sonntag"},
    TextEintrag{6505, 1, "Unterricht löschen ?"},
    TextEintrag{9050, 1, "Januar"},
    TextEintrag{9051, 1, "Februar"},
    TextEintrag{9052, 1, "März"},
    TextEintrag{9053, 1, "April"},
    TextEintrag{9054, 1, "Mai"},
    TextEintrag{9055, 1, "Juni"},
    TextEintrag{9056, 1, "Juli"},
    TextEintrag{9057, 1, "August"},
    TextEintrag{9058, 1, "September"},
    TextEintrag{9059, 1, "Oktober"},
    TextEintrag{9060, 1, "November"},
    TextEintrag{9061, 1, "Dezember"},
    TextEintrag{10005, 1, "Optimierung läuft; Feld wird nicht geändert."},
    TextEintrag{10005, 2, "Optimierung läuft; Verarbeitung nicht möglich."},
    TextEintrag{10005, 3, "Im Modus Vertretungsplanung kann dieses Feld nicht geändert werden."},
    TextEintrag{10005, 4, "Im Modus Vertretungsplanung ist diese Verarbeitung nicht möglich."},
    TextEintrag{10005, 8, "Das Feld kann nicht geändert werden"},
    TextEintrag{10101, 1, "Schulbeginn muss ein Schultag sein (Montag 1. Schulwoche)."},
    TextEintrag{10515, 1, "Auch in Folgeperioden ändern ?"},
    TextEintrag{20010, 1, "Veranstaltungs-Absenz ist nicht änderbar"},
    TextEintrag{40087, 1, "In die Einstellungsdatei horix.ini kann nicht geschrieben werden !"},
    TextEintrag{40091, 1,
                "Das aktuelle Datum kann nicht festgestellt werden. Bitte überprüfen Sie Ihre Systemdatum."},
};

}  // namespace

std::span<const TextEintrag> EingebauteTexte() { return kTexte; }

}  // namespace detail
