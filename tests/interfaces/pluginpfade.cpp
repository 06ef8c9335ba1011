#include "pluginpfade.h"

std::filesystem::path KvUserOrdner() { return HORIX_KVUSER_ORDNER; }
