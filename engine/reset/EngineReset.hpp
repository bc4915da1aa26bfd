#pragma once
// Every engine module's class-wide state back to program start, for tests and for the headless runner
// between races. Prefab type registrations stay: they describe the program, not a run.
//
// It lives above all modules because engine/core cannot see the modules built on it.
namespace eng {
void ResetAllEngineState();
}
