#pragma once
// The records an export walk hands to a worker, one kind at a time, filled
// by the model's own record writers: one record per element, per subject
// line of a curriculum (kind 18) and per coupling line of a lesson (kind 5).

#include "interfaces/elementsatz.h"
#include "interfaces/imexdatei.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/sttafel.h"
#include "model/unt.h"
#include "model/untliste.h"

inline void ExportSchritte(CImExFile& datei, int art, int optionen)
{
    CImExSatz satz(art, 0);
    satz.AddOptions(optionen);
    const auto schreiben = [&] {
        datei.WriteRecord(satz);
        satz.ClearFelder();
    };
    if (art == kImExUntZeile) {
        for (const auto& unt : TheUntListe().Unterrichte()) {
            satz.SetUnterricht(unt.get());
            for (int i = 0; i < static_cast<int>(unt->m_aKoppZeilen.size()); ++i) {
                satz.SetSubPositionen(i, -1, -1);
                unt->WriteImEx(satz);
                schreiben();
            }
        }
        return;
    }
    for (const auto& element : satz.GetElListe()->Elemente()) {
        if (element->IsGeloescht()) continue;
        satz.m_pAktuell = element.get();
        const auto* tafel = dynamic_cast<const CStTafel*>(element.get());
        const int zeilen = art == 18 && tafel != nullptr ? static_cast<int>(tafel->m_aFaecher.size()) : 1;
        for (int i = 0; i < zeilen; ++i) {
            satz.SetSubPositionen(i, -1, -1);
            WriteImEx(*element, satz);
            satz.m_pAktuell = element.get();
            schreiben();
        }
    }
}
