#include "input/sttestatdienst.h"

#include "base/programm.h"

namespace {

struct CSttEStatHaken {
    using Typ = SttEStatOeffner;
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
