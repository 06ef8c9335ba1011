#include <string_view>

#include "base/happ.h"
#include "model/koppzeile.h"
#include "model/landregeln_codes.h"
#include "model/landregeln_intern.h"
#include "model/landregeln_regionen.h"
#include "model/unt.h"

namespace {

constexpr int kUntcodesFeldZeilenText2 = 12690;
constexpr int kUntcodesFeldUntArt = 18437;
constexpr int kFeldUntTyp = 18438;
constexpr int kFeldUntGrund = 18439;

int PartnerSystemEinstellung()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt("DedUD", "Atlantis", 0, 1) : 0;
}

// The reason category of the lesson's line letter: 'k' 1, 'z' 2, else 0.
int GrundKategorie(const CUnt* unt)
{
    if (unt == nullptr || unt->m_aKoppZeilen.empty()) return 0;
    const char zeile = unt->m_aKoppZeilen.front().m_cZeile;
    return zeile == 'k' ? 1 : (zeile == 'z' ? 2 : 0);
}

bool IstKennzeichenBAY(std::string_view klein) { return klein == "knz" || klein == "lnz" || klein == "anz"; }

}  // namespace

int CLandRegelnUntCodes::CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt)
{
    switch (feldId) {
    case kUntcodesFeldUntArt:
        return FindUntArt(text) == -1 ? landregeln::AblehnenText("Ungültige Unterrichtsart!") : 1;
    case kFeldUntTyp:
        return FindUntTyp(text) == -1 ? landregeln::AblehnenText("Ungültiger Unterrichtstyp!") : 1;
    case kFeldUntGrund:
        return FindUntGrund(text, GrundKategorie(landregeln::AlsUnt(objekt))) == -1
                   ? landregeln::AblehnenText("Ungültiger Unterrichtsgrund!")
                   : 1;
    default:
        return 1;
    }
}

int CLandRegelnUntCodes::GetUntArtAnz()
{
    m_nPartnerSystem = PartnerSystemEinstellung();
    return static_cast<int>(m_nPartnerSystem == 1 ? UntArtenKurz().size() : UntArtenLang().size());
}

const CUntCodeZeile* CLandRegelnUntCodes::GetUntArt(int zeile)
{
    const auto zeilen = m_nPartnerSystem == 1 ? UntArtenKurz() : UntArtenLang();
    return &zeilen[static_cast<std::size_t>(zeile)];
}

int CLandRegelnUntCodes::FindUntArt(std::string_view text)
{
    GetUntArtAnz();
    return FindCodeZeile(m_nPartnerSystem == 1 ? UntArtenKurz() : UntArtenLang(), text);
}

int CLandRegelnUntCodes::GetUntGrundAnz() { return static_cast<int>(UntGruende().size()); }

const CUntGrundZeile* CLandRegelnUntCodes::GetUntGrund(int zeile)
{
    return &UntGruende()[static_cast<std::size_t>(zeile)];
}

int CLandRegelnUntCodes::FindUntGrund(std::string_view text, int /*kategorie*/)
{
    return FindGrundZeile(UntGruende(), text);
}

int CLandRegelnUntCodes::GetUntTypAnz() { return static_cast<int>(UntTypen().size()); }

const CUntCodeZeile* CLandRegelnUntCodes::GetUntTyp(int zeile) { return &UntTypen()[static_cast<std::size_t>(zeile)]; }

int CLandRegelnUntCodes::FindUntTyp(std::string_view text) { return FindCodeZeile(UntTypen(), text); }

int CLandRegelnBAY::CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt)
{
    if (feldId == kUntcodesFeldZeilenText2) {
        return landregeln::ZeilenText2Erlaubt(text, IstKennzeichenBAY) ? 1
                                                                       : landregeln::AblehnenText(
                                                                             "Ungültiger Zeilentext2 (mögliche "
                                                                             "Einträge: knz, lnz oder anz) !");
    }
    return CLandRegelnUntCodes::CheckFeld(feldId, text, objekt);
}
