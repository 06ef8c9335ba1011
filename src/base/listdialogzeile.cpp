#include "base/listdialogzeile.h"

#include <utility>

namespace {

IListDialog* g_pListDialog = nullptr;

}  // namespace

IListDialog* SetListDialog(IListDialog* dialog) { return std::exchange(g_pListDialog, dialog); }

void ListDialogAddLine(std::string_view text, int flags)
{
    if (g_pListDialog != nullptr) g_pListDialog->AddLine(text, flags);
}
