#pragma once
// The values of a school in Luxembourg: every line of a teacher gets a
// class-size factor, so the line values and a teacher's total come from the
// Luxembourg value lines of the views. The views register their object
// here; without one the values are 0.

class CElement;
class CLe;
class CUnt;

class CLuxWerte {
public:
    virtual ~CLuxWerte() = default;
    // The value of the lesson for the element (one value line).
    virtual int ZeilenWert(CUnt& unt, const CElement* element) = 0;
    // The sum of the teacher's value lines.
    virtual int LehrerSumme(CLe& le) = 0;
};

// The registered object, or null. Not owned.
CLuxWerte* GetLuxWerte();
void SetLuxWerte(CLuxWerte* werte);
