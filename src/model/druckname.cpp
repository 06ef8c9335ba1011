#include "model/druckname.h"

#include <string_view>

#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/le.h"
#include "model/student.h"

namespace {

// `text`, then the separator and `teil` when `teil` is not empty. The parts
// are used as stored, without trimming.
void DrucknameAnhaengen(std::string& text, std::string_view trenner, const std::string& teil)
{
    if (teil.empty()) return;
    text += trenner;
    text += teil;
}

// `teil` and a blank when `teil` is not empty.
void DrucknameVorsetzen(std::string& text, const std::string& teil)
{
    if (teil.empty()) return;
    text += teil;
    text += ' ';
}

}  // namespace

std::string LeDruckname(const CLe& le, std::int32_t feld)
{
    std::string text;
    switch (feld) {
    case kDruckLeKurzname:
        text = le.m_strLangname.empty() ? le.m_strName : le.m_strLangname;
        break;
    case kDruckLeLangname: text = le.m_strLangname; break;
    case kDruckLeAlias: text = BeschreibungText(&le, 0); break;
    case kDruckLeVorLang:
    case kDruckLeTitelVorLang:
        if (feld == kDruckLeTitelVorLang) DrucknameVorsetzen(text, le.m_strTitel);
        DrucknameVorsetzen(text, le.m_strVorname);
        text += le.m_strLangname;
        break;
    case kDruckLePersonalNr: text = le.m_strPersonalNr; break;
    case kDruckLeTitelLang:
    case kDruckLeTitelLangVor:
        DrucknameVorsetzen(text, le.m_strTitel);
        text += le.m_strLangname;
        if (feld == kDruckLeTitelLangVor) DrucknameAnhaengen(text, ", ", le.m_strVorname);
        break;
    case kDruckLeLangVor:
        text = le.m_strLangname;
        DrucknameAnhaengen(text, ", ", le.m_strVorname);
        break;
    default: return le.m_strName;
    }
    if (text.empty()) text = le.m_strLangname.empty() ? le.m_strName : le.m_strLangname;
    return text;
}

std::string StudentDruckname(const CStudent& student, std::int32_t feld)
{
    std::string text;
    switch (feld) {
    case kDruckStKurzname: text = student.m_strName; break;
    case kDruckStLangname: text = student.m_strLangname; break;
    case kDruckStVorLang:
        DrucknameVorsetzen(text, student.m_strVorname);
        text += student.m_strLangname;
        break;
    case kDruckStNummer: text = student.m_strIdNummer; break;
    case kDruckStLangVor:
        text = student.m_strLangname;
        DrucknameAnhaengen(text, ", ", student.m_strVorname);
        break;
    case kDruckStKurzVorLang:
        text = student.m_strName + ", ";
        DrucknameVorsetzen(text, student.m_strVorname);
        text += student.m_strLangname;
        break;
    default: break;
    }
    return text.empty() ? student.m_strName : text;
}

std::string CLe::GetText(int druck) const
{
    if (druck == 0) return m_strName;
    return LeDruckname(*this, TheDaten().m_nLehrerDruckname);
}

std::string CStudent::GetText(int /*druck*/) const { return StudentDruckname(*this, TheDaten().m_nStudentDruckname); }

std::string NamenZusatz(const CElement* element)
{
    if (const auto* le = dynamic_cast<const CLe*>(element)) return le->m_strVorname;
    if (const auto* student = dynamic_cast<const CStudent*>(element)) return student->m_strVorname;
    return {};
}
