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
// The second line text "kind;name" ("," counts as ";"): the kind from list
// 3 or 6, a name of at most 7 characters for kind 3 and none for kind 6.
// 1 accepted, 0 rejected with its message.
int CheckZeilenText2BRAN(std::string_view text);
