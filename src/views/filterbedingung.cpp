#include "views/filterbedingung.h"


#include "base/datum.h"
#include "base/kennbuchstaben.h"
#include "base/minutentext.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "views/datumvergleich.h"

namespace {

constexpr std::string_view kFilterLeer = "\"\"";
constexpr long long kFilterDezimalStellen = 1000000;

bool FilterBeginntMit(const std::string& text, std::string_view vorn) { return text.starts_with(vorn); }

void FilterTrimLinks(std::string& text)
{
    const std::size_t erstes = text.find_first_not_of(" \t");
    text.erase(0, erstes == std::string::npos ? text.size() : erstes);
}

void FilterTrimRechts(std::string& text)
{
    const std::size_t letztes = text.find_last_not_of(" \t");
    text.erase(letztes == std::string::npos ? 0 : letztes + 1);
}

// Digits before and after the first separator, the fraction scaled to six
// places; reading stops at the first other character.
long long FilterDezimalWert(std::string_view text)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return 0;
    bool negativ = false;
    if (text[i] == '-') {
        negativ = true;
        ++i;
    }
    long long ganz = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ganz = ganz * 10 + (text[i] - '0');
    long long bruch = 0;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        long long stelle = kFilterDezimalStellen / 10;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, stelle /= 10) bruch += (text[i] - '0') * stelle;
    }
    const long long wert = ganz * kFilterDezimalStellen + bruch;
    return negativ ? -wert : wert;
}

long long FilterTagesNummer(std::string_view text)
{
    const std::string datum = ParseDatumText(text);
    // flag 4: no messages for texts that are no dates
    return datum.empty() ? 0 : DatumFromText(datum, 4).GetTag();
}

int FilterTextOrdnung(std::string_view a, std::string_view b)
{
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

std::string_view FilterGetrimmt(std::string_view text)
{
    const std::size_t von = text.find_first_not_of(" \t");
    if (von == std::string_view::npos) return {};
    const std::size_t bis = text.find_last_not_of(" \t");
    return text.substr(von, bis - von + 1);
}

}  // namespace

int CFilterBedingung::Parse(std::string& text)
{
    m_strBis.clear();
    if (text.empty()) return 0;
    m_nVerknuepfung = kUnd;
    FilterTrimLinks(text);
    const auto nimm = [&text](std::size_t n) {
        text.erase(0, n);
        FilterTrimLinks(text);
    };
    if (FilterBeginntMit(text, "||")) {
        m_nVerknuepfung = kOder;
        nimm(2);
    } else if (FilterBeginntMit(text, "|")) {
        m_nVerknuepfung = kOder;
        nimm(1);
    }
    if (FilterBeginntMit(text, "&&")) {
        m_nVerknuepfung = kUnd;
        nimm(2);
    } else if (FilterBeginntMit(text, "&")) {
        m_nVerknuepfung = kUnd;
        nimm(1);
    }
    if (FilterBeginntMit(text, "!")) {
        m_bNicht = 1;
        nimm(1);
    }
    // Each operator is tested on what the one before left; the last that
    // matches decides.
    struct Operator {
        std::string_view zeichen;
        int modus;
        int nichtModus;
    };
    static constexpr Operator kFilterOperatoren[] = {
        {"==", kGleich, kUngleich},          {"=", kGleich, kUngleich},  {">=", kGroesserGleich, kKleiner},
        {"<=", kKleinerGleich, kGroesser},   {">", kGroesser, kKleinerGleich}, {"<", kKleiner, kGroesserGleich},
    };
    bool gesetzt = false;
    for (const Operator& op : kFilterOperatoren) {
        if (!FilterBeginntMit(text, op.zeichen)) continue;
        m_nModus = m_bNicht != 0 ? op.nichtModus : op.modus;
        gesetzt = true;
        nimm(op.zeichen.size());
    }
    const std::string_view trenner = m_bBindestrich != 0 ? "-" : " - ";
    const std::size_t stelle = text.find(trenner);
    if (stelle != std::string::npos && !(m_bBindestrich != 0 && stelle == 0)) {
        m_nModus = m_bNicht != 0 ? kAusserhalb : kInnerhalb;
        gesetzt = true;
        m_strBis = text.substr(stelle + trenner.size());
        FilterTrimLinks(m_strBis);
        text.erase(stelle);
        FilterTrimRechts(text);
    }
    if (!gesetzt && m_bNicht != 0) m_nModus = kUngleich;
    return 1;
}

int CFilterBedingung::TestLeer(std::string_view feld)
{
    m_bErgebnis = (feld.empty() != (m_nModus == kUngleich)) ? 1 : 0;
    return m_bErgebnis;
}

int CFilterBedingung::TestGefuellt(std::string_view feld)
{
    m_bErgebnis = (!feld.empty() != (m_nModus == kUngleich)) ? 1 : 0;
    return m_bErgebnis;
}

int CFilterBedingung::TestHaken(std::string_view feld, char erstes)
{
    const bool gesetzt = feld.starts_with('x');
    const bool willGesetzt = erstes != '0';
    m_bErgebnis = ((gesetzt == willGesetzt) != (m_nModus == kUngleich)) ? 1 : 0;
    return m_bErgebnis;
}

