#include "views/maskliste_abskopf.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "base/texttabelle.h"
#include "base/textformen.h"
#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "model/absenzgrund.h"
#include "model/element.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"

namespace abskopf {

namespace {

// The header size that counts when the stored one is out of its range.
constexpr int kStandardProzent = 100;
constexpr int kMinProzent = 50;
constexpr int kMaxProzent = 299;
constexpr int kSchmaler = 10;

// A text of more capital than small letters runs wider: a third of the
// line stays free for it, else 8 characters.
int Rand(const std::string& text, int zeichen)
{
    int gross = 0;
    int klein = 0;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') ++gross;
        if (c >= 'a' && c <= 'z') ++klein;
    }
    return gross > klein ? zeichen / 3 : 8;
}

std::string OhneKomma(std::string text)
{
    if (text.ends_with(", ")) text.resize(text.size() - 2);
    return text;
}

struct CGruppe {
    char art;
    int textNr;
    bool CAuswahl::*gezeigt;
    std::uint8_t langBit;
};

}  // namespace

int ZeichenProZeile(int breite, int zeichenBreite, int prozent, bool schmaler)
{
    if (prozent < kMinProzent || prozent > kMaxProzent) prozent = kStandardProzent;
    const int roh = breite / (std::max(zeichenBreite, 0) + 1);
    int zeichen = (roh * 85 / 100 - 7) * 100 / prozent;
    if (schmaler) zeichen -= kSchmaler;
    return std::max(zeichen, 1);
}

std::string FreieStundenLabel() { return LinguaText(9032, 2); }

std::string FreieStunden(const CKalTag& tag)
{
    if (tag.m_FreieStunden.empty()) return {};
    std::string text = NumberListText(tag.m_FreieStunden, TheZeitraster().m_nErsteNummer - 1) + " " + LinguaText(9035, 3);
    if (tag.m_pGrund != nullptr) text += " (" + ElementText(tag.m_pGrund, true, 0) + ")";
    return text;
}

bool TagHatAbsenzen(const CKalTag& tag)
{
    const CKalTag::AbsenzZahlen zahlen = tag.ZaehleAbsenzen();
    return zahlen.lehrer != 0 || zahlen.klassen != 0 || zahlen.raeume != 0;
}

std::vector<CZeile> AbsenzZeilen(CKalTag& tag, const CAuswahl& auswahl, int zeichen)
{
    std::vector<CZeile> zeilen;
    if (tag.m_AbsenzTage.empty() || !TagHatAbsenzen(tag)) return zeilen;
    tag.SortAbsenzTage();
    const std::uint8_t flags3 = TheTavero().m_Flags3;
    const int stunden = CAbsenz::StundenProTag();
    const int verschiebung = TheZeitraster().m_nErsteNummer - 1;
    static constexpr CGruppe kGruppen[] = {
        {'L', 22131, &CAuswahl::lehrer, CTavero::kKopfLangLehrer},
        {'K', 22132, &CAuswahl::klassen, CTavero::kKopfLangKlassen},
        {'R', 22133, &CAuswahl::raeume, CTavero::kKopfLangRaeume},
    };
    for (const CGruppe& gruppe : kGruppen) {
        if (!(auswahl.*gruppe.gezeigt)) continue;
        std::string erste = LinguaText(gruppe.textNr, 2);
        if (!auswahl.kompakt) erste += ": ";
        std::string text;
        const auto ausgeben = [&]() {
            zeilen.emplace_back(erste, OhneKomma(text));
            text.clear();
            erste.clear();
        };
        for (const CAbsenzTag* eintrag : tag.m_AbsenzTage) {
            const CAbsenz* absenz = eintrag->m_pAbsenz;
            if (absenz == nullptr || absenz->m_pElement == nullptr || absenz->m_pElement->m_cArt != gruppe.art) continue;
            if (absenz->IstImZeitraum() || (absenz->m_nStatus & (CAbsenz::kZeitraumZweit | CAbsenz::kZeitraum)) != 0) continue;
            if (absenz->m_pGrund != nullptr && (absenz->m_pGrund->m_nGrundFlags & CAbsenzGrund::kA) != 0) continue;
            text += ElementText(absenz->m_pElement, (flags3 & gruppe.langBit) != 0, 0);
            if (auswahl.gruende) {
                if (const CAbsenzGrund* grund = absenz->GetGrundOderVeranst()) text += "(" + ElementName(grund) + ")";
            }
            if (eintrag->m_nErsteStunde > 1 || eintrag->m_nLetzteStunde < stunden) {
                text += " (" + std::to_string(eintrag->m_nErsteStunde + verschiebung) + "-" +
                        std::to_string(eintrag->m_nLetzteStunde + verschiebung) + ")";
            }
            text += ", ";
            if (static_cast<int>(text.size()) > zeichen - Rand(text, zeichen)) ausgeben();
        }
        if (!text.empty()) ausgeben();
    }
    return zeilen;
}

}  // namespace abskopf
