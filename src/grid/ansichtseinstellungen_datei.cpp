#include "grid/ansichtseinstellungen_datei.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "base/happ.h"

namespace {

constexpr int kAnsichtSpeicher = 3;
constexpr long kGrenze = INT32_MAX;
constexpr std::array<std::string_view, 4> kKanten = {"WIN_LEFT", "WIN_RIGHT", "WIN_TOP", "WIN_BOTTOM"};

std::array<int*, 4> Kanten(CRect& r)
{
    return {&r.left, &r.right, &r.top, &r.bottom};
}

std::string KantenSchluessel(std::size_t i, std::string_view namensteil)
{
    return std::string(kKanten[i]) + std::string(namensteil);
}

}  // namespace

std::string AnsichtText(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(abschnitt, schluessel, vorgabe, kAnsichtSpeicher)
                          : std::string(vorgabe);
}

int AnsichtZahl(std::string_view abschnitt, std::string_view schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(abschnitt, schluessel, vorgabe, kAnsichtSpeicher) : vorgabe;
}

void AnsichtSchreiben(std::string_view abschnitt, std::string_view schluessel, std::string_view text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(abschnitt, schluessel, text, kAnsichtSpeicher);
}

void AnsichtSchreibenZahl(std::string_view abschnitt, std::string_view schluessel, int wert)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt(abschnitt, schluessel, wert, kAnsichtSpeicher);
}

void AnsichtEntfernen(std::string_view abschnitt, std::string_view schluessel)
{
    if (const CHApp* app = CHApp::Get()) app->DeleteSetting(abschnitt, schluessel, kAnsichtSpeicher);
}

long AnsichtTextAlsZahl(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    long zahl = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        zahl = std::min(zahl * 10 + (text[i] - '0'), kGrenze);  // a 32-bit value saturates
    }
    return negativ ? -zahl : zahl;
}

void FensterKantenLaden(std::string_view abschnitt, std::string_view namensteil, CRect& rechteck)
{
    const std::array<int*, 4> kanten = Kanten(rechteck);
    for (std::size_t i = 0; i < kKanten.size(); ++i) {
        const std::string text = AnsichtText(abschnitt, KantenSchluessel(i, namensteil));
        if (!text.empty()) *kanten[i] = static_cast<int>(AnsichtTextAlsZahl(text));
    }
}

void FensterKantenSpeichern(std::string_view abschnitt, std::string_view namensteil, const CRect& rechteck)
{
    CRect kopie = rechteck;
    const std::array<int*, 4> kanten = Kanten(kopie);
    for (std::size_t i = 0; i < kKanten.size(); ++i) {
        AnsichtSchreiben(abschnitt, KantenSchluessel(i, namensteil), std::to_string(*kanten[i]));
    }
}

void FensterKantenEntfernen(std::string_view abschnitt, std::string_view namensteil)
{
    for (std::size_t i = 0; i < kKanten.size(); ++i) AnsichtEntfernen(abschnitt, KantenSchluessel(i, namensteil));
}
