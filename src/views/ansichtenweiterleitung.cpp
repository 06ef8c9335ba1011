// The views manager's registrations for the lower folders. The manager and
// its value lines belong to a school, the registrations to the program: each
// registered object passes its calls on to the current school's manager.

#include "base/programm.h"
#include "views/ansichtenverw.h"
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
