#include "model/detail/folgfragen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/happ.h"
#include "base/meldung.h"

namespace folgfragen {

namespace {

std::vector<std::pair<int, std::string>>& Gefragt()
{
    static std::vector<std::pair<int, std::string>> gefragt;
    return gefragt;
}

}  // namespace

int AskFor(int nr, const std::string& text)
{
    const CHApp* app = CHApp::Get();
    if (app != nullptr && app->m_bBatch != 0) return 1;
    auto& gefragt = Gefragt();
    const std::pair<int, std::string> frage{nr, text};
    if (std::find(gefragt.begin(), gefragt.end(), frage) != gefragt.end()) return 1;
    gefragt.push_back(frage);
    return ShowMeldung(nr, text);
}

void Leeren() { Gefragt().clear(); }

}  // namespace folgfragen
