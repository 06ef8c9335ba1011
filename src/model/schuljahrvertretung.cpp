#include "model/schuljahrvertretung.h"

#include <utility>

#include "base/programm.h"

namespace {

struct CVtrNachSchuljahrHaken {
    using Typ = VtrNachSchuljahrFn;
};

}  // namespace

VtrNachSchuljahrFn SetVtrNachSchuljahr(VtrNachSchuljahrFn schritt)
{
    return std::exchange(TheDienste().Wert<CVtrNachSchuljahrHaken>(), std::move(schritt));
}

void VtrNachSchuljahrAufrufen()
{
    if (const VtrNachSchuljahrFn& schritt = TheDienste().Wert<CVtrNachSchuljahrHaken>()) schritt();
}
