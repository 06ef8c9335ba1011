#include "interfaces/germany/imexstptransfer.h"

#include "model/zeitraster.h"

CImExStpTransfer::CImExStpTransfer(char modus, std::filesystem::path pfad) : CStpTransferLeser(modus, std::move(pfad)) {}

CImExStpTransfer::~CImExStpTransfer() = default;
