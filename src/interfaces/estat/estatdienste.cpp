#include "interfaces/estat/estatdienste.h"

#include "base/programm.h"
#include "interfaces/estat/estatanzeige.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatordner.h"
#include "interfaces/estat/estatstudenten.h"
#include "model/estatlisten.h"

namespace {

// Asks the current school's E-Stat data; holds nothing itself.
class CEStatDiensteSchule final : public IEStatDienste {
public:
    std::vector<CEStatEintrag> Liste(std::uint32_t selektor, int unterId) override
    {
        CEStatDaten& daten = GetEStatDaten();
        std::vector<CEStatEintrag> liste;
        // Ctrl held down: the settings are read again.
        const IEStatLadeAnzeige* anzeige = GetEStatLadeAnzeige();
        const bool neuLesen = anzeige != nullptr && anzeige->IsStrgGehalten();
        // The reduction tables load but never become current: each list is
        // taken from its table.
        if (daten.LoadTabellen(static_cast<int>(selektor), kEStatAlleEinzeln, neuLesen) < 0) return liste;
        const CEStatWerte* tabelle = daten.TabelleVonFlag(static_cast<int>(selektor));
        if (tabelle == nullptr) return liste;
        const std::int64_t eltern = unterId;
        for (const auto& wert : *tabelle) {
            if (unterId == 0 || wert->Bezug == eltern) liste.push_back({wert->Id, wert->Text});
        }
        return liste;
    }

    std::vector<std::int64_t> Berufe(std::int64_t bildungsgang) override
    {
        const CEStatIds* berufe = GetEStatDaten().GetAusbildungsberufe(bildungsgang);
        return berufe != nullptr ? *berufe : std::vector<std::int64_t>{};
    }

    int StudentenLaden() override { return ReadStudentenDat(GetEStatDatenOrdner()); }
    int StudentenSpeichern() override { return WriteStudentenDat(GetEStatDatenOrdner()); }
    std::string Dienststelle() override { return GetEStatDaten().m_strDienststelle; }
};

}  // namespace

void EStatDiensteAnmelden() { SetEStatDienste(&TheDienste().Objekt<CEStatDiensteSchule>()); }
