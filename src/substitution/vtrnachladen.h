#pragma once
// The set-up of substitution planning and break supervision after a data
// file was read (VertretungNachLaden), and its registration among the
// document's post-load steps.

#include "document/nachladenweiter.h"

// After the file's records were read and the model rebuilt: the teacher
// "?", the break-supervision model, the Austrian vocational school's school
// end and class limits on a Sunday, the standard masks, and the
// substitution manager linked, rebuilt and (in substitution mode) prepared.
void VertretungNachLaden();

// Runs VertretungNachLaden in the post-load step of substitution planning
// and passes every step on.
class CVtrNachLaden final : public CNachLadenWeiter {
public:
    using CNachLadenWeiter::CNachLadenWeiter;
    void VertretungVorbereiten() override;
};

// Puts CVtrNachLaden in front of the post-load services; Abmelden puts the
// ones before back.
void VtrNachLadenAnmelden();
void VtrNachLadenAbmelden();
