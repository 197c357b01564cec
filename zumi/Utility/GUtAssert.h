// Reports a violated condition in the main log. The program goes on, so the caller must still handle the case.
#pragma once

void GUtAssert(const char* expression);

// The line of the latest assertion, or "". The bug report keeps it.
const char* GUtGetLastAssertion();
// Makes the latest assertion "" again, for a fresh start in the same process.
void GUtClearLastAssertion();

// Reports `expression` unless the condition holds, and returns the condition: `if (!GUtCheck(p, "pEntry")) return;`
template <class Condition>
bool GUtCheck(const Condition& condition, const char* expression) {
    if (condition) return true;
    GUtAssert(expression);
    return false;
}

// The same, but it first shows the condition in a box titled "Assertion Info.".
void GUtAssertWithBox(const char* expression);
