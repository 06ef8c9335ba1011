#include "app/menueeintraege.h"

#include <algorithm>

namespace {

bool Erhoehbar(char c) { return (c >= 'A' && c <= 'Y') || (c >= 'a' && c <= 'y') || (c >= '0' && c <= '8'); }

}  // namespace

void MenuNamenEindeutig(std::vector<std::string>& namen)
{
    for (auto it = namen.begin(); it != namen.end(); ++it) {
        while (std::find(namen.begin(), it, *it) != it) {
            if (!it->empty() && Erhoehbar(it->back())) ++it->back();
            else *it += '0';
        }
    }
}
