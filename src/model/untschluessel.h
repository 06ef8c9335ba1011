#pragma once
// The lesson a key text names (a lesson's text 2 holds its key, which
// interfaces use to find it again).

#include <string_view>

class CUnt;
class CUntListe;

// The first lesson of the list that is not deleted and whose key text
// equals the text with blanks cut at both ends (case-sensitive); null for
// an empty text or when none matches. (CUntListe::FindByKeyText.)
CUnt* FindByKeyText(const CUntListe& liste, std::string_view text);
