#include "input/erfregeln.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/werteinstellungen.h"
#include "base/texttabelle.h"
#include "base/werttext.h"
#include "base/zeitbereich.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/landregeln_ie.h"
#include "model/minuteneinstellungen.h"
#include "values/wertsumme.h"
#include "views/maskdruckwahl.h"

CErfUmfeld ErfUmfeldAktuell(char art, bool untMaske)
{
    CErfUmfeld umfeld;
    umfeld.art = art;
    umfeld.untMaske = untMaske;
    umfeld.land = TheDaten().GetLandCode();
    umfeld.bundesland = GetBundeslandKz();
    umfeld.minuten = TheMinutenEinstellungen().m_bMinutenModus;
    // "Jahresarbeit": bit 0x20 of the value settings.
    umfeld.jahresarbeit = GetWertEinstellungen().Hat(WertEinstellungen::kJahreswerte);
    umfeld.schulart = TheDaten().GetSchulart();
    return umfeld;
}

std::vector<ErfSeite> ErfSeitenWahl(const CErfUmfeld& u)
{
    using enum ErfSeite;
    const bool de = u.land == "DE";
    const bool bawu = de && u.bundesland == "BAWU";
    std::vector<ErfSeite> seiten;
    const auto dazu = [&seiten](bool wenn, ErfSeite seite) {
        if (wenn) seiten.push_back(seite);
    };
    if (u.untMaske) {
        seiten = {PropUnt, PropUntStp, PropUntKz};
        dazu(de && (u.bundesland == "BAY" || u.bundesland == "MEVO" || u.bundesland == "RHPF"), PropUntStatistik);
        seiten.push_back(u.minuten ? PropUMinut : PropUWerte);
        dazu(u.schulart == 1, PropUpis);
        return seiten;
    }
    switch (u.art) {
    case 'F':
        seiten = {PropFa, PropFaStp};
        dazu(!u.minuten, PropWerte);
        dazu(bawu, PropEstatFa);
        dazu(u.minuten, PropFaMinut);
        seiten.push_back(PropFaVtr);
        break;
    case 'K':
        seiten = {PropKl, PropKlStp, u.minuten ? PropKlMinut : PropWerte};
        dazu(bawu, PropEstat);
        dazu(de && u.bundesland == "BRAN", PropBrandenburg);
        dazu(de && u.bundesland == "MEVO", PropKlaStatistik);
        break;
    case 'L':
        seiten = {PropLe, PropLeStp};
        dazu(bawu, PropEstatLe);
        dazu(!u.minuten && u.jahresarbeit, PropLeJahrArb);
        dazu(!u.minuten, PropLWerte);
        seiten.push_back(PropLbef);
        dazu(u.minuten, PropLeMinut);
        dazu(!u.minuten, PropLePerioden);
        seiten.insert(seiten.end(), {LeWertKorr, PropLeVtr, PropLePA});
        break;
    case 'R':
        seiten = {PropRa};
        dazu(u.minuten, PropRaMinut);
        break;
    case 'T':
        // The statistics page exists for Germany but is shown only in
        // Baden-Wuerttemberg.
        seiten = {PropStudent};
        dazu(bawu, PropEstatSt);
        break;
    case 'G': seiten = {PropGru}; break;
    default: break;
    }
    return seiten;
}

int ErfSeiteListArt(ErfSeite seite)
{
    switch (seite) {
    case ErfSeite::PropLbef: return maskdruckart::kLehrbefaehigung;
    case ErfSeite::PropLePerioden: return maskdruckart::kWochenwerte;
    case ErfSeite::LeWertKorr: return maskdruckart::kWertKorrektur;
    case ErfSeite::PropLeJahrArb: return maskdruckart::kJahresarbeit;
    default: return 0;
    }
}

bool ErfFormHatSheet(char art, bool light)
{
    constexpr std::string_view ohne = "HMSW=E";
    return !light && ohne.find(art) == std::string_view::npos;
}

std::vector<CErfText> ErfFormTexte(char art, std::string_view land, bool light, int felder)
{
    std::vector<CErfText> texte{{12164, 1016, 2}, {12010, 1006, 2}, {12011, 1005, 2},
                                {12012, 1007, 2}, {12106, 9036, 2}, {12045, 1002, 2}};
    if (felder < 3) return texte;
    texte.insert(texte.end(), {{12046, 1003, 2}, {12047, 1009, 2}, {12815, 1010, 3}, {12916, 6600, 1}});
    const auto setze = [&texte](int id, int text, int zeile) {
        for (CErfText& t : texte) {
            if (t.id == id) t = {id, text, zeile};
        }
    };
    if (art == 'G') {
        for (const int id : {12046, 12047, 12815}) setze(id, 0, 0);
    }
    if (land == "IE" && art == 'L') {
        setze(12046, 40312, 2);
        setze(12815, 40315, 3);
    }
    if (light) {
        setze(12047, 0, 0);
        setze(12815, 0, 0);
    }
    return texte;
}

