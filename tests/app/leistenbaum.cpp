#include "app/leistenbaum.h"

#include <array>
#include <sstream>
#include <string_view>

#include "document/hauptleisten.h"
#include "document/toolbarbase.h"
#include "document/toolbarressourcen.h"
#include "views/mask0.h"
#include "views/maskenleiste.h"

namespace {

// Every layout number a frame loads.
constexpr std::array kLayouts{128,  272,  273,  274,  275,  276,  277,  1017, 5105, 1110, 5087, 2007, 2069,
                              5096, 2049, 2051, 2019, 4906, 31047, 31069, 1048, 2008, 5104, 5046, 1089, 5022,
                              1088, 31124, 4901, 4903, 4907, 4908, 4905, 4909, 4900, 4910, 2081, 1087};

void Knoepfe(std::ostringstream& aus, const std::vector<int>& knoepfe)
{
    for (const int k : knoepfe) {
        if (k == 0) aus << " |";
        else aus << ' ' << k;
    }
    aus << '\n';
}

// The buttons of a layout after the frame removed those the state does not offer.
std::vector<int> Ohne(int layout, const std::vector<int>& ohne)
{
    CToolBarBase bar;
    if (!bar.LoadToolBar(layout)) return {-1};
    for (const int knopf : ohne) bar.DeleteButton(knopf);
    return bar.Buttons();
}

std::string Lage(const SLeistenLage& lage)
{
    std::ostringstream aus;
    aus << "light " << lage.modi.light << " subst " << lage.modi.vertretung << " info " << lage.modi.info
        << " departments " << lage.abteilungenDa << " periods " << lage.perioden << " country " << lage.landKz;
    return aus.str();
}

}  // namespace

std::string LeistenBaumText()
{
    std::ostringstream aus;
    for (const int layout : kLayouts) {
        const auto knoepfe = ToolbarRessource(layout);
        aus << "layout " << layout << ':';
        if (!knoepfe) {
            aus << " none\n";
            continue;
        }
        Knoepfe(aus, std::vector<int>(knoepfe->begin(), knoepfe->end()));
    }

    for (const bool light : {false, true}) {
        for (const bool vertretung : {false, true}) {
            for (const bool info : {false, true}) {
                for (const bool abteilungen : {false, true}) {
                    for (const int perioden : {1, 2}) {
                        for (const char* land : {"DE", "NL"}) {
                            SLeistenLage lage;
                            lage.modi = CToolbarModi{light, vertretung, info};
                            lage.abteilungenDa = abteilungen;
                            lage.perioden = perioden;
                            lage.landKz = land;
                            aus << "main " << Lage(lage) << " combo " << PeriodenComboDa(lage) << ':';
                            Knoepfe(aus, Ohne(toolbarressource::kHaupt, HauptleisteOhne(lage)));
                            aus << "  modules";
                            for (const SModulleiste& m : Modulleisten()) {
                                CToolBarBase bar;
                                bar.SetVisibilityFlags(m.sichtbarkeit);
                                aus << ' ' << m.barId << '=' << (ModulleisteErlaubt(m.barId, lage) && bar.IsAllowed(lage.modi));
                            }
                            aus << '\n';
                        }
                    }
                }
            }
        }
    }
    for (const int bar : {leiste::kHaupt, leiste::kKursplanung, leiste::kVertretung, leiste::kInfomodul,
                          leiste::kFenstergruppen, leiste::kAbteilungen, leiste::kErsteBenutzer,
                          leiste::kErsteBenutzer + leiste::kMaxBenutzer - 1}) {
        const int befehl = AnpassenBefehl(bar);
        aus << "customise " << bar << ' ' << befehl << ' ' << AnpassenLeiste(befehl) << '\n';
    }
    for (const SModulleiste& m : Modulleisten()) {
        aus << "module " << m.barId << ' ' << m.key << " layout " << m.ressource << " name " << m.nameNr
            << " visibility " << m.sichtbarkeit << '\n';
    }

    for (const std::uint16_t typ : {masktyp::kSd, masktyp::kUn}) {
        for (const char art : std::string_view("KLRSGTEHMW=FAZ")) {
            for (const bool alle : {false, true}) {
                for (const bool light : {false, true}) {
                    for (const bool info : {false, true}) {
                        for (const bool vertretung : {false, true}) {
                            const SMaskenLeiste leiste = MaskenLeiste(art, typ, alle, light, info, vertretung);
                            aus << "mask " << typ << ' ' << art << " all " << alle << " light " << light << " info "
                                << info << " subst " << vertretung << " layout " << leiste.ressource << " form "
                                << leiste.formZu << ':';
                            if (leiste.ressource != 0) Knoepfe(aus, Ohne(leiste.ressource, leiste.ohne));
                            else aus << '\n';
                        }
                    }
                }
            }
        }
    }

    // The text of every button that has one; the button's tip is its text.
    for (int id = 1; id < 70000; ++id) {
        const std::string text = CToolBarBase::GetButtonText(id);
        if (!text.empty()) aus << "text " << id << ' ' << text << '\n';
    }
    return aus.str();
}
