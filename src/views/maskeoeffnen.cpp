#include "views/maskeoeffnen.h"

#include <map>
#include <utility>

#include "base/progmodus.h"
#include "base/programm.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeoeffnen_vtr.h"
#include "substitution/substitutionbefehle.h"
#include "views/viewsbefehle.h"

using namespace masktyp;

namespace {

struct CMaskenFensterOeffnerHaken {
    using Typ = MaskenFensterOeffner;
};

MaskenFensterOeffner& RegistrierterOeffner()
{
    return TheDienste().Wert<CMaskenFensterOeffnerHaken>();
}

}  // namespace

void SetMaskenFensterOeffner(MaskenFensterOeffner oeffner) { RegistrierterOeffner() = std::move(oeffner); }

bool MaskenFensterOeffnen(CMask0& maske)
{
    const MaskenFensterOeffner& oeffner = RegistrierterOeffner();
    return oeffner && oeffner(maske);
}

namespace {

struct CAnsichtsFensterOeffnerHaken {
    using Typ = std::map<std::uint16_t, AnsichtsFensterOeffner>;
};

std::map<std::uint16_t, AnsichtsFensterOeffner>& AnsichtsOeffner()
{
    return TheDienste().Wert<CAnsichtsFensterOeffnerHaken>();
}

}  // namespace

void SetAnsichtsFensterOeffner(std::uint16_t typ, AnsichtsFensterOeffner oeffner)
{
    if (oeffner) {
        AnsichtsOeffner()[typ] = std::move(oeffner);
    } else {
        AnsichtsOeffner().erase(typ);
    }
}

bool AnsichtsFensterOeffnen(CAnsicht& ansicht)
{
    const auto it = AnsichtsOeffner().find(ansicht.m_nTyp);
    return it != AnsichtsOeffner().end() && it->second(ansicht);
}

bool HatAnsichtsFensterOeffner(std::uint16_t typ) { return AnsichtsOeffner().contains(typ); }

void CAnsicht::Open(int /*argument*/)
{
    // The view is the one being opened; the frames of the absence and
    // reduction masks and the placement-only views open nothing themselves.
    TheAnsichtenVerw().SetAktAnsicht(this);
    if (m_nTyp == kAb || m_nTyp == kLR || m_nTyp == kTT) return;
    AnsichtsFensterOeffnen(*this);
}

void CMask0::Open(int /*argument*/)
{
    if (CProgModus::IsLightModus()) SetLightFelder();
    TheAnsichtenVerw().SetAktMaske(this);
    // The absence, reduction, substitution and event masks open their own
    // frames; the shell's opener tells them apart by the type.
    MaskenFensterOeffnen(*this);
}

CMask0* MaskeOeffnen(char art, std::uint32_t typ)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    if (typ == 1) typ = kSd;
    if (art == '?') typ = kMa;
    if (art == ' ' && IstVertretungsBefehl(typ)) return VertretungsMaskeOeffnen(typ);
    // The lesson masks of classes and teachers and the overviews of lesson
    // views and timetable formats by their menu commands.
    if (art == ' ' && (typ == befehl::kUntKlassen || typ == befehl::kUntLehrer)) {
        art = typ == befehl::kUntKlassen ? 'K' : 'L';
        typ = kUn;
    } else if (art == ' ' && typ == befehl::kUnterrichtsAnsichten) {
        art = '?';
        typ = kMu;
    } else if (art == ' ' && typ == befehl::kAnsichtenUebersicht) {
        art = '?';
        typ = kMs;
    } else if (art == ' ' && typ == befehl::kVtrAnsichten) {
        VertretungsModusSetzen(true);
        art = '?';
        typ = kMv;
    }
    const auto code = static_cast<std::uint16_t>(typ);
    const bool standardTyp = code == kUn || code == kSd || code == kMa || code == kMu || code == kMs || code == kMv ||
                             code == kVr || code == kLR || code == kZw;
    CMask0* maske = nullptr;
    if (!verw.GetMasken().empty() && standardTyp) {
        verw.SetAktMaske(nullptr);
        maske = verw.GetMask0(art, code);
    }
    if (maske == nullptr) maske = &verw.AppendMask0(verw.CreateMask0(art, code));
    if (maske->GetMaske() == nullptr) {
        maske->Open(0);
    } else if (maske->GetMaske()->m_fnFensterVorn) {
        // An open mask's window comes to the front.
        maske->GetMaske()->m_fnFensterVorn();
    }
    return maske;
}

int CAnsichtenVerw::OpenByCommand(int id)
{
    VergebeMenueBefehle();
    int geoeffnet = 0;
    for (const auto& maske : m_apMasken) {
        const bool passt = id == befehl::kUntFaecher ? maske->m_strName == "U-Fac" : maske->m_nMenueBefehl == id;
        if (!passt) continue;
        if (maske->GetMaske() == nullptr) maske->Open(0);
        geoeffnet = 1;
    }
    return geoeffnet;
}

void CAnsichtenVerw::VergebeMenueBefehle()
{
    int stammdaten = befehl::kStammMaskeErste;
    int unterricht = befehl::kUntMaskeErste;
    for (const auto& maske : m_apMasken) {
        maske->m_nMenueBefehl = 0;
        if ((maske->GetOptionByte(2) & CMask0::kMenueEintrag) == 0) continue;
        if (maske->GetTyp() == kSd && stammdaten <= befehl::kStammMaskeLetzte) maske->m_nMenueBefehl = stammdaten++;
        if (maske->GetTyp() == kUn && unterricht <= befehl::kUntMaskeLetzte) maske->m_nMenueBefehl = unterricht++;
    }
}
