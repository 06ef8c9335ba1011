#pragma once
// The runtime masks of the definitions over absences ('Ab'), events
// ('Wv'), reductions ('LR') and substitutions ('Vt').

#include <memory>

class CMask0;
class CMaske;

// The runtime mask of the definition's type; null for any other type.
std::unique_ptr<CMaske> CreatePeriodenMaske(CMask0& maske0);
