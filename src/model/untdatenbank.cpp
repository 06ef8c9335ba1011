#include "model/untdatenbank.h"

#include <algorithm>
#include <array>
#include <deque>

#include "base/meldung.h"
#include "base/programm.h"
#include "model/element.h"

namespace {

constexpr int kBlock = 5;

struct Dienst {
    CUntDbDienst* dienst = nullptr;
    std::deque<ReservierteUntNummer> reserve;
};

struct CUntDbDienstHaken {
    using Typ = Dienst;
};

Dienst& TheDienst()
{
    return TheDienste().Wert<CUntDbDienstHaken>();
}

}  // namespace

CUntDbDienst* GetUntDbDienst() { return TheDienst().dienst; }

void SetUntDbDienst(CUntDbDienst* dienst)
{
    TheDienst().dienst = dienst;
    TheDienst().reserve.clear();
}

bool IsUntDbModus() { return GetUntDbDienst() != nullptr && GetUntDbDienst()->IsDbModus(); }

bool IsUntDbLaden() { return GetUntDbDienst() != nullptr && GetUntDbDienst()->IsDbLaden(); }

bool NaechsteUntNummer(ReservierteUntNummer& nummer, bool nehmen)
{
    if (!IsUntDbModus()) return false;
    auto& reserve = TheDienst().reserve;
    if (reserve.empty()) {
        std::array<ReservierteUntNummer, kBlock> block{};
        if (!GetUntDbDienst()->ReserviereNummern(block)) return false;
        reserve.assign(block.begin(), block.end());
    }
    nummer = reserve.front();
    if (nehmen) reserve.pop_front();
    return true;
}

namespace {

constexpr std::array kBekannteAktionen{CDb::kAktionFormat, CDb::kAktionMaske, CDb::kAktionAlias,      CDb::kAktionUntGruppe, CDb::kAktionAbsenz,
                                       CDb::kAktionAbsenzZeit, CDb::kAktionLehrplan,  CDb::kAktionVertretung,
                                       CDb::kAktionStudent,    CDb::kAktionElement,   CDb::kAktionUnt,
                                       // a teacher's qualification entries and statistics pairs
                                       CDb::GetArtNr('L'),
                                       // the view table of the static window descriptors
                                       12};

bool IstBekannteAktion(int aktion)
{
    return std::find(kBekannteAktionen.begin(), kBekannteAktionen.end(), aktion) != kBekannteAktionen.end();
}

}  // namespace

int CDb::UpdateDb(CUnt& unt, int aktion, int unterCode, int modus, int optionen)
{
    if (!IsUntDbModus()) return 0;
    return GetUntDbDienst()->UpdateDb(unt, aktion, unterCode, modus, optionen);
}

int CDb::UpdateDb(CElement0& objekt, int aktion, int unterCode, int modus, int optionen)
{
    if (!IsUntDbModus()) return 0;
    if (!IstBekannteAktion(aktion)) {
        ShowMeldungText("UpdateDb Falscher Parameter WasTun");
        return 0;
    }
    if (aktion == kAktionElement && modus == kModusAendern) {
        if (auto* element = dynamic_cast<CElement*>(&objekt); element != nullptr && element->GetNummer() == 0) {
            modus = kModusNeu;
        }
    }
    return GetUntDbDienst()->UpdateDbObjekt(objekt, aktion, unterCode, modus, optionen);
}

int CDb::UpdateDb(CBandBed& bedingung, int modus)
{
    if (!IsUntDbModus()) return 0;
    return GetUntDbDienst()->UpdateDbBandBed(bedingung, modus);
}

int CDb::UpdateDbListe(char art, int aktion, int modus, int optionen)
{
    if (!IsUntDbModus()) return 0;
    return GetUntDbDienst()->UpdateDbListe(art, aktion, modus, optionen);
}

int CDb::UpdateDbTag(int tag, int aktion, int unterCode, int modus, int optionen)
{
    if (!IsUntDbModus()) return 0;
    return GetUntDbDienst()->UpdateDbTag(tag, aktion, unterCode, modus, optionen);
}

int CDb::UpdateDbKlausur(int nummer, int aktion, int unterCode, int modus)
{
    if (!IsUntDbModus()) return 0;
    return GetUntDbDienst()->UpdateDbKlausur(nummer, aktion, unterCode, modus);
}

int CDb::QueueElement(const void* hoerer, int& zaehler, int aktion)
{
    if (!IsUntDbModus()) return 0;
    return GetUntDbDienst()->QueueElement(hoerer, zaehler, aktion);
}

int CDbTabUser::CheckEdit(const CElement0* objekt, int art, int unterArt, int modus, int /*reserve*/)
{
    if (!IsUntDbModus()) return 1;
    return GetUntDbDienst()->CheckEdit(objekt, art, unterArt, modus);
}

int CDbTabUser::CheckEdit(const CUnt& unt, int art, int unterArt, int modus)
{
    if (!IsUntDbModus()) return 1;
    return GetUntDbDienst()->CheckEditUnt(unt, art, unterArt, modus);
}

void CDbTabUser::ResetRecht()
{
    if (IsUntDbModus()) GetUntDbDienst()->ResetRecht();
}

int CDbTabUser::HatRecht(int recht, int unter, int modus)
{
    if (!IsUntDbModus()) return 1;
    return GetUntDbDienst()->HatRecht(recht, unter, modus);
}

int CDbTabUser::CheckAlleinBenutzer(int recht, int unter, int flag)
{
    if (!IsUntDbModus()) return 1;
    return GetUntDbDienst()->CheckAlleinBenutzer(recht, unter, flag);
}

int CDb::BeginAktion(int aktion, int a, int b)
{
    return IsUntDbModus() ? GetUntDbDienst()->BeginAktion(aktion, a, b) : 1;
}

void CDb::EndAktion(int aktion, int a, int b)
{
    if (IsUntDbModus()) GetUntDbDienst()->EndAktion(aktion, a, b);
}
