#pragma once
// The Brandenburg key lists and line-text checks that the Brandenburg
// interface and the class and teacher pages share with the regional rules.
// The key lists are descriptions whose attribute letter names the list:
// 1 grade, 2 course of education, 3 and 6 kind of a group, 4 language,
// 5 time form.

#include <string_view>

class CElement;

// The first description (not deleted) of the list whose short name equals
// the key without regard to case; null when none.
CElement* FindSchluessel(std::string_view text, char liste);
// A non-empty line text must be a language of list 4 (message 49204.6).
// 1 accepted, 0 rejected.
int CheckZeilenTextBRAN(std::string_view text);
// The findings of CheckArtBez.
inline constexpr int kArtBezUngueltigeArt = -105;
inline constexpr int kArtBezBezeichnungBeiGruppe = -106;
inline constexpr int kArtBezZuLang = -104;
inline constexpr int kArtBezOhneBezeichnung = -107;
// A type-and-designation text "kind;name" ("," counts as ";"), checked in
// this order: a kind not from list 3 or 6 (-105); a name with a kind of
// list 6 (-106); a name of more than 7 characters (-104); no name with a
// kind of list 3 (-107). 0 when it passes; an empty text passes.
int CheckArtBez(std::string_view text);
// CheckArtBez with its message (49205.5, .6, .4, .7). 1 accepted, 0
// rejected.
int CheckZeilenText2BRAN(std::string_view text);
