// The test school's elements rewritten into the language of the texts.

#include <array>

#include "base/texttabelle.h"
#include "base/textrand.h"
#include "model/detail/testschultext.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/standardnamen.h"
#include "model/sttafel.h"

namespace {

constexpr int kFelder = 7;

// The text after '=' cut at '*' into seven fields; text beyond the
// seventh is dropped.
std::array<std::string, kFelder> EntryFelder(std::string_view rest)
{
    std::array<std::string, kFelder> felder;
    for (int i = 0; i < kFelder; ++i) felder[static_cast<std::size_t>(i)] = SternTeil(rest, i + 1);
    return felder;
}

}  // namespace

void CElement::TranslateTestRefs()
{
    switch (m_cArt) {
    case 'R': {
        auto& raum = static_cast<CRaum&>(*this);
        raum.m_strGang1 = TranslateGangRef(raum.m_strGang1);
        raum.m_strGang2 = TranslateGangRef(raum.m_strGang2);
        break;
    }
    case 'L':
        for (CLbef& lbef : static_cast<CLe&>(*this).m_aLbef) lbef.m_strFach = TranslateFachRef(lbef.m_strFach);
        break;
    case 'S':
        for (CSttFach& zeile : static_cast<CStTafel&>(*this).m_aFaecher) zeile.m_strFach = TranslateFachRef(zeile.m_strFach);
        break;
    default:
        // A student's course choices hold their subjects as links, which
        // follow the subjects' new names.
        break;
    }
}

void CElement::TranslateTestData(int flags)
{
    if ((flags & 1) != 0) {
        TranslateTestRefs();
        return;
    }
    const std::string entry = GetTestEntry(m_strName);
    const std::size_t gleich = entry.find('=', 1);
    if (entry.empty() || gleich == std::string::npos) return;
    m_strName = GetrimmtText(std::string_view(entry).substr(0, gleich));
    const auto felder = EntryFelder(std::string_view(entry).substr(gleich + 1));
    m_strLangname = GetrimmtText(felder[0]);
    switch (m_cArt) {
    case 'L': {
        auto& le = static_cast<CLe&>(*this);
        le.m_strVorname = felder[1];
        le.m_strTitel = felder[2];
        m_strText = felder[3];
        if (GetTextSprache() != "DE") le.m_strStatus.clear();
        break;
    }
    case 'F':
        static_cast<CFa&>(*this).m_strFachgruppe = felder[1];
        m_strText = felder[2];
        break;
    default: m_strText = felder[1]; break;
    }
}
