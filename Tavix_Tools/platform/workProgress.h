#pragma once
// How far a long piece of work on a file has come (reading a project, writing one), told to whoever
// shows it, and whether the user still wants it.

#include <functional>

namespace tavix {

// The reader and the writer call it now and then with the share of their work done, from 0 to 1.
// A reader that is answered false stops and leaves nothing half-made (the user cancelled the open);
// a writer goes on whatever the answer, since a save cut short by a click would keep nothing.
// An empty function is asked nothing.
using WorkProgress = std::function<bool(double done)>;

} // namespace tavix
