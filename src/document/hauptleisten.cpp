#include "document/hauptleisten.h"

#include <algorithm>

#include "document/toolbarressourcen.h"

namespace {

using THauptleisten = CToolBarBase;

constexpr std::array<SModulleiste, 5> kModulleisten{{
    {leiste::kKursplanung, "TB_KURSPLANUNG", toolbarressource::kKursplanung, 40276, THauptleisten::kNichtLight | THauptleisten::kOhneVertretung | THauptleisten::kOhneInfo},
    {leiste::kVertretung, "TB_VERTPLANUNG", toolbarressource::kVertretung, 40277, THauptleisten::kNichtLight | THauptleisten::kOhneInfo | THauptleisten::kNurVertretung},
    {leiste::kInfomodul, "TB_INFOMODUL", toolbarressource::kInfomodul, 40278, THauptleisten::kNichtLight | THauptleisten::kOhneInfo},
    {leiste::kAbteilungen, "TB_ABTEILUNGEN", toolbarressource::kAbteilungen, 16190, THauptleisten::kNichtLight},
    {leiste::kFenstergruppen, "TB_WINGROUPS", toolbarressource::kFenstergruppen, 40289, THauptleisten::kNichtLight},
}};

}  // namespace

const std::array<SModulleiste, 5>& Modulleisten() { return kModulleisten; }

bool ModulleisteErlaubt(int barId, const SLeistenLage& lage)
{
    const CToolbarModi& m = lage.modi;
    switch (barId) {
    case leiste::kKursplanung: return !m.light && !m.vertretung && !m.info;
    case leiste::kVertretung: return !m.light && m.vertretung && !m.info;
    case leiste::kInfomodul: return !m.info;
    case leiste::kAbteilungen: return lage.abteilungenDa && !m.info;
    case leiste::kFenstergruppen: return !m.light && !m.info;
    default: return true;
    }
}

std::vector<int> HauptleisteOhne(const SLeistenLage& lage)
{
    std::vector<int> ohne{30284};
    if (lage.modi.light) ohne.insert(ohne.end(), {30106, 30112, 30113});
    if (lage.landKz != "NL") ohne.push_back(30179);
    if (!PeriodenComboDa(lage)) ohne.push_back(leiste::kPeriodenCombo);
    return ohne;
}

bool PeriodenComboDa(const SLeistenLage& lage) { return lage.perioden >= 2 && !lage.modi.vertretung; }

std::string HauptLayoutName(std::string_view name, bool vertretung)
{
    return std::string(name) + (vertretung ? "_S" : "");
}

std::string BenutzerleisteKey(int n) { return "TB_USER" + std::to_string(n); }

int AnpassenBefehl(int barId)
{
    switch (barId) {
    case leiste::kKursplanung: return 30202;
    case leiste::kVertretung: return 30201;
    case leiste::kInfomodul: return 30200;
    case leiste::kFenstergruppen: return 30197;
    case leiste::kAbteilungen: return 30291;
    default: break;
    }
    if (barId >= leiste::kErsteBenutzer && barId < leiste::kErsteBenutzer + leiste::kMaxBenutzer) {
        return 30209 + (barId - leiste::kErsteBenutzer);
    }
    return 30199;
}

int AnpassenLeiste(int befehl)
{
    switch (befehl) {
    case 30199: return leiste::kHaupt;
    case 30202: return leiste::kKursplanung;
    case 30201: return leiste::kVertretung;
    case 30200: return leiste::kInfomodul;
    case 30197: return leiste::kFenstergruppen;
    case 30291: return leiste::kAbteilungen;
    default: break;
    }
    if (befehl >= 30209 && befehl < 30209 + leiste::kMaxBenutzer) return leiste::kErsteBenutzer + (befehl - 30209);
    return 0;
}

std::string RahmenleisteKey(std::string_view typcode, char art)
{
    std::string key = "TB_";
    for (std::size_t i = 0; i < 2; ++i) key += i < typcode.size() && typcode[i] != '\0' ? typcode[i] : 'x';
    if (art != ' ') {
        key += '_';
        key += art == '\0' ? 'x' : art;
    }
    return key;
}
