#include "model/landregeln_bran.h"

#include <algorithm>
#include <string>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/landregeln_intern.h"
#include "model/landregeln_pruefziffern.h"
#include "model/landregeln_regionen.h"

namespace {

constexpr int kFeldJahrgang = 12036;
constexpr int kBranFeldPersonalNr = 12042;
constexpr int kFeldZeilenText = 12636;
constexpr int kFeldZeilenText2 = 12690;
constexpr int kBranFeldSchulNr = 16175;
constexpr int kFeldBildungsgang = 18379;
constexpr int kFeldZeitform = 18381;

// Characters of a UTF-8 text.
std::size_t Zeichen(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int CheckListe(std::string_view text, char liste, int zeile)
{
    return text.empty() || FindSchluessel(text, liste) != nullptr ? 1 : landregeln::Ablehnen(49204, zeile);
}

}  // namespace

CElement* FindSchluessel(std::string_view text, char liste)
{
    const CElListe* beschreibungen = TheDaten().GetListe('=');
    if (beschreibungen == nullptr) return nullptr;
    for (const auto& element : beschreibungen->Elemente()) {
        if (element->IsGeloescht()) continue;
        const auto& merkmale = element->m_aMerkmale;
        if (std::find(merkmale.begin(), merkmale.end(), static_cast<std::uint8_t>(liste)) == merkmale.end()) continue;
        if (GleichOhneFall(element->m_strName, text)) return element.get();
    }
    return nullptr;
}

int CheckZeilenTextBRAN(std::string_view text) { return CheckListe(text, '4', 6); }

int CheckArtBez(std::string_view text)
{
    std::string felder(text);
    std::replace(felder.begin(), felder.end(), ',', ';');
    const std::string_view alle = felder;
    const std::string_view art = alle.substr(0, alle.find(';'));
    std::string_view name;
    if (const auto pos = alle.find(';'); pos != std::string_view::npos) {
        name = alle.substr(pos + 1);
        name = name.substr(0, name.find(';'));
    }
    int kind = 0;
    if (!art.empty()) {
        if (FindSchluessel(art, '3') != nullptr) {
            kind = 3;
        } else if (FindSchluessel(art, '6') != nullptr) {
            kind = 6;
        } else {
            return kArtBezUngueltigeArt;
        }
    }
    if (!name.empty()) {
        if (kind == 6) return kArtBezBezeichnungBeiGruppe;
        if (Zeichen(name) > 7) return kArtBezZuLang;
    } else if (kind == 3) {
        return kArtBezOhneBezeichnung;
    }
    return 0;
}

int CheckZeilenText2BRAN(std::string_view text)
{
    switch (CheckArtBez(text)) {
    case kArtBezUngueltigeArt: return landregeln::Ablehnen(49205, 5);
    case kArtBezBezeichnungBeiGruppe: return landregeln::Ablehnen(49205, 6);
    case kArtBezZuLang: return landregeln::Ablehnen(49205, 4);
    case kArtBezOhneBezeichnung: return landregeln::Ablehnen(49205, 7);
    default: return 1;
    }
}

int CLandRegelnBRAN::CheckFeld(int feldId, std::string_view text, CRegelObjekt /*objekt*/)
{
    switch (feldId) {
    case kFeldJahrgang: {
        const std::string jahrgang = text.size() == 1 ? "0" + std::string(text) : std::string(text);
        return CheckListe(jahrgang, '1', 1);
    }
    case kBranFeldPersonalNr:
        return text.size() == 8 ? 1 : landregeln::Ablehnen(40117, 5);
    case kFeldZeilenText:
        return CheckZeilenTextBRAN(text);
    case kFeldZeilenText2:
        return CheckZeilenText2BRAN(text);
    case kBranFeldSchulNr:
        return IsSchulNrUngueltig(text) ? landregeln::Ablehnen(40025, 1) : 1;
    case kFeldBildungsgang:
        return CheckListe(text, '2', 2);
    case kFeldZeitform:
        return CheckListe(text, '5', 5);
    default:
        return 1;
    }
}

bool CLandRegelnBRAN::IsOSZ() const
{
    const std::string& schulart = TheDaten().m_strSchulart;
    return GleichOhneFall(schulart, "OSZ") || GleichOhneFall(schulart, "OSZ/OG");
}

bool CLandRegelnBRAN::IsSchulNrUngueltig(std::string_view text) const
{
    return text.size() != 6 || !CheckSchulNrBRAN(text);
}
