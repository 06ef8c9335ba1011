#include "planning/planbefehlstatus.h"

#include <algorithm>
#include <initializer_list>

#include "planning/pdlgraster.h"

const std::vector<int>& PDlgPopupBefehle()
{
    static const std::vector<int> befehle{31006, 31007, 31008, 31017, 31021, 31016, 31018, 0,     31011,
                                          31010, 0,     31014, 31013, 31015, 31012, 31019, 0,     31009,
                                          31088, 31020};
    return befehle;
}

CPDlgBefehlStatus PDlgBefehlStatus(int befehl, const CPDlgBefehlsLage& l)
{
    CPDlgBefehlStatus s;
    const bool stp = !l.bDialog;
    const bool klr = l.cZeilenArt == 'K' || l.cZeilenArt == 'L' || l.cZeilenArt == 'R' || l.cZeilenArt == 'T';
    switch (befehl) {
        case 31006:
            s.nText = 16103;
            s.bAktiv = l.bMinuten || (l.bAendern && (l.bMehrfach || (l.bZelle && !l.bZelleUnt && !l.bNichtsOffen)));
            break;
        case 31007:
            s.nText = 16101;
            s.bAktiv = l.bAendern;
            break;
        case 31008:
        case 31017:
            s.nText = befehl == 31008 ? 16102 : 50298;
            s.bAktiv = l.bZelleUnt && l.bAendern;
            break;
        case 31021:
            s.nText = 16125;
            s.bEntfernt = stp;
            s.bAktiv = l.bAendern && klr;
            break;
        case 31016:
            s.nText = 16113;
            s.bEntfernt = stp || l.bMinuten;
            s.bAktiv = l.bAendern && l.bZelleUntKlassen;
            break;
        case 31018:
            s.nText = 16115;
            s.bEntfernt = l.bMinuten;
            s.bAktiv = l.bAendern;
            break;
        case 31011:
            s.nText = 50296;
            s.bAktiv = !l.bMinuten || (l.bZelleUnt && l.bAendern && l.bZelleUntRaeume) || l.bRaumZeileMinute;
            break;
        case 31010:
            s.nText = 50300;
            s.bEntfernt = stp;
            s.bAktiv = l.cZeilenArt == 'R' && l.bAusweichraum;
            break;
        case 31014:
        case 31013:
            s.nText = befehl == 31014 ? 50302 : 50304;
            s.bEntfernt = befehl == 31013 && stp;
            s.bAktiv = l.bZelleUnt;
            break;
        case 31015:
        case 31102:
            s.nText = 16112;
            s.bEntfernt = befehl == 31015 && stp;
            s.bAktiv = true;
            break;
        case 31012:
            s.nText = 16109;
            s.bEntfernt = stp;
            s.bAktiv = l.cZeilenArt == 'K' || l.cZeilenArt == 'L';
            break;
        case 31019:
            s.nText = 16116;
            s.bEntfernt = stp;
            s.bAktiv = true;
            s.bHaken = (l.nFensterBits & IPDlgRaster::kFensterZeilenKappen) != 0;
            break;
        case 31009:
            s.nText = 16105;
            s.bAktiv = true;
            s.bHaken = l.bBehalten;
            break;
        case 31088:
            s.nText = 50308;
            s.bEntfernt = l.bMinuten || l.bLight || !l.bBandDa;
            s.bAktiv = true;
            s.bHaken = (l.nFensterBits & IPDlgRaster::kFensterBand) != 0;
            break;
        case 31020:
            s.nText = 16117;
            s.bAktiv = true;
            break;
        case 31056:
            s.nText = 50270;
            s.bAktiv = true;
            s.bHaken = (l.nFensterBits & IPDlgRaster::kFensterOhneFarben) == 0;
            break;
        case 31027:
            s.nText = 16129;
            s.bAktiv = true;
            break;
        case 31105:
            s.nText = 6600;
            s.bAktiv = l.cZeilenArt == 'F' || l.cZeilenArt == 'K' || l.cZeilenArt == 'L' || l.cZeilenArt == 'R';
            break;
        case 31028:
            s.nText = 16138;
            s.bAktiv = l.bUntLehrer && l.bAendern;
            break;
        case 31022:
        case 31023:
        case 31024:
        case 31025:
            s.bAktiv = true;
            break;
        default:
            s.bEntfernt = true;
            break;
    }
    return s;
}

std::vector<int> PDlgLeisteEntfernt(const CPDlgLeistenArt& art)
{
    std::vector<int> weg;
    const auto dazu = [&weg](std::initializer_list<int> befehle) {
        for (const int befehl : befehle) {
            if (std::find(weg.begin(), weg.end(), befehl) == weg.end()) weg.push_back(befehl);
        }
    };
    if (!art.bPartner) dazu({31027});
    if (art.bMinuten) {
        dazu({31016, 31018, 31102});
    } else {
        dazu({31022, 31023, 31024, 31025});
    }
    if (!art.bDialog) dazu({31010, 31012, 31013, 31015, 31016, 31019, 31021, 31102});
    if (art.bLight) dazu({31014, 31010, 31012, 31013, 31015, 31016, 31019, 31021, 31018, 31028, 31020, 31056});
    return weg;
}
