#include "report/ueberschriftfelder.h"

#include <array>
#include <cstdlib>

#include "base/texttabelle.h"

namespace {

// Text codes -(number * 100 + line) of the field kinds, indexed by kind.
constexpr std::array<int, kUeberschriftFeldarten + 1> kUeberschriftFeldCodes = {
    0,         -4040501, -4040502, -4040503, -4040504, -4040505, -4040506, -4040507, -4040508, -4040509, -4040601,
    -4040602,  -4040603, -4040604, -4040605, -4040606, -4040607, -4040608, -4040609, -4040701, -4040702, -4040703,
    -4040704,  -605601,  -4040706, -4040707, -4040708, -4040709, -4040801, -4040802, -4040803, -4040804,
};

int UeberschriftZahl(std::string_view text)
{
    return std::atoi(std::string(text).c_str());
}

}  // namespace

int CIntPaar::Parse(std::string_view text)
{
    const std::size_t strich = text.find('/');
    if (text.empty() || strich == std::string_view::npos) return 0;
    const int art = UeberschriftZahl(text.substr(0, strich));
    if (art <= 0) return 0;
    const int groesse = UeberschriftZahl(text.substr(strich + 1));
    m_nArt = art;
    m_nGroesse = groesse > 0 ? groesse : 0;
    return 1;
}

std::string CIntPaar::GetText() const
{
    if (m_nArt <= 0) return {};
    return std::to_string(m_nArt) + "/" + std::to_string(m_nGroesse);
}

void CObjListe::SetTyp(int typ)
{
    m_nTyp = typ;
    if (!m_apEintraege.empty()) return;
    if (typ == kTypKurs || typ == kTypKursListe) {
        Add(5, 200);
        Add(6, 150);
        Add(8, 100);
    } else if (typ == kTypStudent || typ == kTypStudentListe) {
        Add(10, 200);
        Add(12, 150);
        Add(13, 150);
    }
}

std::string CObjListe::GetText() const
{
    std::string text;
    for (const auto& eintrag : m_apEintraege) {
        if (eintrag->m_nArt <= 0) continue;
        if (!text.empty()) text += '~';
        text += eintrag->GetText();
    }
    return text;
}

void CObjListe::SetText(std::string_view text)
{
    DeleteAll();
    while (!text.empty()) {
        const std::size_t trenner = text.find('~');
        const std::string_view stueck = text.substr(0, trenner);
        auto eintrag = std::make_unique<CIntPaar>(0, 100);
        if (eintrag->Parse(stueck) != 0) m_apEintraege.push_back(std::move(eintrag));
        if (trenner == std::string_view::npos) break;
        text.remove_prefix(trenner + 1);
    }
}

std::string UeberschriftFeldText(int art)
{
    if (art < 1 || art > kUeberschriftFeldarten) return {};
    const int code = -kUeberschriftFeldCodes[static_cast<std::size_t>(art)];
    return LinguaText(code / 100, code % 100);
}
