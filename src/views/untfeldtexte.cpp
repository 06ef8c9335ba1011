// The texts of single lesson fields.

#include "views/untfeldtexte.h"

#include <string_view>
#include <utility>
#include <vector>

#include "base/minutentext.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "base/wertcodes.h"
#include "base/werttext.h"
#include "base/zellwert.h"
#include "model/element.h"
#include "model/minutenstundenplan.h"
#include "model/unt.h"
#include "model/untstdliste.h"
#include "views/mask0.h"

namespace {

// The lesson's flag letters, each the letter of its heading text, in the
// order of the marks field.
struct CUntKennzeichen {
    int textNr;
    std::uint32_t flag;  // 0 with `zweitesByte`: the second flag byte's (2)
    bool zweitesByte;
};
constexpr CUntKennzeichen kUntKennzeichen[] = {
    {1016, CUnt::kMarkiert, false},   {1005, CUnt::kFixiert, false},    {1006, CUnt::kIgnoriert, false},
    {21050, CUnt::kBedingtFix, false}, {21051, CUnt::kBloecke, false},   {21052, CUnt::kDoppelStrikt, false},
    {21053, CUnt::kPausenUeber, false}, {21054, CUnt::kFreifach, false}, {21055, CUnt::kNichtRand, false},
    {21056, CUnt::kKeinAusweichraum, false}, {21057, CUnt::kRandstunden, false}, {21058, CUnt::kSpaeter, false},
    {21059, CUnt::kLeErsetzbar, false}, {21060, 0, true},            {21064, CUnt::kNichtLegende, false},
    {21065, CUnt::kKeineAnalyse, false}, {21061, CUnt::kSelberRaum, false}, {21062, CUnt::kNachmittagDoppel, false},
    {21068, CUnt::kManuell, false},
};

struct CUntTickFeld {
    int id;
    std::uint32_t flag;
};
constexpr CUntTickFeld kUntTickFlags[] = {
    {12165, CUnt::kMarkiert},      {12902, CUnt::kFixiert},        {12131, CUnt::kBedingtFix},
    {12133, CUnt::kBloecke},       {12132, CUnt::kDoppelStrikt},   {12125, CUnt::kPausenUeber},
    {12126, CUnt::kFreifach},      {12127, CUnt::kNichtRand},      {12128, CUnt::kKeinAusweichraum},
    {12129, CUnt::kRandstunden},   {12134, CUnt::kSpaeter},        {12130, CUnt::kLeErsetzbar},
    {12714, CUnt::kNichtLegende},  {12993, CUnt::kKeineAnalyse},   {13002, CUnt::kSelberRaum},
    {13067, CUnt::kNachmittagDoppel}, {13074, CUnt::kManuell},
};
constexpr int kUntTickZwei = 12135;

// The yearly count of the lessons, which counting the planned minutes
// writes, back as it was when the guard goes.
class CJahresZaehlerWache {
public:
    explicit CJahresZaehlerWache(std::vector<CUnt*> unterrichte) : m_apUnt(std::move(unterrichte))
    {
        for (const CUnt* unt : m_apUnt) m_aAlt.emplace_back(unt->m_nJahresStunden, unt->m_nZustand3);
    }
    ~CJahresZaehlerWache()
    {
        for (std::size_t i = 0; i < m_apUnt.size(); ++i) {
            m_apUnt[i]->m_nJahresStunden = m_aAlt[i].first;
            m_apUnt[i]->m_nZustand3 = m_aAlt[i].second;
        }
    }
    CJahresZaehlerWache(const CJahresZaehlerWache&) = delete;
    CJahresZaehlerWache& operator=(const CJahresZaehlerWache&) = delete;

private:
    std::vector<CUnt*> m_apUnt;
    std::vector<std::pair<std::int32_t, std::uint8_t>> m_aAlt;
};

}  // namespace

std::string UntZahlText(int wert, bool leer)
{
    CZellWert zelle;
    CellNumberText(zelle, wert, leer, 0);
    return zelle.m_strText;
}

std::string UntZeichenText(char c) { return c == 0 ? std::string() : std::string(1, c); }

std::string UntFaktorText(const CElement* element)
{
    if (element == nullptr) return {};
    const std::string_view text(element->m_szFaktor.data(), element->m_szFaktor.size());
    return std::string(Getrimmt(text));
}

std::string UntStundenText(const CUnt& unt)
{
    if ((unt.m_nFlags & CUnt::kHalbeStunde) == 0) return std::to_string(unt.m_nStunden);
    // A half period alone reads 0.5; the lesson keeps its count.
    return std::to_string(std::max(1, static_cast<int>(unt.m_nStunden)) - 1) + ".5";
}

