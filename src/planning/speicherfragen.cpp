#include "planning/speicherfragen.h"

#include <utility>

#include "base/meldung.h"
#include "base/programm.h"
#include "model/unt.h"
#include "model/zeitraster.h"

namespace {

struct CHalbeStundeDialogHaken {
    using Typ = HalbeStundeDialog;
};

HalbeStundeDialog& SpeicherfragenHalbDialog()
{
    return TheDienste().Wert<CHalbeStundeDialogHaken>();
}

struct CBlockSpeichernDialogHaken {
    using Typ = BlockSpeichernDialog;
};

BlockSpeichernDialog& SpeicherfragenBlockDialog()
{
    return TheDienste().Wert<CBlockSpeichernDialogHaken>();
}

std::string SpeicherfragenSlotText(int stunde)
{
    const CZrStunde* zr = stunde > 0 ? TheZeitraster().GetStunde(stunde) : nullptr;
    return zr != nullptr ? zr->m_strName : std::string();
}

}  // namespace

int CBlockSpeichernWerte::CollisionFlags() const
{
    return (bKlaKollision ? 0x2 : 0) | (bLeKollision ? 0x200 : 0) | (bRaumKollision ? 0x400 : 0);
}

std::string CBlockSpeichernWerte::HinderndText() const
{
    return MeldungText(-1302502) + "\n" + MeldungText(-1302503) + " " + std::to_string(nHindernd);
}

std::string CBlockSpeichernWerte::StundenText() const
{
    return SpeicherfragenSlotText(nVon) + " --> " + SpeicherfragenSlotText(nNach);
}

std::string CBlockSpeichernWerte::PartnerText() const
{
    if (pPartner == nullptr) return {};
    return MeldungText(-5026803) + " " + pPartner->GetNrText(CUnt::kTextMitTitel);
}

bool CHalbeStundeWerte::OhneGanz() const { return pUnt != nullptr && pUnt->CountOffeneStd() == 1; }

void CHalbeStundeWerte::Vorbelegen() { Waehle(OhneGanz() ? 1 : 0); }

void CHalbeStundeWerte::Waehle(int knopf)
{
    nGanz = knopf == 0 ? 0 : -1;
    nErste = knopf == 1 ? 0 : -1;
    nZweite = knopf == 2 ? 0 : -1;
}

int CHalbeStundeWerte::Antwort() const
{
    if (nGanz == 0) return 2;
    if (nErste == 0) return 4;
    return 8;
}

std::string CHalbeStundeWerte::KnopfText(int knopf) const
{
    const int zeile = knopf == 0 ? 2 : (nBloecke > 1 ? 4 + knopf : 2 + knopf);
    return MeldungText(-(1304000 + zeile));
}

std::string CHalbeStundeWerte::ZeitText() const
{
    return MeldungText(-1161101) + " " + SpeicherfragenSlotText(nStunde);
}

HalbeStundeDialog SetHalbeStundeDialog(HalbeStundeDialog dialog)
{
    return std::exchange(SpeicherfragenHalbDialog(), std::move(dialog));
}

int AskHalfPeriod(CUnt& unt, int stunde, int bloecke)
{
    if ((unt.m_nFlags & CUnt::kHalbeStunde) == 0 || (unt.m_nZustand1 & CUnt::kZ1KeineHalbe) != 0) return 2;
    CHalbeStundeWerte werte;
    werte.pUnt = &unt;
    werte.nStunde = stunde;
    werte.nBloecke = bloecke;
    werte.Vorbelegen();
    const HalbeStundeDialog& dialog = SpeicherfragenHalbDialog();
    if (!dialog || !dialog(werte)) return 1;
    return werte.Antwort();
}

BlockSpeichernDialog SetBlockSpeichernDialog(BlockSpeichernDialog dialog)
{
    return std::exchange(SpeicherfragenBlockDialog(), std::move(dialog));
}

bool AskBlockSpeichern(CBlockSpeichernWerte& werte)
{
    const BlockSpeichernDialog& dialog = SpeicherfragenBlockDialog();
    if (!dialog) {
        werte.bTausch = werte.bTauschAnbieten;
        return true;
    }
    return dialog(werte);
}
