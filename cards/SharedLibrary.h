#pragma once

#include <cstdint>
#include <string>

// A library file taken once by its name, then checked and loaded: what is loaded is the very file
// that was taken and checked, whatever the name comes to name meanwhile. A loaded library stays
// loaded for the rest of the run, so what symbol() answers stays valid.
class SharedLibrary
{
public:
    // Takes the file of that name, without waiting on it and without acting on a device.
    explicit SharedLibrary(const std::string& path);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Whether the name named anything when it was taken, loadable or not.
    bool found() const { return found_; }
    // Checks the file taken and loads it: false for anything but a whole library of this machine.
    bool load();
    // An exported function of the loaded library; null when it has none or is not loaded.
    void* symbol(const char* name) const;

    template <typename Function>
    Function function(const char* name) const
    {
        return reinterpret_cast<Function>(symbol(name));
    }

private:
    bool found_ = false;
    // The system's hold on the file taken; -1 when none.
    std::intptr_t file_ = -1;
    void* library_ = nullptr;
};
