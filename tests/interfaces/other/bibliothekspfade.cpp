#include "bibliothekspfade.h"

std::filesystem::path SuedtirolOrdner() { return HORIX_SUEDTIROL_ORDNER; }
std::filesystem::path StellenplanVorlage() { return HORIX_STELLENPLAN_VORLAGE; }
std::filesystem::path PartnerOrdner() { return HORIX_PARTNER_ORDNER; }
