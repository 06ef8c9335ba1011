#pragma once
// The subjects a subject or subject-group name stands for.

#include <string_view>
#include <vector>

class CFa;

class CFachAuswahlListe {
public:
    // A subject's short name gives that subject; otherwise every subject
    // whose subject group is the name, in list order.
    // Gap: the subject selection of the lesson input resolves its lists of
    // names here too; only the single name is built.
    [[nodiscard]] static std::vector<CFa*> ResolveFaecher(std::string_view name);
};