std::string UntDoppelText(const CUnt& unt)
{
    const bool leer = (unt.m_nLeer & CUnt::kLeerDoppelMin) != 0 && (unt.m_nLeer & CUnt::kLeerDoppelMax) != 0;
    return leer ? std::string() : std::to_string(unt.m_nDoppelMin) + "," + std::to_string(unt.m_nDoppelMax);
}

std::string UntBlockText(const CUnt& unt)
{
    std::string text;
    if ((unt.m_nLeer & CUnt::kLeerBlock) != 0) return text;
    for (const std::uint8_t laenge : unt.m_aBloecke) {
        if (!text.empty()) text += ',';
        text += std::to_string(laenge);
    }
    return text;
}

std::string UntStatistikText(const CUnt& unt)
{
    std::string text;
    for (const char c : unt.m_strCodes) {
        if (!text.empty()) text += ',';
        text += c;
    }
    return text;
}

std::string UntWertCodeAnzeige(const CUnt& unt)
{
    const std::string_view code = WertCodeZeichen(unt.m_szWert);
    std::string text = WertCodeText(code);
    if (code.starts_with('+') && !text.starts_with('+')) text.insert(0, "+");
    return text;
}

bool UntIstIgnoriert(const CUnt& unt)
{
    return (unt.m_nFlags & CUnt::kIgnoriert) != 0 || (unt.m_nZustand2 & CUnt::kZ2Inaktiv) != 0;
}

bool UntIstFixiert(const CUnt& unt)
{
    return (unt.m_nFlags & CUnt::kFixiert) != 0 || (unt.m_nZustand2 & CUnt::kZ2AlleFix) != 0;
}

std::string UntOffenText(const CUnt& unt)
{
    int ganze = 0;
    int halbe = 0;
    unt.GetOffeneStd(ganze, halbe);
    if (IsMinutenStundenplan()) return MinutesToText(ganze);
    if ((ganze <= 0 && halbe <= 0) || UntIstIgnoriert(unt)) return {};
    return halbe > 0 ? std::to_string(ganze) + ".5" : std::to_string(ganze);
}

std::uint32_t UntTickFlag(int feldId)
{
    for (const CUntTickFeld& tick : kUntTickFlags) {
        if (tick.id == feldId) return tick.flag;
    }
    return 0;
}

std::string UntTickText(const CUnt& unt, int feldId)
{
    if (feldId == kUntTickZwei) return (unt.m_nFlags2 & CUnt::kMehrmalsAmTag) != 0 ? "x" : " ";
    const std::uint32_t flag = UntTickFlag(feldId);
    if (flag == 0) return {};
    return (unt.m_nFlags & flag) != 0 ? "x" : " ";
}

std::string UntKennzeichenText(const CUnt& unt, bool geerbt)
{
    std::string text;
    const auto add = [&text](int textNr) {
        if (!text.empty()) text += ',';
        text += GetKennzeichenBuchstabe(LinguaText(textNr, 2));
    };
    for (const CUntKennzeichen& kz : kUntKennzeichen) {
        bool gesetzt = kz.zweitesByte ? (unt.m_nFlags2 & CUnt::kMehrmalsAmTag) != 0 : (unt.m_nFlags & kz.flag) != 0;
        if (geerbt && kz.flag == CUnt::kFixiert) gesetzt = UntIstFixiert(unt);
        if (geerbt && kz.flag == CUnt::kIgnoriert) gesetzt = UntIstIgnoriert(unt);
        if (gesetzt) add(kz.textNr);
    }
    if (unt.SumZeitwuensche()) add(61352);
    return text;
}

bool UntMinutenTexte(CUnt& unt, CUntMinutenTexte& texte)
{
    texte = {};
    const CUntStdListe* minuten = unt.m_pMinStd.get();
    if (!IsMinutenStundenplan() || minuten == nullptr) return false;
    std::vector<CUnt*> kopien;
    unt.GetKopien(kopien);
    kopien.push_back(&unt);
    const CJahresZaehlerWache wache(kopien);
    int ganze = 0;
    int halbe = 0;
    unt.GetJahresStunden(nullptr, ganze, halbe);
    const int jahrVerplant = ganze;
    ganze = 0;
    halbe = 0;
    unt.CountJahresStunden(nullptr, ganze, halbe);
    const int periodeVerplant = ganze;
    const int wocheVerplant = minuten->VerplanteMinuten();
    texte.woche = MinutesToText(minuten->m_nMinuten);
    texte.jahrSoll = MinutesToText(minuten->m_nMinutenGesamt);
    texte.jahrVerplant = MinutesToText(jahrVerplant);
    texte.jahrDifferenz = MinutesToText(minuten->m_nMinutenGesamt - jahrVerplant);
    texte.wocheVerplant = MinutesToText(wocheVerplant);
    texte.wocheDifferenz = MinutesToText(minuten->m_nMinuten - wocheVerplant);
    texte.periodeVerplant = MinutesToText(periodeVerplant);
    return true;
}
