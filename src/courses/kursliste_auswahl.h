#pragma once
// The selections of the course/student print dialog and the factory of its
// ten lists. Students and courses offered are those of the window's class
// (when one is set) or of its grade; a selection keeps what is still
// offered, an empty one takes everything offered. The course selection is
// kept by lesson and subject, since the course objects are rebuilt with the
// course list.

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CBericht;
class CFa;
class CFensterKursStud;
class CIntPaar;
class CKla;
class CKursStudKern;
class CObjListe;
class CKurs;
class CSchrift;
class CSeitenLayout;
class CStudent;
class CUnt;

using CKursSchluessel = std::pair<const CUnt*, const CFa*>;

// The students offered: those of the class, else of the grade (above 0),
// else all.
std::vector<CStudent*> KursDruckStudenten(const CKla* klasse, int jahrgang);
// The courses offered the same way; `jeFach` offers a subject's courses once.
std::vector<CKurs*> KursDruckKurse(const CKla* klasse, int jahrgang, bool jeFach);

// Keeps the selected of `angeboten` (all of them for an empty selection);
// the selection becomes exactly those kept.
std::vector<CStudent*> KursDruckAbgleichen(std::vector<CStudent*>& auswahl, const std::vector<CStudent*>& angeboten);
std::vector<CKurs*> KursDruckAbgleichen(std::vector<CKursSchluessel>& auswahl, const std::vector<CKurs*>& angeboten);

// The courses as the selection dialogs list them: "subject (lesson number)".
std::vector<std::string> KursDruckNamen(const std::vector<CKurs*>& kurse);

// "%s: %d/%d": the kind's text, selected and offered.
std::string KursDruckAuswahlText(char art, std::size_t gewaehlt, std::size_t gesamt);

// The entries of a heading field list.
std::vector<CIntPaar> KursDruckFelder(const CObjListe& liste);

// The list of the kind (0 to 9) with the descriptor's print settings over
// the chosen courses and students; null for a kind that is not printed here.
std::unique_ptr<CBericht> KursListeErzeugen(int art, const CFensterKursStud& fenster, const std::vector<CKurs*>& kurse,
                                            const std::vector<CStudent*>& studenten, const CSeitenLayout* layout,
                                            const CSchrift* schrift, const CKursStudKern* kern = nullptr);
