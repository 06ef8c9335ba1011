#include "document/ui/hauptfenster.h"

#include "base/programm.h"
#include "document/befehlsweg.h"
#include "document/hdoc.h"
#include "document/vorlagen.h"

IHauptfenster* Hauptfenster() { return TheDienste().Get<IHauptfenster>(); }

QWidget* DialogEigner()
{
    IHauptfenster* haupt = Hauptfenster();
    return haupt != nullptr ? &haupt->Fenster() : nullptr;
}

QMdiArea* HauptfensterBereich()
{
    const IHauptfenster* haupt = Hauptfenster();
    return haupt != nullptr ? haupt->MdiArea() : nullptr;
}

bool HauptfensterErlaubt(int flags)
{
    const IHauptfenster* haupt = Hauptfenster();
    return haupt == nullptr || CheckCommandAllowed(haupt->BefehlsLage(), flags) == 0;
}

void EignerBefehleRegistrieren(CBefehlsWeg& weg, std::span<const SEignerBefehl> befehle)
{
    for (const SEignerBefehl& befehl : befehle) {
        weg.Registrieren(befehl.befehl, [handler = befehl.handler](int) { handler(DialogEigner()); });
    }
}

std::optional<SFensterZiel> FensterZiel()
{
    QMdiArea* bereich = HauptfensterBereich();
    CHDoc* doc = CHDoc::GetAktuell();
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (bereich == nullptr || doc == nullptr || manager == nullptr) return std::nullopt;
    return SFensterZiel{*bereich, *doc, *manager};
}
