#include "model/absenzgrund.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "base/kennbuchstaben.h"
#include "model/daten.h"
#include "model/elliste.h"

namespace {

// The reason flags in the order their letters are written.
constexpr std::array<FlagBuchstabe, 4> kGrundBuchstaben{{
    {'A', CAbsenzGrund::kA},
    {'G', CAbsenzGrund::kG},
    {'F', CAbsenzGrund::kF},
    {'Z', CAbsenzGrund::kZ},
}};

}  // namespace

CAbsenzGrund::CAbsenzGrund() { CAbsenzGrund::Reset(); }

void CAbsenzGrund::Reset()
{
    m_nGrundFlags = 0;
    m_cArt = 'W';
    m_nGrundFlags = kStandardFlags;
}

void CAbsenzGrund::WriteFlagLetters(std::string& text) const
{
    CElement::WriteFlagLetters(text);
    AppendFlagLetters(text, m_nGrundFlags, kGrundBuchstaben);
}

void CAbsenzGrund::ReadFlagLetters(std::string_view text)
{
    CElement::ReadFlagLetters(text);
    ReadFlagLetterBits(text, m_nGrundFlags, kGrundBuchstaben);
}

bool CAbsenzGrund::IstKrankGrund(const CAbsenzGrund* grund)
{
    if (grund == nullptr) return false;
    for (const std::string_view name : {"001", "013", "028", "029"}) {
        if (grund->m_strName == name) return true;
    }
    return false;
}

CAbsenzGrund& CAbsenzGrund::AddAtGrund(int nummer, std::string_view langname, char merkmal, std::uint8_t flags)
{
    CElListe& liste = *TheDaten().GetListe('W');
    auto grund = std::make_unique<CAbsenzGrund>();
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "%03d", nummer);
    grund->m_strName = name.data();
    grund->m_strLangname = std::string(langname);
    grund->m_aMerkmale = {static_cast<std::uint8_t>(merkmal)};
    grund->m_nGrundFlags = flags;
    grund->m_nNummer = liste.GetSize() + 1;
    return static_cast<CAbsenzGrund&>(*liste.Add(std::move(grund)));
}

void CreateAtAbsenzGruende()
{
    struct AtGrund {
        int nummer;
        std::string_view langname;
        char merkmal;
        std::uint8_t flags;
    };
    constexpr std::uint8_t gz = CAbsenzGrund::kG | CAbsenzGrund::kZ;
    constexpr std::uint8_t z = CAbsenzGrund::kZ;
    static constexpr std::array<AtGrund, 27> kListe{{
        {1, "Krankheit", 'K', z},
        {2, "1-tägige Schulveranstaltung", 'V', 0},
        {3, "2-3-tägige Schulveranstaltung", 'V', gz},
        {4, "mehr als 3-tägige Schulveranstaltung", 'V', gz},
        {5, "Karenzurlaub nach Mutterschutz", 'B', gz},
        {6, "Sonstiger Karenzurlaub", 'K', gz},
        {7, "Beschäftigungsverbot gem Mutterschutz", 'B', gz},
        {8, "Pflegefreistellung", 'P', z},
        {9, "Waffenübung", 'W', gz},
        {10, "Präsenzdienst", 'W', gz},
        {11, "Lehrerfortbildung", 'F', gz},
        {12, "Sonstige Gründe", 'S', gz},
        {13, "Sonderurlaub", 'U', gz},
        {14, "Tod", 'S', gz},
        {15, "Pension", 'S', gz},
        {16, "Ausscheiden", 'S', gz},
        {17, "Versetzung", 'S', gz},
        {18, "Freigestellt lt. Stellenplan", 'S', gz},
        {22, "Maturakommission", 'M', gz},
        {23, "Maturaaufsicht", 'M', gz},
        {24, "Dienstauftrag", 'D', 0},
        {25, "Sonstige Absenz", 'S', gz},
        {26, "Gewerkschaft", 'G', 0},
        {27, "Dienststellenversammlung", 'G', 0},
        {28, "Kuraufenthalt", 'K', gz},
        {29, "Dienst-Wegunfall", 'K', gz},
        {999, "Matura für Klassen !!", 'M', gz},
    }};
    CElListe* liste = TheDaten().GetListe('W');
    if (liste == nullptr) return;
    liste->DeleteAll();
    for (const AtGrund& grund : kListe) CAbsenzGrund::AddAtGrund(grund.nummer, grund.langname, grund.merkmal, grund.flags);
}
