#pragma once

// Which of the page's elements has the focus. Publishing the keys' routes before each wait asks it
// of every control for every key and modifier; while a PageFocus::Held lives, nothing can move
// the focus, and the page is asked once for all of them.
namespace PageFocus {

bool has(int element);

class Held {
public:
    Held();
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

} // namespace PageFocus
