#include "optimiser/gewanalyse.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"

namespace {

constexpr int kGewPosDoppel = 34;
constexpr int kGewPosRaum = 0;
constexpr int kGewPosKapazitaet = 19;
constexpr int kGewMaximalGrenze = 3;

char GewZeichen(std::string_view gewichte, std::size_t position)
{
    return position < gewichte.size() ? gewichte[position] : ' ';
}

bool GewHoch(std::string_view gewichte, std::size_t position)
{
    const char zeichen = GewZeichen(gewichte, position);
    return zeichen == '4' || zeichen == '5';
}

bool GewUnterrichtMitD()
{
    CUntIter iter(TheUntListe(), 0);
    while (const CUnt* unt = iter.Next()) {
        if ((unt->m_nFlags & CUnt::kDoppelStrikt) != 0 || (unt->m_nZustand1 & CUnt::kZ1DoppelStrikt) != 0) return true;
    }
    return false;
}

template <class T, class Pruefung>
bool GewEinesDavon(char art, Pruefung pruefung)
{
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return false;
    return std::any_of(liste->Elemente().begin(), liste->Elemente().end(), [&pruefung](const auto& element) {
        const auto* el = dynamic_cast<const T*>(element.get());
        return el != nullptr && !el->IsGeloescht() && pruefung(*el);
    });
}

}  // namespace

CGewStufen GewStufenZaehlen(std::string_view gewichte)
{
    CGewStufen stufen{};
    for (std::size_t position = 0; position < static_cast<std::size_t>(gewanalyse::kGezaehlt); ++position) {
        const char zeichen = GewZeichen(gewichte, position);
        const int stufe = zeichen >= '0' && zeichen <= '5' ? zeichen - '0' : 1;
        ++stufen[static_cast<std::size_t>(stufe)];
    }
    return stufen;
}

int GewAnalyse(const CGewStufen& stufen, std::string_view gewichte)
{
    using namespace gewanalyse;
    int hinweise = 0;
    if (stufen[0] + stufen[1] >= stufen[2] + stufen[3] + stufen[4] + stufen[5]) hinweise |= kUnwichtig;
    if (stufen[5] > kGewMaximalGrenze) hinweise |= kMaximal;
    if (GewZeichen(gewichte, kGewPosDoppel) == '5') {
        hinweise |= kDoppelFehler;
        if (GewUnterrichtMitD()) hinweise |= kDoppelStrikt;
    }
    if (GewHoch(gewichte, kGewPosRaum) &&
        GewEinesDavon<CRaum>('R', [](const CRaum& raum) { return raum.m_nGewicht == 4; })) {
        hinweise |= kRaumWichtig;
    }
    if (GewHoch(gewichte, kGewPosKapazitaet)) {
        if (!GewEinesDavon<CRaum>('R', [](const CRaum& raum) { return raum.m_nKapazitaet > 0; })) hinweise |= kOhneKapazitaet;
        if (!GewEinesDavon<CKla>('K', [](const CKla& kla) { return kla.m_nMaennlich > 0 || kla.m_nWeiblich > 0; })) {
            hinweise |= kOhneSchueler;
        }
    }
    return hinweise;
}

std::vector<CGewHinweisZeile> GewHinweisZeilen(int hinweise, const CGewStufen& stufen)
{
    using namespace gewanalyse;
    std::vector<CGewHinweisZeile> zeilen;
    int nummer = 0;
    const auto eintrag = [&zeilen, &nummer](const std::vector<std::string>& texte) {
        ++nummer;
        for (std::size_t i = 0; i < texte.size(); ++i) zeilen.push_back({i == 0 ? std::to_string(nummer) : std::string(), texte[i]});
    };
    const auto text = [](int nr, int zeile) { return LinguaText(nr, zeile); };
    if ((hinweise & kUnwichtig) != 0) eintrag({text(12847, 1), text(12847, 2), text(12847, 3)});
    if ((hinweise & kMaximal) != 0) {
        // The count goes where the text holds "%d" (the text is never a format).
        std::string erste = text(12848, 1);
        if (const auto stelle = erste.find("%d"); stelle != std::string::npos) erste.replace(stelle, 2, std::to_string(stufen[5]));
        eintrag({erste, text(12848, 2)});
    }
    if ((hinweise & kDoppelFehler) != 0) eintrag({text(12849, 1), text(12849, 2), text(12849, 3)});
    if ((hinweise & kDoppelStrikt) != 0) eintrag({text(12850, 1), text(12850, 2), text(12850, 3), text(12850, 4)});
    if ((hinweise & kRaumWichtig) != 0) eintrag({text(12851, 1), text(12851, 2), text(12851, 3), text(12851, 4)});
    if ((hinweise & (kOhneKapazitaet | kOhneSchueler)) != 0) {
        std::vector<std::string> texte{text(12852, 1)};
        if ((hinweise & kOhneKapazitaet) != 0) texte.push_back(text(12852, 2));
        if ((hinweise & kOhneSchueler) != 0) texte.push_back(text(12852, 3));
        eintrag(texte);
    }
    return zeilen;
}

int GewSkala(const CGewStufen& stufen)
{
    const int groesste = *std::max_element(stufen.begin(), stufen.end());
    const int skala = (groesste + 4) / 5 * 5;
    return std::max(skala, 5);
}

int GewBalkenHoehe(int anzahl, int ch, int skala)
{
    if (skala <= 0) return 1;
    return std::max(anzahl * ch / skala, 1);
}
