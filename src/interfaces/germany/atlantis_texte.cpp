// The requests of the Atlantis link that answer with a text: a timetable
// over days (102), one element's master data (104), the names of a kind
// (106).

#include <algorithm>
#include <array>
#include <span>

#include "base/codepage.h"
#include "base/datum.h"
#include "base/datumformat.h"
#include "base/landcodepage.h"
#include "interfaces/elementsatz.h"
#include "interfaces/germany/atlantislink.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementiter.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/student.h"
#include "model/stundeneintrag.h"
#include "model/zeitraster.h"
#include "substitution/klausur_vtrdienste.h"

namespace {

// A field of the answer line of request 104: as it is, as a gender letter
// (G) or with its '~' turned into ',' (C).
struct SAtlantisFeld {
    int nummer;
    char wie = ' ';
};

struct SAtlantisSatz {
    char art;
    int satzArt;
    const char* kopf;
    std::span<const SAtlantisFeld> felder;
};

constexpr std::array<SAtlantisFeld, 6> kAtlantisFa{{{0}, {1}, {5}, {20}, {7}, {3}}};
constexpr std::array<SAtlantisFeld, 12> kAtlantisKl{{{0}, {1}, {5}, {22}, {23}, {20}, {7}, {3}, {28}, {27}, {14}, {29}}};
constexpr std::array<SAtlantisFeld, 13> kAtlantisLe{
    {{0}, {1}, {5}, {20}, {21}, {26, 'G'}, {25}, {24}, {28}, {7}, {44}, {47}, {43, 'C'}}};
constexpr std::array<SAtlantisFeld, 7> kAtlantisRa{{{0}, {1}, {5}, {20}, {7}, {8}, {14}}};
constexpr std::array<SAtlantisFeld, 9> kAtlantisSt{{{0}, {1}, {5}, {20}, {23, 'G'}, {21}, {26}, {7}, {22}}};
constexpr std::array<SAtlantisFeld, 3> kAtlantisLu{{{0}, {1}, {30}}};

const std::array<SAtlantisSatz, 6> kAtlantisSaetze{{
    {'F', kImExFach, "FA\tI\t", kAtlantisFa},
    {'K', kImExKlasse, "KL\tI\t", kAtlantisKl},
    {'L', kImExLehrer, "LE\tI\t", kAtlantisLe},
    {'R', kImExRaum, "RA\tI\t", kAtlantisRa},
    {'T', kImExStudent, "ST\tI\t", kAtlantisSt},
    {'l', kImExLehrer, "LU\tI\t", kAtlantisLu},
}};

const SAtlantisSatz* AtlantisSatzArt(char art)
{
    const auto it = std::find_if(kAtlantisSaetze.begin(), kAtlantisSaetze.end(), [art](const SAtlantisSatz& s) { return s.art == art; });
    return it != kAtlantisSaetze.end() ? &*it : nullptr;
}

std::string AtlantisFeldText(const CImExSatz& satz, const SAtlantisFeld& feld)
{
    std::string text = satz.GetFeld(feld.nummer);
    if (feld.wie == 'G') return text == "1" ? "W" : text == "2" ? "M" : "";
    if (feld.wie == 'C') std::replace(text.begin(), text.end(), '~', ',');
    return text;
}

std::string AtlantisName(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

}  // namespace

namespace atlantis {

std::string ElementSatzZeile(char art, const CElement& element)
{
    const SAtlantisSatz* satzArt = AtlantisSatzArt(art);
    if (satzArt == nullptr) return {};
    CImExSatz satz(satzArt->satzArt);
    WriteImEx(element, satz);
    std::string zeile = satzArt->kopf;
    for (std::size_t i = 0; i < satzArt->felder.size(); ++i) {
        if (i > 0) zeile += '\t';
        zeile += AtlantisFeldText(satz, satzArt->felder[i]);
    }
    return zeile;
}

std::string StundenplanText(char art, CElement& element, int ersterTag, int letzterTag)
{
    std::string text;
    // A missing day gives no range: the whole calendar up to a day is not
    // what was asked for.
    if (ersterTag <= 0 || letzterTag <= 0) return text;
    const CZeitraster& raster = TheZeitraster();
    for (int tag = ersterTag; tag <= letzterTag; ++tag) {
        const std::string datum = CDatum::FromTag(tag).YmdText();
        for (int periode = 1; periode <= raster.m_nStundenProTag; ++periode) {
            const CZrStundenDef* def = raster.GetStundenDef(periode);
            const std::string von = def != nullptr ? HhmmText(def->m_nVonStunde, def->m_nVonMinute) : HhmmText(0, 0);
            const std::string bis = def != nullptr ? HhmmText(def->m_nBisStunde, def->m_nBisMinute) : HhmmText(0, 0);
            std::vector<CStundenEintrag> eintraege;
            if (art == 'L') {
                SammleLehrerEintraege(static_cast<CLe&>(element), tag, periode, eintraege);
            } else {
                SammleStundenEintraege(tag, periode, eintraege);
            }
            for (const CStundenEintrag& eintrag : eintraege) {
                if (eintrag.IsSonderfall()) continue;
                if (art == 'K' && std::find(eintrag.apKlassen.begin(), eintrag.apKlassen.end(), &element) == eintrag.apKlassen.end()) continue;
                std::string klassen;
                for (std::size_t i = 0; i < eintrag.apKlassen.size(); ++i) {
                    if (eintrag.apKlassen[i] == nullptr) continue;
                    klassen += eintrag.apKlassen[i]->m_strName;
                    if (i + 1 < eintrag.apKlassen.size()) klassen += '~';
                }
                text += datum + '\t' + von + '\t' + bis + '\t';
                text += eintrag.pElement != nullptr ? eintrag.pElement->m_strName : std::string("???");
                text += '\t' + AtlantisName(eintrag.pFach) + '\t' + klassen + '\t' + AtlantisName(eintrag.pRaum) + '\n';
            }
        }
    }
    return text;
}

std::string ElementListe(char art)
{
    std::string text;
    CElementIter iter(art, -1, 0);
    bool erstes = true;
    for (CElement* element = iter.ErstesEl(); element != nullptr; element = iter.NaeEl()) {
        if (!erstes) text += '\t';
        text += element->m_strName;
        erstes = false;
    }
    return text;
}

}  // namespace atlantis

int CAtlantisLink::AtlantisStundenplanText(std::int64_t sender)
{
    std::vector<std::uint8_t>* block = AnfrageOeffnen(sender);
    if (block == nullptr || !FuerMich(*block, false)) return 0;
    const char art = static_cast<char>((*block)[kArt]);
    if (art != 'L' && art != 'K') {
        Abschliessen(*block, kStatusArt, sender, kAntwortFehler);
        return 0;
    }
    const std::string name = CodepageToUtf8(atlantis::FeldText(*block, kName, kNameLaenge), LandCodepage());
    CElement* element = TheDaten().FindElement(name, std::string(1, art), 0);
    if (element == nullptr) {
        Abschliessen(*block, kStatusNichtGefunden, sender, kAntwortFehler);
        return 1;
    }
    const CDatum erster = DatumFromText(atlantis::FeldText(*block, kDatumVon, kDatumVonLaenge), 0);
    const CDatum letzter = DatumFromText(atlantis::FeldText(*block, kDatumBis, kDatumBisLaenge), 0);
    TextAntworten(*block, atlantis::StundenplanText(art, *element, erster.GetTag(), letzter.GetTag()), sender, kAntwortText);
    return 1;
}

int CAtlantisLink::AtlantisElementSatz(std::int64_t sender)
{
    std::vector<std::uint8_t>* block = AnfrageOeffnen(sender);
    if (block == nullptr || !FuerMich(*block, false)) return 0;
    const char art = static_cast<char>((*block)[kArt]);
    if (art == 0 || std::string_view("FKLRTl").find(art) == std::string_view::npos) {
        Abschliessen(*block, kStatusArt, sender, kAntwortFehler);
        return 0;
    }
    const std::string name = CodepageToUtf8(atlantis::FeldText(*block, kName, kNameLaenge), LandCodepage());
    CElement* element = nullptr;
    if (art == 'T') {
        element = FindStudentByKey(name);
    } else {
        element = TheDaten().FindElement(name, std::string(1, art == 'l' ? 'L' : art), 0);
    }
    if (element == nullptr) {
        Abschliessen(*block, kStatusNichtGefunden, sender, kAntwortFehler);
        return 1;
    }
    TextAntworten(*block, atlantis::ElementSatzZeile(art, *element), sender, kAntwortText);
    return 1;
}

int CAtlantisLink::AtlantisElementListe(std::int64_t sender)
{
    std::vector<std::uint8_t>* block = AnfrageOeffnen(sender);
    if (block == nullptr || !FuerMich(*block, false)) return 0;
    const char art = static_cast<char>((*block)[kArt]);
    if (art == 0 || std::string_view("LKFRT").find(art) == std::string_view::npos) {
        Abschliessen(*block, kStatusArt, sender, kAntwortFehler);
        return 0;
    }
    TextAntworten(*block, atlantis::ElementListe(art), sender, kAntwortListe);
    return 1;
}
