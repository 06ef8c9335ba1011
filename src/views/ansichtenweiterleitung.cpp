// The views manager's registrations for the lower folders. The manager and
// its value lines belong to a school, the registrations to the program: each
// registered object passes its calls on to the current school's manager.

#include "base/programm.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeoeffnen.h"
#include "views/maskspalten.h"
#include "views/wertzeilenlu.h"

namespace {

class CMaskenDateiWeiterleitung final : public IMaskenDatei {
public:
    void Leeren() override { TheAnsichtenVerw().Leeren(); }
    void PrepareMaskenLoad() override { TheAnsichtenVerw().PrepareMaskenLoad(); }
    void FinishMaskenLoad() override { TheAnsichtenVerw().FinishMaskenLoad(); }
    void CloseMaskenData() override { TheAnsichtenVerw().CloseMaskenData(); }
    void StandardMaskenAnlegen() override { TheAnsichtenVerw().StandardMaskenAnlegen(); }
    void ReadMaskenRecord(std::string_view line) override { TheAnsichtenVerw().ReadMaskenRecord(line); }
    void ReadAnsichtRecord(std::string_view line) override { TheAnsichtenVerw().ReadAnsichtRecord(line); }
    int GetDefinitionen() const override { return TheAnsichtenVerw().GetDefinitionen(); }
    void WriteDefinition(int index, CAsciZeilen& zeilen) override { TheAnsichtenVerw().WriteDefinition(index, zeilen); }
    const std::vector<CFenster*>& FensterListe(bool masken) override { return TheAnsichtenVerw().FensterListe(masken); }
};

class CMaskenDiensteWeiterleitung final : public IMaskenDienste {
public:
    void CloseZwMasks() override { TheAnsichtenVerw().CloseZwMasks(); }
    [[nodiscard]] bool HatMasken() const override { return !TheAnsichtenVerw().GetMasken().empty(); }
    void SichereMaske(char art, std::uint16_t typ, int variante) override
    {
        TheAnsichtenVerw().GetOrCreateMask0(art, typ, variante);
    }
    bool SetAktGridBeschaeftigt(bool an) override
    {
        const CMask0* def = TheAnsichtenVerw().GetAktMaske();
        CMaske* maske = def != nullptr ? def->GetMaske() : nullptr;
        CMaskSpalten* spalten = maske != nullptr ? maske->GetSpalten() : nullptr;
        if (spalten == nullptr) return false;
        const bool vorher = spalten->m_bBeschaeftigt;
        spalten->m_bBeschaeftigt = an;
        return vorher;
    }
    void LeereElementAuswahl() override { TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.clear(); }
    void OeffneVtrFenster(bool light) override
    {
        CAnsichtenVerw& verw = TheAnsichtenVerw();
        verw.GetAnsicht(kKa).Open(0);
        if (light) verw.GetAnsicht(FensterTyp("Vp")).Open(0);
        if (CMask0* absenzen = verw.FindMask0("", kAb, 0)) MaskenFensterOeffnen(*absenzen);
        CMask0* vertretungen = verw.GetMask0('L', kVt);
        if (vertretungen == nullptr) vertretungen = verw.FindMask0("", kVt, 0);
        if (vertretungen != nullptr) MaskenFensterOeffnen(*vertretungen);
    }
};

class CLuxWerteWeiterleitung final : public CLuxWerte {
public:
    int ZeilenWert(CUnt& unt, const CElement* element) override
    {
        return TheAnsichtenVerw().GetWertZeilenLU().ZeilenWert(unt, element);
    }
    int LehrerSumme(CLe& le) override { return TheAnsichtenVerw().GetWertZeilenLU().LehrerSumme(le); }
};

}  // namespace

void AnsichtenVerwAnmelden()
{
    SetMaskenDatei(&TheDienste().Objekt<CMaskenDateiWeiterleitung>());
    SetMaskenDienste(&TheDienste().Objekt<CMaskenDiensteWeiterleitung>());
    SetLuxWerte(&TheDienste().Objekt<CLuxWerteWeiterleitung>());
}
