#pragma once
// What the grid panes with the standard course list read of a course: the
// values of its row and its flag bits. The course planning registers its
// implementation; without one no course row is written.

#include <string>

struct KursZeile {
    std::string strFach;       // the subject's short name ("" without subject)
    int nStudenten = 0;        // 0 without lesson or student list
    bool bMitLehrer = false;   // without a teacher the cell is left as it is
    std::string strLehrer;
    int nUntNr = 0;
    int nWochenstunden = 0;
    std::string strKlassen;
};

class IKursListenDienst {
public:
    virtual ~IKursListenDienst() = default;
    [[nodiscard]] virtual KursZeile Zeile(const void* kurs) const = 0;
    [[nodiscard]] virtual int GetFlags(const void* kurs) const = 0;
    virtual void SetFlags(const void* kurs, int flags) = 0;
};

// The course planning registers its service; none registered: no course rows.
IKursListenDienst* GetKursListenDienst();
void SetKursListenDienst(IKursListenDienst* dienst);
