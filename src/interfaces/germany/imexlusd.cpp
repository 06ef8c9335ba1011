#include "interfaces/germany/imexlusd.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>
#include <utility>

#include "base/linguaformat.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/textrand.h"
#include "interfaces/imexhilfen.h"
#include "interfaces/imexsatz.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/imexsatzkern.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untstundengrenze.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace {

constexpr int kLusdZwoelftel = 12;
// The column of a lesson line's weekly periods.
constexpr int kSpalteStunden = 7;
constexpr int kMaxWochentypen = 16;

// A tag, its record kind, the columns its line must have (a line with
// fewer was cut) and whether its key names one element (given once).
struct STag {
    const char* tag;
    int art;
    int spalten;
    bool element;
};

constexpr STag kLusdTags[] = {
    {"FA", kImExFach, 3, true},     {"RA", kImExRaum, 3, true},          {"LE", kImExLehrer, 3, true},
    {"LBF", kImExLehrbefaehigung, 5, false}, {"KL", kImExKlasse, 3, true}, {"UN", kImExUntZeile, 7, false},
    {"FE", kImExFerien, 5, false},
};

std::string WochenCode(int erste, int laenge)
{
    char text[24];
    std::snprintf(text, sizeof text, "%d%d", erste, laenge);
    return text;
}

// The coupling line the record names; null when none.
const CKoppZeile* ZeileDesSatzes(const CUnt& unt, const CImExSatz& satz)
{
    const int index = satz.GetSub1();
    return index >= 0 && index < static_cast<int>(unt.m_aKoppZeilen.size())
               ? &unt.m_aKoppZeilen[static_cast<std::size_t>(index)]
               : nullptr;
}

// The class of position `position` of the line; null when none.
CKla* KlasseDerZeile(const CUnt& unt, const CKoppZeile& zeile, int position)
{
    if (position < 0 || position >= static_cast<int>(zeile.m_aKlaIndex.size())) return nullptr;
    const std::size_t index = zeile.m_aKlaIndex[static_cast<std::size_t>(position)];
    return index >= 1 && index <= unt.m_apKla.size() ? unt.m_apKla[index - 1] : nullptr;
}

}  // namespace

void LusdWeekCodes(const CGru& gru, int wochenTypen, std::vector<std::string>& codes)
{
    const int n = std::min(wochenTypen, kMaxWochentypen);
    std::vector<int> gesetzt;
    for (int j = 0; j < n; ++j) {
        if ((gru.m_nWochentypen & (1U << (15 - j))) != 0) gesetzt.push_back(j);
    }
    const int s = static_cast<int>(gesetzt.size());
    if (s == 0 || s == n) {
        codes.emplace_back("00");
        return;
    }
    if (s == 1) {
        codes.push_back(WochenCode(gesetzt.front() + 1, n));
        return;
    }
    std::vector<int> zyklen = gesetzt;
    if (n > 2) {
        for (const int typ : gesetzt) zyklen.push_back(typ + n);
    }
    const int abstand = zyklen[1] - zyklen[0];
    const bool gleichmaessig = std::adjacent_find(zyklen.begin(), zyklen.end(), [abstand](int a, int b) {
                                   return b - a != abstand;
                               }) == zyklen.end();
    if (gleichmaessig && abstand > 0) {
        codes.push_back(WochenCode(gesetzt.front() + 1, n / abstand));
        return;
    }
    for (const int typ : gesetzt) codes.push_back(WochenCode(typ + 1, n));
}

CImExLusd::CImExLusd(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetAblehnungScheitert(true);
    SetTrennzeichen(';', '"');
}

int CImExLusd::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    // The end of the file and blank lines name nothing; a file without any
    // line is told.
    if (IsEnde() || Getrimmt(m_strZeile).empty()) {
        if (IsEnde() && !m_bZeileGelesen) AblehnungMelden(LinguaText(CImExSatzKern::kTextAblehnung, 17));
        m_bZeileGelesen = true;
        satz.Reset();
        return 1;
    }
    m_bZeileGelesen = true;
    // A file the reader cannot take line by line fails whole.
    if (const std::string grund = ZeileUnlesbar(false); !grund.empty()) {
        AblehnungMelden(grund);
        return -1;
    }
    const std::string tag = GetField(1);
    const std::string schluessel = GetField(2);
    const auto* eintrag = std::find_if(std::begin(kLusdTags), std::end(kLusdTags), [&](const STag& t) { return tag == t.tag; });
    if (eintrag == std::end(kLusdTags)) {
        satz.Reset();
        return 0;
    }
    if (const std::string grund = TagFehler(eintrag->art, eintrag->spalten, eintrag->element, schluessel); !grund.empty()) {
        AblehnungMelden(grund);
        return -1;
    }
    satz.SetSatzArt(eintrag->art);
    satz.SetZeile(0, schluessel, CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(CElFeld::Name, schluessel);
    const auto nach = [&](int spalte, CImExFeld feld) { satz.SetFeld(feld, GetField(spalte)); };
    switch (eintrag->art) {
    case kImExFach:
    case kImExRaum: nach(3, CElFeld::Langname); break;
    case kImExLehrer: {
        const std::string name = GetField(3);
        const std::size_t blank = name.rfind(' ');
        if (blank != std::string::npos) {
            satz.SetFeld(CElFeld::Langname, name.substr(0, blank));
            satz.SetFeld(CLeFeld::Vorname, name.substr(blank + 1));
        } else {
            satz.SetFeld(CElFeld::Langname, name);
        }
        nach(4, CLeFeld::WochenSoll);
        break;
    }
    case kImExLehrbefaehigung:
        nach(3, CLbefFeld::Fach);
        nach(4, CLbefFeld::Von);
        nach(5, CLbefFeld::Bis);
        break;
    case kImExKlasse:
        nach(3, CElFeld::Langname);
        nach(4, CKlaFeld::Jahrgang);
        break;
    case kImExUntZeile: {
        satz.SetZeile(1, schluessel, CImExSatzKern::kFeldErsetzen);
        satz.SetFeld(CUntFeld::Alias, Getrimmt(schluessel));
        nach(4, CUntFeld::Klasse);
        nach(5, CUntFeld::Lehrer);
        nach(6, CUntFeld::Fach);
        nach(kSpalteStunden, CUntFeld::Wochenstunden);
        nach(8, CUntFeld::Maennlich);
        nach(9, CUntFeld::WunschRaum);
        const std::string fremd = GetField(10) + '\t' + GetField(11);
        if (fremd != "\t") satz.SetFeld(CUntFeld::Fremddaten, fremd);
        break;
    }
    case kImExFerien:
        nach(3, CFerienFeld::Langname);
        nach(4, CFerienFeld::Von);
        nach(5, CFerienFeld::Bis);
        break;
    default: break;
    }
    return 0;
}

