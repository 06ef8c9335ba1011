#include "model/estatlisten.h"

std::vector<CEStatEintrag> EStatListe(std::uint32_t /*selektor*/, int /*unterId*/) { return {}; }

std::vector<int> EStatBerufe(int /*bildungsgang*/) { return {}; }
