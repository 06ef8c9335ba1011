#pragma once
// Lesson views of the views manager for the tests of the timetable print
// details: a view definition of the lesson type, appended as the reader
// appends them. Tests empty the manager (DeleteAll) afterwards.

#include <memory>
#include <string>

#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace untansichten {

inline CMask0* Neu(char art, const std::string& name)
{
    auto maske = std::make_unique<CMask0>(art, masktyp::kUn);
    maske->m_strName = name;
    return &TheAnsichtenVerw().AppendMask0(std::move(maske));
}

}  // namespace untansichten
