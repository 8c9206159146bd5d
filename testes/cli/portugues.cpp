// The tests read the game's own Portuguese texts, so the programs they start (quintaro-sim)
// speak Portuguese whatever the language of the machine running them.
#include <cstdlib>

namespace {
const int portugues = setenv("LANGUAGE", "pt_BR", 1);
}
