#pragma once
// The texts of the element choice boxes: the kinds of elements with their
// item numbers, the drop-down text of a grid column, and the element name
// in a chosen line.

#include <string>
#include <string_view>

// "Fach", "Klasse(n)", "Lehrer", ... of a kind letter; empty for others.
std::string ElementArtText(char art);
// The item number of a kind (F 1, K and k 2, L 3, R 4, l 5, r 6, A 7, H 8,
// T 9, E 10); 0 for others.
int ElementArtIndex(char art);
// The kind letter of an item number; blank for others.
char ElementArtVonIndex(int index);
// The grid drop-down text: unless flag 1 "_\t" and "Alle", then
// "|short\tlong" for every element of the kind's list not deleted.
std::string ElementComboListText(char art, int flags);
// The element name of a chosen line: trailing "*" and blanks removed, the
// text from "  (" on (after the first character) cut off, and for kinds W
// and E the text from " //" on.
std::string ElementComboZeilenName(std::string_view zeile, char art);
