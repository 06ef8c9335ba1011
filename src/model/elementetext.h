#pragma once
// The two conversions between a set of elements and its display text that
// the whole program uses for class lists and similar sets: an alias name
// stands for a set it names exactly, classes can be written grouped
// ("5abc6ab"), and a text of names and alias names separated by "," or ";"
// is read back into the set. Also the plain joiner of short names of the
// lesson dialogs.

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CElement;
class CUnt;

// ElementeText options (the CAliasIter options pass to the alias search).
inline constexpr int kElTextNurAlias = 0x08;      // only an alias name; empty without one
inline constexpr int kElTextOhneAlias = 0x20;     // no alias name
inline constexpr int kElTextGruppiert = 0x80;     // classes: sorted and grouped ("5abc6ab")
inline constexpr int kElTextLangname = 0x100000;  // the long names
// ParseElementeText option: report a name that is not found (message 10060).
inline constexpr int kElTextMeldung = 0x10;

// The display text of an element set of the kind in the period (-1 the
// current one): the name of an alias naming exactly that set, or the
// elements' texts joined by ", " in the given order (deleted ones left out).
std::string ElementeText(char art, std::span<CElement* const> elemente, int periode, int optionen);
// The same for a set of lessons (kind 'U'): lesson numbers.
std::string UnterrichteText(std::span<CUnt* const> unterrichte, int periode, int optionen);

// Reads the set a text names into `result` (emptied first): names separated
// by "," or ";", each a short name or an alias name of the kind in the
// period. Returns the first name that could not be resolved (reported with
// kElTextMeldung), empty when every name was resolved.
std::string ParseElementeText(char art, std::vector<CElement*>& result, std::string_view text, int periode,
                              int optionen);
// The same for lessons: lesson numbers or names of lesson aliases.
std::string ParseUnterrichteText(std::vector<CUnt*>& result, std::string_view text, int periode, int optionen);

// The short names in array order separated by "," (no blank); empty for an
// empty array.
template <class T>
std::string ElementNamenListe(const std::vector<T*>& elemente);
std::string ElementNamenListe(std::span<const CElement* const> elemente);

template <class T>
std::string ElementNamenListe(const std::vector<T*>& elemente)
{
    std::vector<const CElement*> basis(elemente.begin(), elemente.end());
    return ElementNamenListe(std::span<const CElement* const>(basis));
}
