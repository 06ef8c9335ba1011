// The sample texts of the field editor's fields and the start values of
// the begin and end fields.

#include "timetable/einstfeld.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "timetable/stp.h"

namespace {

// The coupling number in front of a sample text; none in the
// single-timetable heading.
std::string EinstKopplungsText(const CEinstFeld& feld, bool einzelTitel)
{
    return einzelTitel ? std::string() : std::to_string(feld.m_nKopplung);
}

}  // namespace

void CEinstFeld::SetKind(char art, const CStp* stp, bool einzelTitel)
{
    m_cArt = art;
    Setze(kElementFeld, false);
    int namensText = 0;
    std::string muster;
    // The kinds of their own come before the element lists of the same letter.
    const bool eigeneArt = std::string_view(")bBEstXxuNnPZz").find(art) != std::string_view::npos;
    const CElListe* liste = art > ' ' && !eigeneArt ? TheDaten().GetListe(art) : nullptr;
    if (liste != nullptr) {
        namensText = liste->m_nTextNr;
        muster = EinstKopplungsText(*this, einzelTitel);
        if (Hat(kLangname)) muster += '*';
        muster += LinguaText(liste->m_nTextNr, 1);
        Setze(kElementFeld, true);
    } else {
        switch (art) {
        case ')': {
            m_nStellen = static_cast<std::int16_t>(std::clamp<int>(m_nStellen, 2, 5));
            const std::string neunen = "99999)";
            muster = neunen.substr(neunen.size() - static_cast<std::size_t>(m_nStellen));
            break;
        }
        case 'b':
            muster = LinguaText(11518, 1);
            m_nStellen = static_cast<std::int16_t>(std::clamp<int>(m_nStellen, 1, 20));
            break;
        case 'B':
            if (stp != nullptr && (stp->m_nZeitOptionen & CStp::kZeitOption6) != 0 &&
                (stp->m_nZeitOptionen & CStp::kZeitOption5) == 0) {
                muster = "10.05 (105)";
                if (m_nStellen < 6) m_nStellen = 11;
            } else {
                muster = "10.05";
            }
            break;
        case 'E': muster = "10.55"; break;
        case 's': muster = LinguaText(6521, 2); break;
        case 't': namensText = Hat(kLangname) ? 1002 : 1001; break;
        case 'X': muster = EinstKopplungsText(*this, einzelTitel) + LinguaText(1003, 2); break;
        case 'x':
            muster = m_strText;
            m_nStellen = static_cast<std::int16_t>(m_strText.size() + 1);
            break;
        case 'u': muster = EinstKopplungsText(*this, einzelTitel) + LinguaText(11062, 4); break;
        case 'N': muster = LinguaText(11215, 2); break;
        case 'n': muster = LinguaText(11215, 2) + " " + LinguaText(1002, 2); break;
        case 'P': namensText = 6018; break;
        case 'Z': muster = "+3"; break;
        case 'z': namensText = 22125; break;
        default: muster = "Test-Text-xxxxxx"; break;
        }
        if (Hat(kLangname)) muster += "-xxxxxxxxxxxxxxxxxxxx";
    }
    // A kind with a name text shows that name as its sample.
    if (art == 't' || art == 'P' || art == 'z') muster = LinguaText(namensText, 1);
    m_nNamensText = namensText;
    m_strMuster = std::move(muster);
}

void CEinstFeld::SetTimeDefaults(CStp& stp, bool nurBeginn, int randBreite)
{
    if (m_cArt == 'B') {
        stp.m_nZeitOptionen = static_cast<std::uint8_t>(stp.m_nZeitOptionen & ~(CStp::kZeitOption5 | CStp::kZeitOption6));
        stp.m_nZeitOptionen = static_cast<std::uint8_t>(stp.m_nZeitOptionen |
                                                        (nurBeginn ? CStp::kZeitOption5 : CStp::kZeitOption6));
    } else if (m_cArt == 'E') {
        Setze(kVerankert, true);
        m_nAusrichtung = kRechts;
    } else {
        return;
    }
    m_nX = randBreite / 2;
    m_nY = -(randBreite / 2);
    m_nProzent = 60;
}
