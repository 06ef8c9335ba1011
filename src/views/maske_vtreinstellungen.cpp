#include "views/maske_vtreinstellungen.h"

#include "views/mask0.h"
#include "views/maske_vtr.h"
#include "views/maskliste.h"

namespace {

constexpr char kOptNurNeue = 'm';
constexpr char kOptSeiteJeElement = 'V';
constexpr char kOptKopfJeElement = 'U';

}  // namespace

CVtrMaskenWerte VtrMaskenWerte(const CMaskeVtr& maske)
{
    CVtrMaskenWerte werte;
    werte.nSpanModus = maske.GetSpanModus();
    werte.bVertretungen = maske.m_bVertretungen;
    werte.bRaumVtr = maske.m_bRaumVtr;
    werte.bSondereinsaetze = maske.m_bSondereinsaetze;
    werte.bEntfall = maske.m_bEntfall;
    werte.bFreisetzungen = maske.m_bFreisetzungen;
    werte.bPausen = maske.m_bPausen;
    werte.bBereitschaften = maske.m_bBereitschaften;
    werte.bVeranstaltungen = maske.m_bVeranstaltungen;
    werte.bDurchstreichen = maske.m_bDurchstreichen;
    if (const CMask0* def = maske.GetMask0()) {
        werte.bNurNeue = def->HatOption(kOptNurNeue);
        werte.bSeiteJeElement = def->HatOption(kOptSeiteJeElement);
        werte.bKopfJeElement = def->HatOption(kOptKopfJeElement);
        werte.bKopfLehrer = def->HatOption(CMaskListe::kOptionKopfLehrer);
        werte.bKopfKlassen = def->HatOption(CMaskListe::kOptionKopfKlassen);
        werte.bKopfRaeume = def->HatOption(CMaskListe::kOptionKopfRaeume);
    }
    return werte;
}

void VtrMaskenWerteAnwenden(CMaskeVtr& maske, const CVtrMaskenWerte& werte, bool ok)
{
    if (ok) {
        maske.m_bTag = werte.nSpanModus == CMaskeVtr::kTag;
        maske.m_bWoche = werte.nSpanModus == CMaskeVtr::kWoche;
        maske.m_bVonBis = !maske.m_bTag && !maske.m_bWoche;
        maske.m_bVertretungen = werte.bVertretungen;
        maske.m_bRaumVtr = werte.bRaumVtr;
        maske.m_bSondereinsaetze = werte.bSondereinsaetze;
        maske.m_bEntfall = werte.bEntfall;
        maske.m_bFreisetzungen = werte.bFreisetzungen;
        maske.m_bPausen = werte.bPausen;
        maske.m_bBereitschaften = werte.bBereitschaften;
        maske.m_bVeranstaltungen = werte.bVeranstaltungen;
        maske.m_bDurchstreichen = werte.bDurchstreichen;
        if (CMask0* def = maske.GetMask0()) {
            def->SetOption(kOptNurNeue, werte.bNurNeue);
            def->SetOption(kOptSeiteJeElement, werte.bSeiteJeElement);
            def->SetOption(kOptKopfJeElement, werte.bKopfJeElement);
            def->SetOption(CMaskListe::kOptionKopfLehrer, werte.bKopfLehrer);
            def->SetOption(CMaskListe::kOptionKopfKlassen, werte.bKopfKlassen);
            def->SetOption(CMaskListe::kOptionKopfRaeume, werte.bKopfRaeume);
        }
        maske.m_bNeuAufbau = true;
        maske.SpeichereEinstellungen();
    }
    maske.m_bZaehlFarbe = werte.bZaehlFarbe;
    maske.WahlErneutAnwenden();
    maske.m_bZaehlFarbe = false;
}
