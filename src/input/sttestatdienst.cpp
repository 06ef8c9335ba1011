#include "input/sttestatdienst.h"

#include "base/programm.h"

namespace {

struct CSttEStatHaken {
    using Typ = SttEStatOeffner;
};

struct CSttUntHaken {
    using Typ = SttUntOeffner;
};

}  // namespace

SttEStatOeffner SetSttEStatOeffner(SttEStatOeffner oeffner)
{
    return TheDienste().SetFn<CSttEStatHaken>(std::move(oeffner));
}

bool SttEStatOeffnen(ISttEStatAnsicht& ansicht, CSttFach& zeile, CKla& kla)
{
    const SttEStatOeffner& oeffner = TheDienste().Wert<CSttEStatHaken>();
    return oeffner && oeffner(ansicht, zeile, kla);
}

SttUntOeffner SetSttUntOeffner(SttUntOeffner oeffner)
{
    return TheDienste().SetFn<CSttUntHaken>(std::move(oeffner));
}

bool SttUntOeffnen(ISttEStatAnsicht& ansicht, CSttFach& zeile, CStTafel& tafel, bool standardRechteck)
{
    const SttUntOeffner& oeffner = TheDienste().Wert<CSttUntHaken>();
    if (!oeffner) return false;
    oeffner(ansicht, zeile, tafel, standardRechteck);
    return true;
}