std::string CImExLusd::TagFehler(int art, int mindestSpalten, bool element, const std::string& schluessel)
{
    constexpr int kText = CImExSatzKern::kTextAblehnung;
    const int spalten = static_cast<int>(std::count(m_strZeile.begin(), m_strZeile.end(), GetTrenner())) + 1;
    if (spalten < mindestSpalten) return FormatLinguaText(kText, 6, spalten + 1);
    if (Getrimmt(schluessel).empty()) return FormatLinguaText(kText, 6, 2);
    if (art == kImExUntZeile) {
        if (std::string grund = WochenstundenFehler(kSpalteStunden); !grund.empty()) return grund;
    }
    return element ? SchluesselWiederholt(art, std::string(Getrimmt(schluessel))) : std::string();
}

int CImExLusd::WriteRecord(CImExSatz& satz)
{
    if (satz.GetSatzArt(0) != kImExUntZeile || satz.GetFeld(CUntFeld::Nummer).empty()) return 0;
    const CUnt* unt = satz.GetUnterricht();
    const CKoppZeile* koppZeile = unt != nullptr ? ZeileDesSatzes(*unt, satz) : nullptr;
    if (koppZeile == nullptr || unt->HasCodeChar("-", 0)) return 1;
    const CElement* fach = koppZeile->GetElement(*unt, 'F');
    if (fach == nullptr && koppZeile->GetElement(*unt, 'L') == nullptr) return 1;

    std::string zeile = "UN;";
    AppendFeld(zeile, unt->m_strText2.empty() ? std::string("0") : unt->m_strText2, 0, 0);
    const bool eineKlasse = satz.GetFeld(CUntFeld::KlassenArt) == "K";
    AppendFeld(zeile, eineKlasse ? "K" : "G", 0, 0);
    if (eineKlasse) {
        AppendFeld(zeile, GetImExName(KlasseDerZeile(*unt, *koppZeile, std::max(satz.GetSub2(), 0))), 6, 0);
    } else {
        const CKla* erste = KlasseDerZeile(*unt, *koppZeile, 0);
        char code[24];
        std::snprintf(code, sizeof code, "U%02d%03d", erste != nullptr ? erste->m_nJahrgang : 0, m_nGruppenZaehler);
        ++m_nGruppenZaehler;
        AppendFeld(zeile, code, 6, 0);
    }
    AppendFeld(zeile, satz.GetFeld(CUntFeld::Lehrer), 4, 0);
    AppendFeld(zeile, GetImExName(fach), 4, 0);
    std::int32_t zwoelftel = 0;
    satz.GetFeldInt(CUntFeld::Wochenstunden, zwoelftel);
    AppendFeld(zeile, std::to_string(zwoelftel / kLusdZwoelftel), 0, 0);
    AppendFeld(zeile, satz.GetFeld(CUntFeld::Maennlich), 0, 0);
    const std::string raum = satz.GetFeld(CUntFeld::Raum);
    AppendFeld(zeile, raum.empty() ? satz.GetFeld(CUntFeld::WunschRaum) : raum, 4, 0);
    AppendFeld(zeile, satz.GetFeld(CUntFeld::Nummer), 0, 0);
    std::string teil1;
    std::string teil2;
    if (const std::string fremd = satz.GetFeld(CUntFeld::Fremddaten); fremd.starts_with("DEHESS")) {
        const std::size_t tab = fremd.find('\t');
        teil1 = fremd.substr(0, tab);
        if (tab != std::string::npos) teil2 = fremd.substr(tab + 1);
    }
    AppendFeld(zeile, teil1, 0, 0);
    AppendFeld(zeile, teil2, 0, 0);
    AppendFeld(zeile, BuildPlacementCodes(*unt), 0, 0);
    return WriteLine(zeile);
}

std::string CImExLusd::BuildPlacementCodes(const CUnt& unt) const
{
    std::vector<std::string> wochen;
    const int wochenTypen = AktuellesSchuljahr().m_nWochenTypen;
    if (wochenTypen > 1 && unt.m_pGru != nullptr) {
        LusdWeekCodes(*unt.m_pGru, wochenTypen, wochen);
    } else {
        wochen.emplace_back("00");
    }
    std::string codes;
    for (const CUntStd& stunde : unt.m_aStd) {
        if (!stunde.IstPlatziert()) continue;
        const CZrStunde* slot = TheZeitraster().GetStunde(stunde.m_nStunde);
        if (slot == nullptr) continue;
        char platz[16];
        std::snprintf(platz, sizeof platz, "%d%02d", slot->m_nTag, slot->m_nPeriode);
        for (const std::string& woche : wochen) codes += platz + woche;
    }
    return codes;
}
