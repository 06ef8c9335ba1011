#include "app/menuebaum.h"

#include <sstream>

#include "app/menues.h"
#include "document/befehle.h"

namespace {

template <class Eintraege>
void Schreiben(std::ostringstream& aus, const Eintraege& eintraege, int tiefe)
{
    for (const SMenuEintrag& e : eintraege) {
        aus << std::string(static_cast<std::size_t>(tiefe) * 2, ' ');
        switch (e.art) {
        case MenuArt::Befehl: aus << e.id << (e.titel.empty() ? "" : " ") << e.titel << '\n'; break;
        case MenuArt::Trenner: aus << "--\n"; break;
        case MenuArt::LetzteDateien: aus << "recent " << e.id << '\n'; break;
        case MenuArt::Dynamisch: aus << "range " << e.id << '-' << e.idBis << '\n'; break;
        case MenuArt::Popup:
            aus << "popup " << e.textNr << ' ' << e.titel << " group " << e.gruppe << '\n';
            Schreiben(aus, e.kinder, tiefe + 1);
            break;
        }
    }
}

}  // namespace

std::string MenueBaumText()
{
    std::ostringstream aus;
    for (const int menueId : {menue::kVoll, menue::kLight}) {
        aus << "menu " << menueId << '\n';
        Schreiben(aus, Hauptmenue(menueId), 1);
    }
    aus << "rows\n";
    for (const SBefehl& b : Befehlstabelle()) {
        aus << b.id << '-' << b.idBis << " text " << b.textRef << " flags " << (b.flags & ~befehl::kDynamisch) << " group " << b.gruppe
            << " right " << b.recht << " guards " << int{b.waechter} << '/' << b.waechterRecht << " alias "
            << b.aliasVon << (b.ohneHandler ? " unhandled" : "") << (IstBefehlOffen(b.id) ? " open" : "")
            << ((b.flags & befehl::kDynamisch) != 0 ? " dynamic" : "") << '\n';
    }
    return aus.str();
}
