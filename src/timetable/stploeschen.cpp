#include "timetable/stploeschen.h"

#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/schule.h"
#include "model/stundenplanloeschen.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"

StpLoeschenOptionen& TheStpLoeschenOptionen() { return TheSchule().Teil<StpLoeschenOptionen>(); }

bool StpLoeschenOptionen::OnStundenplanLoeschen(const Dialog& dialog)
{
    CDaten& daten = TheDaten();
    daten.RefreshViews(0);
    StpLoeschenOptionen wahl = *this;
    bool geloescht = false;
    if (dialog && dialog(wahl)) {
        const CDbAktionsKlammer aktion(kRecht);
        if (aktion.Erlaubt()) {
            m_nFixBleibt = wahl.m_nFixBleibt;
            m_nNurIgnorierte = wahl.m_nNurIgnorierte;
            DeleteAllStunden(TheUntListe(), {m_nFixBleibt != 0, m_nNurIgnorierte != 0});
            MarkStundenplanGeaendert();
            MarkDokumentGeaendert();
            geloescht = true;
        }
    }
    CDbTabUser::ResetRecht();
    daten.OpenStartWindows();
    return geloescht;
}
