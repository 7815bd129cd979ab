#pragma once
// The resets of the program's shared state. Each library that owns shared state declares it in
// one state header, which registers a routine that gives every instance its start-up value
// back. A binary thus knows exactly the state of the libraries it links; tests start from it.
namespace platform {

// Adds `reset` to the routines ResetSharedState runs. Meant as the initialiser of a registrar
// variable in a state header; true, so that it can be.
bool RegisterSharedStateReset(void (*reset)());

// Runs every registered reset once, in the order of registration.
void ResetSharedState();

}  // namespace platform
