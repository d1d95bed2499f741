// Prints the table window's key cases (tests/support/KeyCases.h) as JSON, one array, for the
// browser tests, which play them on the page with the browser's own key events.
#include "KeyCases.h"

#include <cstdio>
#include <string>

int main()
{
    std::printf("[\n");
    const auto& cases = keyCases();
    for (std::size_t at = 0; at < cases.size(); ++at) {
        const KeyCase& c = cases[at];
        std::printf(R"(  {"state": "%s", "focus": "%s", "key": %d, "ctrl": %s, "alt": %s, "shift": %s, "route": %d, "acts": %s, )"
                    R"("after": "%s", "repeats": %d, "focusAfter": %s, "name": "%s"}%s)"
                    "\n",
                    c.state, c.focus, c.key, c.held.ctrl ? "true" : "false", c.held.alt ? "true" : "false",
                    c.held.shift ? "true" : "false", int(c.route), c.acts ? "true" : "false", c.after, c.repeats,
                    c.focusAfter ? ("\"" + std::string(c.focusAfter) + "\"").c_str() : "null", describe(c).c_str(),
                    at + 1 < cases.size() ? "," : "");
    }
    std::printf("]\n");
}