std::vector<int> ErfFormVerborgen(char art, bool light)
{
    std::vector<int> verborgen;
    switch (art) {
    case 'G': verborgen = {12016, 12009, 12816, 12012, 12917, 12916}; break;
    case 'R': verborgen = {12010}; break;
    case 'T': verborgen = {12011, 12010, 12917, 12916}; break;
    default: break;
    }
    if (light) verborgen.insert(verborgen.end(), {12016, 12816, 12012});
    return verborgen;
}

std::string ErfWertZeile(CElement& element)
{
    const char art = element.m_cArt;
    if (art != 'F' && art != 'K' && art != 'L' && art != 'R') return {};
    CWertSumme summe;
    summe.Rechnen(&element);
    if (art == 'K' || art == 'R') return FormatWert(summe.m_nStunden * 10000, 1) + " " + LinguaText(1000, 1);
    return FormatWert(summe.m_nWert, 3) + " " + LinguaText(21063, 2);
}

std::string UntFormSumme(CElement* element, bool datumModus)
{
    if (element == nullptr) return {};
    CWertSumme summe;
    summe.Rechnen(element);
    if (element->m_cArt == 'K' || datumModus) return FormatWert(summe.m_nStunden * 10000, 1) + " " + LinguaText(1000, 1);
    return FormatWert(summe.m_nWert, 3) + " " + LinguaText(11309, 2);
}

int ErfGroessenWahl(int naechste, bool strg, bool alt, bool esc, bool light)
{
    int modus = naechste;
    if (strg) modus = 2;
    if (alt) modus = 1;
    if (esc) modus = 3;
    return light && modus == 2 ? 3 : modus;
}

int ErfRechtPosten(char art)
{
    switch (art) {
    case 'F': return 227;
    case 'G': return 232;
    case 'T': return 228;
    default: return 226;
    }
}

std::vector<CStufenEintrag> KlStufenListe()
{
    std::vector<CStufenEintrag> liste;
    const CElListe* beschreibungen = TheDaten().GetListe('=');
    if (beschreibungen == nullptr) return liste;
    for (const auto& element : beschreibungen->Elemente()) {
        if (element == nullptr || element->IsGeloescht() || !HatElementMerkmal(element.get(), "1")) continue;
        liste.push_back({element->m_strName + " | " + element->m_strLangname, element.get()});
    }
    return liste;
}

int KlStufeFinden(std::span<const CStufenEintrag> liste, std::string_view stufe)
{
    if (stufe.empty()) return -1;
    const std::string gesucht = stufe.size() == 1 ? "0" + std::string(stufe) : std::string(stufe);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].text.starts_with(gesucht)) return static_cast<int>(i);
    }
    return -1;
}

std::string KlWochenText(const CKla& kla)
{
    CZeitbereich bereich;
    bereich.m_Von = kla.m_DatumVon;
    bereich.m_Bis = kla.m_DatumBis;
    bereich.Recount();
    return std::to_string(bereich.m_nSchulwochen) + " Wochen";
}

bool LeDatenSichtbar(std::string_view land, std::string_view bundesland)
{
    return land == "AT" || (land == "DE" && bundesland == "BAWU");
}

std::vector<int> LePostenSortiert()
{
    const auto posten = PostenIE();
    std::vector<int> reihe(posten.size());
    for (std::size_t i = 0; i < reihe.size(); ++i) reihe[i] = static_cast<int>(i);
    std::stable_sort(reihe.begin(), reihe.end(), [&posten](int a, int b) {
        return posten[static_cast<std::size_t>(a)].text < posten[static_cast<std::size_t>(b)].text;
    });
    return reihe;
}

int LePostExakt(std::string_view code)
{
    const auto posten = PostenIE();
    for (std::size_t i = 0; i < posten.size(); ++i) {
        if (posten[i].code == code) return static_cast<int>(i);
    }
    return -1;
}

namespace {
constexpr int kControlThemen = 131072;
}  // namespace

int ErfHilfeThema(int control)
{
    constexpr int kEigeneThemen[] = {12001, 12018, 12010, 12164, 12011, 12012, 12009, 12016, 12816, 12106, 12917};
    return std::ranges::find(kEigeneThemen, control) != std::end(kEigeneThemen) ? kControlThemen + control : kErfFormHilfe;
}

int ErfSeitenHilfe(int vorlage, std::span<const int> controls, int control)
{
    return std::ranges::find(controls, control) != controls.end() ? kControlThemen + control : kControlThemen + vorlage;
}

char ErfArtVonBefehl(int befehl)
{
    for (const CErfArtBefehl& eintrag : kErfArtBefehle) {
        if (eintrag.befehl == befehl) return eintrag.art;
    }
    return ' ';
}
