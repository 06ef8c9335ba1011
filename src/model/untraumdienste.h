#pragma once
// What element deletion and the room hand-over ask of the lesson input: the
// removal of a room from a lesson and the room assignment for the coupling
// lines of an element. The lesson input lives in a higher layer and
// registers itself here; while none is registered the model does the
// plain part itself (the room leaves the lesson's room rows and
// placements; the room goes to the first line that holds the element).

class CElement;
class CRaum;
class CUnt;

class IUntRaumDienste {
public:
    virtual ~IUntRaumDienste() = default;
    // Takes the room out of the lesson's room rows.
    virtual void UntRaumEntfernen(CUnt& unt, CRaum* raum) = 0;
    // Sets the room for the coupling lines of the element in the lesson.
    virtual void UntRaumZuordnen(CUnt& unt, CRaum* raum, const CElement* element, int flags) = 0;
};

// Registers the services (null: none); returns the ones registered before.
IUntRaumDienste* SetUntRaumDienste(IUntRaumDienste* dienste);

// The registered services' operations, or the plain part without them.
void UntRaumEntfernen(CUnt& unt, CRaum* raum);
void UntRaumZuordnen(CUnt& unt, CRaum* raum, const CElement* element, int flags);
