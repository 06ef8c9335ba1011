#include "app/benutzerleisten.h"

#include <algorithm>
#include <array>

#include "document/hauptleisten.h"
#include "base/inidatei.h"
#include "base/texttabelle.h"

namespace {

constexpr std::string_view kLeistenAbschnitt = "Toolbars";
constexpr std::string_view kAnzahlKey = "AnzUserBars";
constexpr std::string_view kNameKey = "Name";
// The keys of a toolbar's own section.
constexpr std::array<std::string_view, 3> kLeistenKeys{"Name", "ButtonIds", "DeletedIds"};

// Writes the value or, when it is missing in the source, removes the key.
void KeyUebertragen(const CIniDatei& datei, std::string_view vonAbschnitt, std::string_view vonKey,
                    std::string_view nachAbschnitt, std::string_view nachKey)
{
    // A sentinel no stored value can hold tells a missing key from an empty one.
    constexpr std::string_view kFehlt = "\x01";
    const std::string wert = datei.GetString(vonAbschnitt, vonKey, kFehlt);
    if (wert == kFehlt) datei.DeleteKey(nachAbschnitt, nachKey);
    else datei.WriteString(nachAbschnitt, nachKey, wert);
}

}  // namespace

int BenutzerleisteId(int n) { return leiste::kErsteBenutzer + n; }

bool IstBenutzerleiste(int barId)
{
    return barId >= leiste::kErsteBenutzer && barId < leiste::kErsteBenutzer + leiste::kMaxBenutzer;
}

int BenutzerleistenZahl(const CIniDatei& datei)
{
    return std::clamp(datei.GetInt(kLeistenAbschnitt, kAnzahlKey, 0), 0, leiste::kMaxBenutzer);
}

void SetBenutzerleistenZahl(const CIniDatei& datei, int anzahl)
{
    datei.WriteInt(kLeistenAbschnitt, kAnzahlKey, std::clamp(anzahl, 0, leiste::kMaxBenutzer));
}

std::string BenutzerleisteName(const CIniDatei& datei, int n)
{
    const std::string key = BenutzerleisteKey(n);
    return datei.GetString(key, kNameKey, key);
}

void SetBenutzerleisteName(const CIniDatei& datei, int n, std::string_view name)
{
    datei.WriteString(BenutzerleisteKey(n), kNameKey, name);
}

std::string NeueBenutzerleisteName(int n) { return LinguaText(40283, 1) + std::to_string(n); }

bool BenutzerleisteNameVergeben(const std::vector<std::string>& namen, std::string_view name)
{
    return std::ranges::find(namen, name) != namen.end();
}

void BenutzerleisteEntfernen(const CIniDatei& datei, int n, int anzahl)
{
    if (n < 0 || n >= anzahl) return;
    for (int k = n; k + 1 < anzahl; ++k) {
        const std::string von = BenutzerleisteKey(k + 1);
        const std::string nach = BenutzerleisteKey(k);
        for (const std::string_view key : kLeistenKeys) KeyUebertragen(datei, von, key, nach, key);
        KeyUebertragen(datei, kLeistenAbschnitt, von, kLeistenAbschnitt, nach);
    }
    const std::string letzte = BenutzerleisteKey(anzahl - 1);
    for (const std::string_view key : kLeistenKeys) datei.DeleteKey(letzte, key);
    datei.DeleteKey(kLeistenAbschnitt, letzte);
    SetBenutzerleistenZahl(datei, anzahl - 1);
}
