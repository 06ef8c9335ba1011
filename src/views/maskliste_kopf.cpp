// The absence header of the substitution day list: its rows in the part of
// the day's absences, a label column and a text column.

#include <string>
#include <vector>

#include "calendar/kalender.h"
#include "base/taginfo.h"
#include "substitution/tavero.h"
#include "views/mask0.h"
#include "views/maskliste.h"
#include "views/maskliste_abskopf.h"

namespace {

// A portrait page's printable width (0.01 inch) and the average character
// width of the list font before the list was laid out.
constexpr int kStandardBreite = 750;
constexpr int kStandardZeichenBreite = 7;

// The lines of a day's message (breaks as CR LF or LF); an empty message
// keeps one empty line.
std::vector<std::string> MeldungsZeilen(const std::string& text)
{
    std::vector<std::string> zeilen(1);
    for (const char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            zeilen.emplace_back();
        } else {
            zeilen.back() += c;
        }
    }
    return zeilen;
}

}  // namespace

int CMaskListe::AbsKopfZeichen() const
{
    const bool gemessen = m_masse.nSeitenBreite > 0 && m_masse.nZeichenBreite > 0;
    const CTavero& tavero = TheTavero();
    return abskopf::ZeichenProZeile(gemessen ? m_masse.nSeitenBreite : kStandardBreite,
                                    gemessen ? m_masse.nZeichenBreite : kStandardZeichenBreite, tavero.m_nAbsKopf1,
                                    (tavero.m_Flags3 & CTavero::kKopfSchmaler) != 0);
}

void CMaskListe::KopfZeile(const std::string& links, const std::string& rechts, std::uint32_t code)
{
    if (m_nAbsKopfBand == 0) {
        m_nAbsKopfBand = Teil(kTeilAbsenzen, 1);
        m_nKopfZelle1 = NeueZelle(m_nAbsKopfBand, 1);
        m_nKopfZelle2 = NeueZelle(m_nAbsKopfBand);
    }
    SetText(m_nKopfZelle1, links);
    SetText(m_nKopfZelle2, rechts);
    NeueZeile(m_nAbsKopfBand, code);
}

void CMaskListe::AbsenzKopf(int von, int bis)
{
    // Gap: no rule says what sets the list's first-page switch, so a single
    // day's header gets no separator row in front.
    for (int tag = von; tag <= bis && tag > 0; ++tag) {
        if (von != bis) KopfZeile(" ", CTagInfo(tag).m_strKurz, kKopfDatumZeile);
        AbsenzKopfTag(tag);
    }
}

void CMaskListe::AbsenzKopfTag(int tag)
{
    CKalender& kalender = TheKalender();
    if (!kalender.HatTag(tag)) return;
    CKalTag& kalTag = *kalender.GetTag(tag);
    const int zeichen = AbsKopfZeichen();
    // The day's messages that the list shows, a row per line.
    const char maskArt = m_pMaske != nullptr ? m_pMaske->GetArt(2) : ' ';
    for (const CKalTagText& meldung : kalTag.m_Texte) {
        if (!MeldungGezeigt(maskArt, meldung)) continue;
        for (const std::string& zeile : MeldungsZeilen(meldung.m_Text)) KopfZeile(" ", zeile, 0);
    }
    if (!kalTag.m_FreieStunden.empty()) FreieStundenZeile(kalTag);
    if (m_pMaske == nullptr) return;
    abskopf::CAuswahl auswahl;
    auswahl.lehrer = m_pMaske->HatOption(kOptionKopfLehrer);
    auswahl.klassen = m_pMaske->HatOption(kOptionKopfKlassen);
    auswahl.raeume = m_pMaske->HatOption(kOptionKopfRaeume);
    auswahl.gruende = true;
    for (const abskopf::CZeile& zeile : abskopf::AbsenzZeilen(kalTag, auswahl, zeichen)) KopfZeile(zeile.first, zeile.second, 0);
}

void CMaskListe::FreieStundenZeile(const CKalTag& tag)
{
    KopfZeile(abskopf::FreieStundenLabel() + ": ", abskopf::FreieStunden(tag), 0);
}

bool CMaskListe::TagHatAbsenzen(int tag)
{
    const CKalender& kalender = TheKalender();
    return kalender.HatTag(tag) && abskopf::TagHatAbsenzen(*kalender.GetTag(tag));
}
