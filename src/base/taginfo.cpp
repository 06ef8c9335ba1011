#include "base/taginfo.h"

#include <array>
#include <charconv>

#include "base/kalender.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/wochentag.h"

namespace {

constexpr int kErsterMonatsText = 9050;

// Appends the number with at least `stellen` digits (zeros in front), as
// printf's "%.<stellen>d" writes a number that is not negative.
void TagZahlAnhaengen(std::string& text, unsigned zahl, std::size_t stellen)
{
    std::array<char, 16> puffer{};
    const char* ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), zahl).ptr;
    const auto laenge = static_cast<std::size_t>(ende - puffer.data());
    if (laenge < stellen) text.append(stellen - laenge, '0');
    text.append(puffer.data(), laenge);
}

// The date texts: `kurz` "d.m.", `mittel` "d.m.yy", `lang` "d.m.yyyy".
void TagTextBauen(std::string& text, unsigned tag, unsigned monat, unsigned jahr, std::size_t jahrStellen, bool mitJahr)
{
    text.clear();
    TagZahlAnhaengen(text, tag, 1);
    text += '.';
    TagZahlAnhaengen(text, monat, 1);
    text += '.';
    if (mitJahr) TagZahlAnhaengen(text, jahr, jahrStellen);
}

}  // namespace

const std::string& MonatsName(int monat)
{
    static const std::array<std::string, 12> namen = [] {
        std::array<std::string, 12> result;
        for (int i = 0; i < 12; ++i) result[static_cast<std::size_t>(i)] = LinguaText(kErsterMonatsText + i, 1);
        return result;
    }();
    static const std::string leer;
    if (monat < 1 || monat > 12) return leer;
    return namen[static_cast<std::size_t>(monat - 1)];
}

void CTagInfo::SetTag(int n)
{
    if (n == m_Datum.GetTag()) return;

    m_nFlags = 0;
    m_nJahrKurz = m_nJahr = m_nMonat = m_nMonatsTag = 0;
    m_nKW = m_nSchulwoche = m_nWochentag = 0;
    m_nMonatsLaenge = 0;
    m_pKalTag = nullptr;
    m_nPeriode = 0;
    m_Datum = CDatum::FromTag(n);

    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int beginn = sj.m_Beginn.GetTag();
    if (n < beginn) {
        m_nFlags |= kVorSchuljahr;
    } else if (n > sj.m_Ende.GetTag()) {
        m_nFlags |= kNachSchuljahr;
    } else if (beginn != 0 && static_cast<std::size_t>(n - beginn) < sj.m_aKalender.size()) {
        m_pKalTag = &sj.m_aKalender[static_cast<std::size_t>(n - beginn)];
        if ((m_pKalTag->m_nFlags & CSjTag::kFreiBits) == 0) m_nFlags |= kSchultag;
        m_nPeriode = m_pKalTag->m_nPeriode;
    }

    CalcYmd();
    m_strMonat = MonatsName(m_nMonat);
    CalcWochentag();
    CalcTexte();
}

void CTagInfo::CalcYmd()
{
    const TagZerlegung z = ZerlegeTag(m_Datum.GetTag());
    m_nJahr = static_cast<std::uint16_t>(z.jahr);
    m_nJahrKurz = static_cast<std::uint16_t>(z.jahr % 100);
    m_nMonat = static_cast<std::uint16_t>(z.monat);
    m_nMonatsTag = static_cast<std::uint16_t>(z.tag);
    m_nMonatsLaenge = static_cast<std::uint8_t>(z.monatsLaenge);
    m_nJahresTag = z.jahresTag;
    m_nJahresLaenge = z.jahresLaenge;
    m_nVorjahresLaenge = z.vorjahresLaenge;
}

void CTagInfo::CalcWochentag()
{
    const int n = m_Datum.GetTag();
    const int w = WochentagVon(n, GetWochentagOffset());
    m_nWochentag = static_cast<std::uint16_t>(w);
    m_strWochentag = WochentagName(w, 2);
    m_strWochentagKurz = WochentagName(w, 1);

    int e = m_nJahresTag - w + 4;
    if (e < 1) {
        e += m_nVorjahresLaenge;
    } else if (e > m_nJahresLaenge) {
        e -= m_nJahresLaenge;
    }
    m_nKW = static_cast<std::uint16_t>((e - 1) / 7 + 1);

    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int woche = (n - sj.m_ErsteWoche.GetTag()) / 7 + 1;
    m_nSchulwoche = static_cast<std::uint16_t>(woche < 0 ? 0 : woche);

    m_cWochenTyp = ' ';
    if (sj.m_nWochenTypen > 1) {
        m_cWochenTyp = m_pKalTag == nullptr ? 'A' : static_cast<char>('A' + (m_pKalTag->m_nWochenTyp - 1));
    }
}

void CTagInfo::CalcTexte()
{
    if (m_Datum.GetTag() == 0) {
        m_strYmd = "        ";
        m_strKurz = "**.**.";
        m_strMittel = "**.**.**";
        m_strLang = "**.**.****";
        return;
    }
    // Written by hand: a calendar builds these texts for every day of the
    // school year, and printf costs many times more.
    m_strYmd.clear();
    TagZahlAnhaengen(m_strYmd, m_nJahr, 4);
    TagZahlAnhaengen(m_strYmd, m_nMonat, 2);
    TagZahlAnhaengen(m_strYmd, m_nMonatsTag, 2);
    TagTextBauen(m_strKurz, m_nMonatsTag, m_nMonat, 0, 0, false);
    TagTextBauen(m_strMittel, m_nMonatsTag, m_nMonat, m_nJahrKurz, 2, true);
    TagTextBauen(m_strLang, m_nMonatsTag, m_nMonat, m_nJahr, 1, true);
}
