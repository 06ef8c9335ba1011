#pragma once
// The two main-frame commands over the grade and class of the course
// planning: releasing the course assignments of a class, a grade or all
// students (the choices stay), and choosing the grade and class the course
// windows work on. The dialog that picks grade and class is passed in.

#include <functional>

class CKla;

struct SJahrgangKlasse {
    int jahrgang = 0;          // 0: none
    CKla* klasse = nullptr;    // null: none
};

namespace kurswahlloeschen {

inline constexpr int kRecht = 251;
inline constexpr int kAktion = 30;
// Texts of the dialog.
inline constexpr int kTitelLoeschen = 40620;
inline constexpr int kInfoLoeschen = 40628;
inline constexpr int kTitelSelektieren = 40702;

}  // namespace kurswahlloeschen

// The dialog: starts with the values given, true on OK with the chosen
// values in place.
using FnJahrgangKlasseWaehlen = std::function<bool(SJahrgangKlasse& wahl)>;

// befehl::kKurswahlLoeschenBefehl: with right 251 the dialog starts with the course planning's grade
// and class; on OK the assignments are released inside database action 30.
// The right is released afterwards in every case.
void KurswahlenLoeschen(const FnJahrgangKlasseWaehlen& waehlen);
// befehl::kKlassenstufeBefehl: on OK the chosen grade and class become the course planning's.
void JahrgangKlasseSelektieren(const FnJahrgangKlasseWaehlen& waehlen);
