#pragma once
// The list kinds of mask printing whose lists other parts of the program
// build: one entry per kind, called by CMaske::Drucken after the print
// list builder is set up for the printout.

class CMaske;

// Builds the list of the kind into the mask's print list; false when the
// kind has no entry here (the field list prints then).
bool MaskDruckArtBauen(CMaske& maske, int art);
