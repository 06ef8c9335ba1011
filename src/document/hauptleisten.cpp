#include "document/hauptleisten.h"

#include <algorithm>

#include "document/befehle.h"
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
    std::uint8_t nicht = leiste::kVerborgen;
    if (lage.modi.light) nicht |= leiste::kNichtLight;
    if (lage.landKz != "NL") nicht |= leiste::kNurNL;
    std::vector<int> ohne;
    for (const SBefehl& b : Befehlstabelle()) {
        for (const SLeistenPlatz& platz : b.leisten) {
            if (platz.bar == leiste::Bar::Haupt && (platz.ohne & nicht) != 0) ohne.push_back(b.id);
        }
    }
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
    case leiste::kKursplanung: return befehl::kKursleisteAnpassen;
    case leiste::kVertretung: return befehl::kVertretungsleisteAnpassen;
    case leiste::kInfomodul: return befehl::kInfoleisteAnpassen;
    case leiste::kFenstergruppen: return befehl::kFenstergruppenleisteAnpassen;
    case leiste::kAbteilungen: return befehl::kAbteilungsleisteAnpassen;
    default: break;
    }
    if (barId >= leiste::kErsteBenutzer && barId < leiste::kErsteBenutzer + leiste::kMaxBenutzer) {
        return befehl::kBenutzerleisteAnpassenErste + (barId - leiste::kErsteBenutzer);
    }
    return befehl::kHauptleisteAnpassen;
}

int AnpassenLeiste(int befehl)
{
    switch (befehl) {
    case befehl::kHauptleisteAnpassen: return leiste::kHaupt;
    case befehl::kKursleisteAnpassen: return leiste::kKursplanung;
    case befehl::kVertretungsleisteAnpassen: return leiste::kVertretung;
    case befehl::kInfoleisteAnpassen: return leiste::kInfomodul;
    case befehl::kFenstergruppenleisteAnpassen: return leiste::kFenstergruppen;
    case befehl::kAbteilungsleisteAnpassen: return leiste::kAbteilungen;
    default: break;
    }
    constexpr int erste = befehl::kBenutzerleisteAnpassenErste;
    if (befehl >= erste && befehl < erste + leiste::kMaxBenutzer) return leiste::kErsteBenutzer + (befehl - erste);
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
