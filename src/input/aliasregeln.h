#pragma once
// The rules of the alias window without its widgets: the element text of an
// alias, reading an element text into an alias, the check of a new value
// (one of the two flags, no conflicting duplicate), carrying a change or a
// deletion over to the matching aliases of the other periods, creating an
// alias from the new-alias template, the serial change of one value and the
// stored order of a kind's aliases after a sort.

#include <string>
#include <string_view>
#include <vector>

class CAlias;

// The four columns of the alias grid (their initial positions).
enum class AliasSpalte : int { Name = 0, Behoerde = 1, Stundenplan = 2, Element = 3 };

// Message texts of the window.
inline constexpr int kAliasDoppelt = 61407;        // "Doppelte Aliasnamen müssen vermieden werden."
inline constexpr int kAliasOhneKennzeichen = 61408;  // "Wählen Sie zumindest eines der Kennzeichen ..."

// The element text: classes' short names joined by ","; for the other kinds
// only the first element (a lesson by its number); "" for a null alias.
[[nodiscard]] std::string AliasElementText(const CAlias* alias);

// Reads the text into the alias's element set (kind `art`; lessons for 'U')
// with message 10060 for an unknown name. True when the set then holds at
// least one element. An unknown name leaves the set empty.
bool AliasElementeLesen(CAlias& alias, char art, std::string_view text);

// Both sets hold the same elements (compared by short name, lessons by
// number), whatever their order.
[[nodiscard]] bool AliasGleicheElemente(const CAlias& a, const CAlias& b);
// Another alias conflicts with the checked one when kind, name and set are
// the same and one of the two carries both flags.
[[nodiscard]] bool AliasKonflikt(const CAlias& andere, const CAlias& kopie);

// The check of a new text for a column of the alias (the template while
// none is current): on a copy of kind `art` the text is taken in (flags: set
// exactly for "1"); without either flag message 61408, with a conflicting
// alias of the kind in the current period message 61407. False when
// refused. An element text naming nothing is accepted as it stands.
bool AliasWertPruefen(const CAlias& alias, char art, AliasSpalte spalte, std::string_view text);

// One change carried to the other periods.
struct CAliasAenderung {
    enum class Art { Keine, Name, Behoerde, Stundenplan, Elemente };
    Art art = Art::Keine;
    std::string name;   // Art::Name
    bool flag = false;  // Art::Behoerde, Art::Stundenplan
};

// Offers the change to the aliases of the kind in the other periods that
// agree with `alias` on everything but the changed value: nothing with at
// most one period, without a current period or below a mother period;
// otherwise the period-change setting decides (question 10515 once). Each
// copy is checked for the edit right before it is changed; a refused copy
// keeps its values. Returns the number of copies changed.
int AliasInPeriodenUebertragen(const CAlias& alias, const CAliasAenderung& aenderung);

// The delete command for a current alias: false when the edit right is
// refused. Otherwise it is queued as deleted, flagged deleted, the deletion
// is offered to the equal aliases of the other periods (each checked first;
// a refusal ends the walk), and the document is marked modified.
bool AliasLoeschen(CAlias& alias);

// A new alias of kind `art` (blank counts as 'K') in the current period
// with the template's name, flags 0x08 and 0x02 and elements, appended to
// the alias list, queued as new and the document marked modified. The
// template is reset afterwards.
CAlias* AliasAnlegen(CAlias& vorlage, char art);
// The template's values: current period, empty name, both flags, no
// elements.
void AliasVorlageZuruecksetzen(CAlias& vorlage);
// A name and element text from which an alias can be made: the name is
// neither empty nor ".", the set not empty.
[[nodiscard]] bool AliasVollstaendig(const CAlias& alias);

// The serial change of one value: the cell's value becomes `neu` where it
// equals `alt` ("*": every value; a check field given as "x" or " ", which
// "*" can set but never clear). Returns the resulting value and state.
struct CAliasSerienWert {
    std::string wert;
    bool gesetzt = false;
};
[[nodiscard]] CAliasSerienWert AliasSerienWert(std::string_view zelle, std::string_view alt, std::string_view neu,
                                               bool checkFeld);
// Applies a serial value to the alias's column and carries the change over
// to the other periods. False when nothing changed.
bool AliasSerienAendern(CAlias& alias, char art, AliasSpalte spalte, const CAliasSerienWert& wert);

// The aliases in `reihenfolge` take their positions in the stored alias list
// in that order (after the others), which makes a sort of the grid the
// stored order of the kind.
void AliasesOrdnen(const std::vector<CAlias*>& reihenfolge);