int CFilterBedingung::VergleicheText(std::string_view feld, std::string_view wert)
{
    const int r = FilterTextOrdnung(feld, wert);
    switch (m_nModus) {
    case kGroesser: m_bErgebnis = r > 0 ? 1 : 0; break;
    case kGroesserGleich: m_bErgebnis = r >= 0 ? 1 : 0; break;
    case kKleiner: m_bErgebnis = r < 0 ? 1 : 0; break;
    case kKleinerGleich: m_bErgebnis = r <= 0 ? 1 : 0; break;
    case kInnerhalb: m_bErgebnis = r >= 0 && FilterTextOrdnung(feld, m_strBis) <= 0 ? 1 : 0; break;
    case kAusserhalb: m_bErgebnis = r < 0 || FilterTextOrdnung(feld, m_strBis) > 0 ? 1 : 0; break;
    default: break;
    }
    return m_bErgebnis;
}

int CFilterBedingung::VergleicheDezimal(std::string_view feld, std::string_view wert)
{
    return VergleicheZahl(FilterDezimalWert(feld), FilterDezimalWert(wert), FilterDezimalWert(m_strBis));
}

int CFilterBedingung::VergleicheDatum(std::string_view feld, std::string_view wert)
{
    const long long bis = m_strBis.empty() ? 0 : FilterTagesNummer(m_strBis);
    return VergleicheZahl(FilterTagesNummer(feld), FilterTagesNummer(wert), bis);
}

int CFilterBedingung::VergleicheZeit(std::string_view feld, std::string_view wert)
{
    return VergleicheZahl(TimeTextToMinutes(feld), TimeTextToMinutes(wert), TimeTextToMinutes(m_strBis));
}

int CFilterBedingung::VergleicheZahl(long long a, long long b, long long c)
{
    bool passt = false;
    switch (m_nModus) {
    case kGleich: passt = a == b; break;
    case kUngleich: passt = a != b; break;
    case kGroesser: passt = a > b; break;
    case kGroesserGleich: passt = a >= b; break;
    case kKleiner: passt = a < b; break;
    case kKleinerGleich: passt = a <= b; break;
    case kInnerhalb: passt = b <= a && a <= c; break;
    case kAusserhalb: passt = a < b || a > c; break;
    default: break;
    }
    m_bErgebnis = passt ? 1 : 0;
    return m_bErgebnis;
}

void CFilterBedingung::SammleElemente(std::vector<CElement*>& elemente, char art, std::string_view wert) const
{
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        if (element->IsGeloescht()) continue;
        const std::string_view name = element->m_strName;
        const int r = FilterTextOrdnung(name, wert);
        bool passt = false;
        switch (m_nModus) {
        case kGleich: passt = r == 0; break;
        case kUngleich: passt = r != 0; break;
        case kGroesser: passt = r > 0; break;
        case kGroesserGleich: passt = r >= 0; break;
        case kKleiner: passt = r < 0; break;
        case kKleinerGleich: passt = r <= 0; break;
        case kInnerhalb: passt = r >= 0 && FilterTextOrdnung(name, m_strBis) <= 0; break;
        case kAusserhalb: passt = r < 0 || FilterTextOrdnung(name, m_strBis) > 0; break;
        default: break;
        }
        if (passt) elemente.push_back(element.get());
    }
}

int CFilterBedingung::Verknuepfe(int laufend) const
{
    if (m_nVerknuepfung == kUnd) return laufend == 1 && m_bErgebnis == 1 ? 1 : 0;
    if (m_nVerknuepfung == kOder) return laufend == 1 || m_bErgebnis == 1 ? 1 : 0;
    return laufend;
}

int CFilterBedingung::Pruefe(std::string filterText, int wertArt, std::string_view feld)
{
    const bool zahlArt = wertArt == CFeld::kZahl || wertArt == CFeld::kDezimal || wertArt == CFeld::kDatum ||
                         wertArt == CFeld::kStunden || wertArt == CFeld::kPersonDatum;
    if (zahlArt) SetBindestrich(true);
    if (Parse(filterText) == 0) return m_bErgebnis;
    if (filterText == kFilterLeer) return TestLeer(feld);
    if (filterText == "*" && wertArt != CFeld::kCheck) return TestGefuellt(feld);
    switch (wertArt) {
    case CFeld::kCheck: return TestHaken(feld, filterText.empty() ? '\0' : filterText.front());
    case CFeld::kZahl:
    case CFeld::kDezimal: return VergleicheDezimal(feld, filterText);
    case CFeld::kDatum:
    case CFeld::kPersonDatum: return VergleicheDatum(feld, filterText);
    case CFeld::kStunden: return VergleicheZeit(feld, filterText);
    default: break;
    }
    if (IstVergleich() != 0) return VergleicheText(feld, filterText);
    m_bErgebnis = (MatchWildcard(feld, filterText) != (m_nModus == kUngleich)) ? 1 : 0;
    return m_bErgebnis;
}

bool ListeEnthaelt(std::string_view liste, std::string_view eintraege)
{
    const auto hat = [liste](std::string_view eintrag) {
        std::string_view rest = liste;
        while (true) {
            const std::size_t komma = rest.find(',');
            if (FilterGetrimmt(rest.substr(0, komma)) == eintrag) return true;
            if (komma == std::string_view::npos) return false;
            rest.remove_prefix(komma + 1);
        }
    };
    std::string_view rest = eintraege;
    while (true) {
        const std::size_t komma = rest.find(',');
        const std::string_view eintrag = FilterGetrimmt(rest.substr(0, komma));
        if (!eintrag.empty() && !hat(eintrag)) return false;
        if (komma == std::string_view::npos) return true;
        rest.remove_prefix(komma + 1);
    }
}
