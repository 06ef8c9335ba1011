#include "model/untdatenbank.h"

#include <array>
#include <deque>

#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/programm.h"
#include "base/utf8.h"
#include "model/element.h"
#include "model/unt.h"

namespace {

constexpr int kBlock = 5;
constexpr int kTextZuLang = 90830;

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

bool DbTextPasst(int feldId, std::string_view feldName, std::string_view text)
{
    if (!IsUntDbModus()) return true;
    const std::size_t grenze = GetUntDbDienst()->TextGrenze(feldId);
    const std::size_t laenge = Utf8Zeichenzahl(text);
    if (grenze == 0 || laenge <= grenze) return true;
    // Cut on the way, the text would reach the other users shorter than
    // this program keeps it.
    ShowMeldungText(FormatLinguaText(kTextZuLang, 1, std::string(feldName).c_str(), static_cast<int>(grenze),
                                     static_cast<int>(laenge)));
    return false;
}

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

std::int32_t NeueDbNummer(int aktion)
{
    if (!IsUntDbModus()) return 0;
    return GetUntDbDienst()->NeueNummer(aktion);
}

int CDb::UpdateDb(CUnt& unt, int aktion, int unterCode, int modus, int optionen)
{
    if (!IsUntDbModus()) return 0;
    return GetUntDbDienst()->UpdateDb(unt, aktion, unterCode, modus, optionen);
}

int CDb::UpdateDb(CElement0& objekt, int aktion, int unterCode, int modus, int optionen)
{
    if (!IsUntDbModus()) return 0;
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

namespace {

// Flag bit 1 of an edit check: the edit rights, and the department check.
constexpr int kEditBearbeiten = 0x02;

// The kind letter whose elements the department restricts: the letter of
// the table code, or the object's own for the element code.
bool IstAbteilungsArt(const CElement& element, int art)
{
    char buchstabe = ' ';
    for (const char k : {'K', 'L', 'R', 'T'}) {
        if (CDb::GetArtNr(k) == art) buchstabe = k;
    }
    if (art == CDb::kAktionElement) buchstabe = element.m_cArt;
    return buchstabe == 'K' || buchstabe == 'L' || buchstabe == 'R' || buchstabe == 'T';
}

}  // namespace

int CDbTabUser::CheckEdit(const CElement0* objekt, int art, int unterArt, int flags, int modus)
{
    if ((flags & kEditBearbeiten) != 0) {
        if (const auto* element = dynamic_cast<const CElement*>(objekt);
            element != nullptr && IstAbteilungsArt(*element, art) && element->CheckAktAbt(1) == 0)
            return 0;
    }
    if (!IsUntDbModus()) return 1;
    return GetUntDbDienst()->CheckEditModus(objekt, art, unterArt, flags, modus);
}

int CDbTabUser::CheckEdit(const CUnt& unt, int art, int unterArt, int flags)
{
    if ((flags & kEditBearbeiten) != 0 && art == CDb::kAktionUnt && unt.CheckAktAbt(CUnt::kAbtMeldung) == 0) return 0;
    if (!IsUntDbModus()) return 1;
    return GetUntDbDienst()->CheckEditUnt(unt, art, unterArt, flags);
}

int CDbTabUser::CheckRecht(int recht, int unter, int flags)
{
    if (!IsUntDbModus()) return 1;
    return GetUntDbDienst()->CheckRecht(recht, unter, flags);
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
