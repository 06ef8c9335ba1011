#pragma once
// A copy of the current school for work that must leave the school alone
// while it runs (an optimiser run): the school's data file, written to
// memory and read into a new school. The copy holds what the data file
// holds and what a load derives from it; the documents, their windows and
// the school itself are not touched. One copy at a time: the old-format
// reader's password flag is program-wide, so copies are made in one thread
// (runs on them may then work in others).

#include <memory>

class CSchule;

// The copy of the current school; null when its data file could not be
// read back. The school current before stays current.
std::unique_ptr<CSchule> SchuleKopieren();
