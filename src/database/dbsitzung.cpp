#include "database/dbsitzung.h"

#include "model/schule.h"

CDbSitzung& TheDbSitzung() { return TheSchule().Teil<CDbSitzung>(); }
