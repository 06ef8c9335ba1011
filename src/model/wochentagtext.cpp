#include "model/wochentagtext.h"

#include "model/zeitraster.h"

std::string WochentagText(int w, int form) { return TheZeitraster().GetWochentagText(w, form); }
