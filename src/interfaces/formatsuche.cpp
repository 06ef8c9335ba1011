#include "interfaces/formatsuche.h"

#include <memory>
#include <string>

#include "base/texttabelle.h"
#include "document/bildschirmsatz.h"
#include "timetable/stdformatstand.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

CStp* FindStpFormat(std::uint16_t typ, char art, std::string_view name, int& index)
{
    index = -1;
    const std::vector<CStp*> liste = GetStpListe();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const CStp* stp = liste[i];
        if (stp->m_nTyp != typ || stp->m_cArt != art) continue;
        if (index < 0) index = static_cast<int>(i);
        if (stp->m_strName == name) {
            index = static_cast<int>(i);
            return liste[i];
        }
    }
    return nullptr;
}

CMask0* FindMaskeDef(std::uint16_t typ, char art, std::string_view name, int& index)
{
    index = -1;
    const auto& masken = TheAnsichtenVerw().GetMasken();
    for (std::size_t i = 0; i < masken.size(); ++i) {
        CMask0& maske = *masken[i];
        if (maske.m_nTyp != typ || maske.m_cArt != art) continue;
        if (index < 0) index = static_cast<int>(i);
        if (maske.m_strName == name) {
            index = static_cast<int>(i);
            return &maske;
        }
    }
    return nullptr;
}

CMask0* FindMask(std::uint16_t typ, char art, std::string_view name, int& index)
{
    if (CMask0* maske = FindMaskeDef(typ, art, name, index)) return maske;
    const auto& masken = TheAnsichtenVerw().GetMasken();
    for (std::size_t i = 0; i < masken.size(); ++i) {
        const CMask0& maske = *masken[i];
        if (maske.m_nTyp == typ && maske.m_cArt == art && (maske.GetOptionByte(1) & CMask0::kStandard) != 0) {
            index = static_cast<int>(i);
            break;
        }
    }
    return nullptr;
}

CFenster* FindGruppenFenster(char art, std::string_view name, bool maske)
{
    int index = -1;
    if (maske) return FindMask(FensterTyp("Sd"), art, name, index);
    return FindStpFormat(FensterTyp("St"), art, name, index);
}

void FensterGruppenSucheAnmelden() { SetFensterGruppenSuche(&FindGruppenFenster); }

void FensterGruppenSucheAbmelden() { SetFensterGruppenSuche(nullptr); }

CScreenSet* FindScreenSet(std::string_view name, char art, int& index)
{
    auto& sets = TheFensterFenGru().m_aSets;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (sets[i].m_strName == name && sets[i].m_cModus == art) {
            index = static_cast<int>(i);
            return &sets[i];
        }
    }
    index = -1;
    return nullptr;
}

CStp* FindOrCreateStp(std::uint16_t typ, char art, int nummer, std::unique_ptr<CStp>* neu)
{
    for (CStp* stp : GetStpListe()) {
        if (stp->m_nTyp == typ && stp->m_cArt == art && stp->m_nFormat == nummer) return stp;
    }
    if (neu == nullptr) return nullptr;
    *neu = std::make_unique<CStp>();
    (*neu)->m_cArt = art;
    CStdFormatStand stand;
    (*neu)->InitGrundform(nummer, std::string(1, art) + std::to_string(nummer), "", stand);
    return neu->get();
}

std::string TextBeforeEquals(int n)
{
    const std::string text = LinguaText(n);
    return text.substr(0, text.find('='));
}
