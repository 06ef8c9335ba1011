#pragma once
// Rules of the menu items built from stored lists (masks, timetable
// formats): their names must differ within one popup.

#include <string>
#include <vector>

// Makes the names unique in list order: while a name equals an earlier one,
// its last character is raised by one when it is a letter A to Y, a to y or
// a digit 0 to 8; otherwise "0" is appended. Two formats named Kl appear as
// Kl and Km.
void MenuNamenEindeutig(std::vector<std::string>& namen);
