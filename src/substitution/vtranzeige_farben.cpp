#include "substitution/vtranzeige_farben.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/texttabelle.h"
#include "model/schule.h"

namespace {

// The kinds of the colour list in their order.
constexpr std::array<int, 16> kVtrFarbArten{14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16};
// The fields of a "0v" record start here.
constexpr int kVtrFarbSpalte = 12;
// The names of kinds 1-14 (the text table's lines stop at 9, so the
// legend's text 22191 cannot carry them all).
constexpr std::array<const char*, 14> kVtrFarbArtNamen{
    "verlegt", "von",            "Tausch",          "Betreuung",    "Sondereins.", "Entfall", "Freisetzung",
    "Teil-Vtr.", "Raum-Vtr.",    "Pausenaufsicht",  "Unterrichtsfrei", "Lehrertausch", "Klausur", "Neue Vertretung",
};

std::string VtrFarbHex(std::uint32_t farbe)
{
    std::array<char, 16> puffer{};
    std::snprintf(puffer.data(), puffer.size(), "%06X", static_cast<unsigned>(farbe));
    return puffer.data();
}

// Upper-case hexadecimal digits up to the first other character; 0 for none.
std::uint32_t VtrFarbAusHex(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::uint32_t wert = 0;
    std::from_chars(text.data() + i, text.data() + text.size(), wert, 16);
    return wert;
}

}  // namespace

CVtrAnzeige::CVtrAnzeige() : m_aFarben(vtranzeige::Standard()) {}

CVtrAnzeige& TheVtrAnzeige() { return TheSchule().Teil<CVtrAnzeige>(); }

namespace vtranzeige {

CVtrFarbListe Standard()
{
    CVtrFarbListe liste;
    liste.reserve(kVtrFarbArten.size());
    for (const int art : kVtrFarbArten) liste.push_back(VtrFarbe{art, 0, 0});
    return liste;
}

std::string ArtName(int art)
{
    if (art >= 1 && art <= 14) return kVtrFarbArtNamen[static_cast<std::size_t>(art - 1)];
    if (art == 15) {
        // Gap: no rule quotes text 44465.2; while the table lacks it the kind shows its code.
        bool gefunden = false;
        std::string name = LinguaText(44465, 2, &gefunden);
        return gefunden ? name : std::to_string(art);
    }
    return LinguaText(9090, 1);
}

VtrFarbe ZeilenFarbe(const CVtrFarbListe& liste, int art, bool neu)
{
    const auto eintrag = [&liste](int a) {
        const auto it = std::find_if(liste.begin(), liste.end(), [a](const VtrFarbe& f) { return f.nArt == a; });
        return it != liste.end() ? *it : VtrFarbe{a, 0, 0};
    };
    VtrFarbe farbe = eintrag(art);
    if (neu) {
        const VtrFarbe neue = eintrag(14);
        if (neue.crText != 0) farbe.crText = neue.crText;
        if (neue.crHintergrund != 0) farbe.crHintergrund = neue.crHintergrund;
    }
    return farbe;
}

std::string Satz(const VtrFarbe& farbe)
{
    if (!farbe.HatFarbe()) return {};
    CAsciZeilen zeilen;
    const int zeile = zeilen.AddLine("0v", kVtrFarbSpalte);
    int spalte = zeilen.PutFeld(zeile, kVtrFarbSpalte, kPutZahl, {}, farbe.nArt);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, VtrFarbHex(farbe.crText));
    zeilen.PutFeld(zeile, spalte, kPutText, VtrFarbHex(farbe.crHintergrund));
    zeilen.FinishLines();
    return zeilen.Zeilen().empty() ? std::string() : zeilen.Zeilen().front();
}

void SatzLesen(CVtrFarbListe& liste, std::string_view line)
{
    if (line.size() < 2) return;
    // The kind stands before the first comma, after the tag.
    std::string_view kopf = line.substr(2);
    kopf = kopf.substr(0, kopf.find(','));
    while (!kopf.empty() && kopf.front() == ' ') kopf.remove_prefix(1);
    const int art = TextToInt(kopf);
    for (VtrFarbe& farbe : liste) {
        if (farbe.nArt != art) continue;
        farbe.crText = VtrFarbAusHex(GetFeld(line, 1));
        farbe.crHintergrund = VtrFarbAusHex(GetFeld(line, 2));
        return;
    }
}

}  // namespace vtranzeige

void VtrFarbenSchreiben(CAsciZeilen& zeilen)
{
    for (const VtrFarbe& farbe : TheVtrAnzeige().m_aFarben) {
        const std::string satz = vtranzeige::Satz(farbe);
        if (!satz.empty()) zeilen.AddLine(satz, static_cast<int>(satz.size()));
    }
}

void VtrFarbeLesen(std::string_view line) { vtranzeige::SatzLesen(TheVtrAnzeige().m_aFarben, line); }
