#include "model/daten.h"

#include "model/untliste.h"

namespace {

struct ListenArt {
    char art;
    int textNr;  // the text that names the kind
};

constexpr ListenArt kListen[] = {
    {'M', 6028}, {'F', 6023}, {'H', 6025}, {'G', 16002}, {'K', 6020},  {'L', 6021},  {'R', 6022},  {'S', 16001},
    {'U', 6024}, {'=', 6027}, {'T', 6019}, {'W', 6017}, {'I', 6026}, {'E', 23401}, {'C', 23400},
};

}  // namespace

CDaten::CDaten()
{
    m_apListen.reserve(std::size(kListen));
    for (const ListenArt& liste : kListen) {
        if (liste.art == 'U') {
            m_apListen.push_back(std::make_unique<CUntListe>(liste.art, liste.textNr));
        } else {
            m_apListen.push_back(std::make_unique<CElListe>(liste.art, liste.textNr));
        }
    }
}

CDaten::~CDaten() = default;

CElListe* CDaten::GetListe(char art) const
{
    for (const auto& liste : m_apListen) {
        if (liste->m_cArt == art) return liste.get();
    }
    return nullptr;
}

void CDaten::ResolveAllRefs()
{
    for (const auto& liste : m_apListen) liste->ResolveRefs();
}

CDaten& TheDaten()
{
    static CDaten daten;
    return daten;
}
