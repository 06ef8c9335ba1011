#include "views/maske_abseinstellungen.h"

#include "model/absenzgrund.h"
#include "views/mask0.h"
#include "views/maske_abs.h"
#include "views/maske_va.h"

CAbsMaskenWerte AbsMaskenWerte(const CMaskeZeitraum& maske)
{
    CAbsMaskenWerte werte;
    const CMask0* def = maske.GetMask0();
    werte.m_bVeranstaltungsMaske = dynamic_cast<const CMaskeVA*>(&maske) != nullptr;
    if (def != nullptr) {
        werte.m_nFlags = static_cast<std::uint8_t>(def->GetOptionByte(1) & (kMaskOptionTag | kMaskOptionWoche));
        if (def->HatOption(CMaskeAbs::kOptionVeranstaltungen)) werte.m_nFlags2 |= CAbsMaskenWerte::kVeranstaltungen;
        if (werte.m_bVeranstaltungsMaske && def->HatOption(CMaskeVA::kOptionKombiKlassen)) {
            werte.m_nFlags2 |= CAbsMaskenWerte::kKombiKlassen;
        }
    }
    werte.m_pGrund = maske.m_pGrundFilter;
    werte.m_strGrundName = maske.m_strGrundName;
    return werte;
}

void AbsMaskenWerteAnwenden(CMaskeZeitraum& maske, const CAbsMaskenWerte& werte, bool ok)
{
    maske.m_pGrundFilter = werte.m_pGrund;
    if (!werte.m_bVeranstaltungsMaske) maske.m_strGrundName = werte.m_strGrundName;
    if (!ok) return;
    if (CMask0* def = maske.GetMask0()) {
        def->SetOptionBits(1, kMaskOptionTag | kMaskOptionWoche, false);
        def->SetOptionBits(1, werte.m_nFlags & (kMaskOptionTag | kMaskOptionWoche), true);
    }
    if (auto* va = dynamic_cast<CMaskeVA*>(&maske)) {
        va->ApplyEinstellungen(werte.m_pGrund, (werte.m_nFlags2 & CAbsMaskenWerte::kKombiKlassen) != 0);
    } else if (auto* abs = dynamic_cast<CMaskeAbs*>(&maske)) {
        if (werte.m_bNeuFuellen) abs->m_bNeuAufbau = true;
        abs->ApplyEinstellungen(werte.m_pGrund, (werte.m_nFlags2 & CAbsMaskenWerte::kVeranstaltungen) != 0);
    }
}
